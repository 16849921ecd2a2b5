// Level bursts melt away: their particles shrink over life and fade out at its end instead of
// vanishing at full size and colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "level/gfx/ParticleLifeFade.h"
#include "stage/render/effects/Curves.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

// The path is relative, so these tests have to run from the folder that holds content.
const char* const LEVEL_TEMPLATES = "content/templates/level";

// A file that cannot be opened gives an empty string instead of an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ParticleFadeTest : public ::testing::Test {
protected:
    void SetUp() override { Stage::World::Instance().Reset(); }
    // Source and cache are both emptied, or a template written by one test could still be served
    // to the next.
    void TearDown() override {
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        Stage::World::Instance().Reset();
    }
    /// Templates from `written` by name, else from the content folder.
    void UseTemplates(std::map<std::string, std::string> written = {}) {
        // The lambda owns the map, because it is called after UseTemplates has returned. A written
        // template wins over a file of the same name, and a name found in neither place gives
        // nullopt.
        Stage::Templates::SetSource(
            [written = std::move(written)](std::string_view name) -> std::optional<std::string> {
                if (auto it = written.find(std::string(name)); it != written.end()) return it->second;
                // The name carries its folder: level/x is read from content/templates/level/x.xml.
                const auto path = std::filesystem::path("content/templates") / (std::string(name) + ".xml");
                if (!std::filesystem::exists(path)) return std::nullopt;
                return ReadFile(path);
            });
    }
    // The child is a path below the root, such as flash/glow. It has to exist and carry a particle
    // system, since the result is a reference.
    static Stage::ParticleSystem& System(const Core::Ref<Stage::Node>& root, const std::string& child) {
        auto node = root->Find(child);
        EXPECT_TRUE(node) << child;
        return *node->GetComponent<Stage::ParticleSystem>();
    }
};

TEST_F(ParticleFadeTest, EveryParticleOfTheLevelsEffectsEndsItsLifeClearAndSmaller) {
    UseTemplates();
    int systems = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LEVEL_TEMPLATES)) {
        // A plain text search sorts out templates without particles before anything is
        // instantiated.
        if (ReadFile(entry.path()).find("<ParticleSystem") == std::string::npos) continue;
        const auto name = "level/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        auto root = Stage::Templates::Instantiate(name, {});
        ASSERT_TRUE(root);
        for (auto& system : root->GetComponentsInChildren<Stage::ParticleSystem>(true)) {
            const auto& s = system->Settings();
            SCOPED_TRACE(system->GetNode().Name());
            ++systems;
            EXPECT_FLOAT_EQ(Stage::Evaluate(s.colorOverLife, 0).a, 1.0f) << "born at full colour";
            EXPECT_FLOAT_EQ(Stage::Evaluate(s.colorOverLife, 1).a, 0.0f) << "dies clear";
            // The two bounds at 0.9 pin the fade's shape. With a straight fade from f to 1 the
            // alpha there is 0.1 / (1 - f), which stays under 0.5 as long as f is below 0.8.
            EXPECT_GT(Stage::Evaluate(s.colorOverLife, 0.9f).a, 0.0f) << "fades rather than blinks out";
            EXPECT_LT(Stage::Evaluate(s.colorOverLife, 0.9f).a, 0.5f);
            // A flash is left out because it may grow while it fades, as the glow in the next test
            // does.
            if (system->GetNode().Name() != "flash") {
                EXPECT_LT(Stage::Evaluate(s.sizeOverLife, 1), 0.5f) << "shrinks";
            }
        }
    }
    // Without a lower bound the test would also pass if the loop met no particle system at all.
    EXPECT_GE(systems, 10) << "the match burst, the shells' breaks and frames, the shuffle, the reveal";
}

// Two nested fades show which one a system obeys: sparks has just the root's fade above it, while
// glow has a closer one on its parent.
TEST_F(ParticleFadeTest, ANearerFadeSetsItsPartAndASystemsOwnCurvesStay) {
    UseTemplates({{"Burst", R"(<Node name="Burst">
  <ParticleLifeFade fadeFrom="0.4" endSize="0.2"/>
  <Node name="sparks"><ParticleSystem loop="false" rate="50"/></Node>
  <Node name="flash">
    <ParticleLifeFade fadeFrom="0" endSize="1.5"/>
    <Node name="glow"><ParticleSystem loop="false" rate="50"/></Node>
  </Node>
</Node>)"}});
    auto root = Stage::Templates::Instantiate("Burst", {});
    ASSERT_TRUE(root);

    const auto& sparks = System(root, "sparks").Settings();
    EXPECT_FLOAT_EQ(Stage::Evaluate(sparks.colorOverLife, 0.4f).a, 1.0f) << "full colour until fadeFrom";
    // The fade runs from 0.4 to 1, so at 0.7 it is half done: 0.3 / 0.6 = 0.5.
    EXPECT_NEAR(Stage::Evaluate(sparks.colorOverLife, 0.7f).a, 0.5f, 1e-5f);
    // Size does not wait for fadeFrom. It runs from 1 at birth to 0.2 at death, which gives 0.6
    // halfway.
    EXPECT_NEAR(Stage::Evaluate(sparks.sizeOverLife, 0.5f), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(Stage::Evaluate(sparks.sizeOverLife, 1), 0.2f);

    const auto& glow = System(root, "flash/glow").Settings();
    EXPECT_NEAR(Stage::Evaluate(glow.colorOverLife, 0.5f).a, 0.5f, 1e-5f) << "fades from its birth";
    EXPECT_FLOAT_EQ(Stage::Evaluate(glow.sizeOverLife, 1), 1.5f) << "a flash swells as it fades";

    // A system that brings a curve of its own keeps it: the fade fills only what is missing.
    auto own = Stage::Node::Create("own");
    // The node stays off until both components are in place, and the size curve is set before the
    // fade is added, so the fade meets a finished system.
    own->SetActive(false);
    auto& settings = own->AddComponent<Stage::ParticleSystem>()->Settings();
    // Growing to 2 cannot be mistaken for a shrinking fade, so the check below shows whose curve
    // survived.
    settings.sizeOverLife = {{0, 1}, {1, 2}};
    own->AddComponent<ParticleLifeFade>();
    own->SetActive(true);
    EXPECT_FLOAT_EQ(Stage::Evaluate(settings.sizeOverLife, 1), 2.0f);
    EXPECT_FLOAT_EQ(Stage::Evaluate(settings.colorOverLife, 1).a, 0.0f);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
