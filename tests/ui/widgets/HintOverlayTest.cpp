/*
 * Checks the hint overlay from pop-in to fade-out, for a hint copied from a template and for one
 * shown as a picture. The random source is replaced, so each test decides which kind ShowHint
 * takes. Time advances only through Seconds, which steps the world in frames of 1/60 s. The random
 * and template sources are shared beyond the fixture, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas_Fixture.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/small/HintOverlay.h"

namespace Quorlin::Game {
namespace {

/// One hint template and two pictures; the random source picks which one shows.
class HintOverlayTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Stage::RectTransform::InstallTemplateAttributes();
        // Must be set before the overlay is instantiated below. It serves the overlay itself and
        // the "Hint" named in hintPrefabs; other names give nothing.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "Hint") return R"(<Node name="Hint" size="200 200" scale="0.7"/>)";
            if (name != "HintOverlay") return std::nullopt;
            return R"(<Node name="HintOverlay" anchor="stretch">
                        <HintOverlay hintPlace="#place" shadowCanvas="#card" pictureImage="#card/picture"
                                     hintPrefabs="Hint" picSprites="bulb hammer"/>
                        <Node name="place" size="320 320"><CanvasGroup alpha="0"/></Node>
                        <Node name="card" size="320 320" scale="0.7">
                          <CanvasGroup alpha="0"/>
                          <Node name="picture" size="180 180"><Image/></Node>
                        </Node>
                      </Node>)";
        });
        hint = Stage::Templates::Instantiate<HintOverlay>("HintOverlay", root);
        label = Stage::Node::Create("label", root);
        // Starts hidden, so that the label being active later is the work of ShowHint.
        label->SetActive(false);
    }
    void TearDown() override {
        Core::Random::Reset();
        Stage::Templates::SetSource({});
        // Clearing the source alone could leave these templates cached for a later test.
        Stage::Templates::ClearCache();
        CanvasFixture::TearDown();
    }
    static void Seconds(float seconds) {
        // The small tolerance keeps rounding in the running sum from adding a frame: 0.2 s is
        // meant to be 12 steps, not 13.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Stage::World::Instance().Step(1.0f / 60);
    }
    Core::Ref<Stage::Node> Find(const char* path) { return hint->GetNode().Find(path); }
    // The path must lead to a node with a CanvasGroup, which "place" and "card" have.
    float Alpha(const char* path) { return Find(path)->GetComponent<Stage::CanvasGroup>()->Alpha(); }

    Core::Ref<HintOverlay> hint;
    Core::Ref<Stage::Node> label;
};

TEST_F(HintOverlayTest, AHintPopsInOverTheLabelThenFadesAwayAndItsCopyGoes) {
    struct Case {
        const char* name;
        std::uint64_t draw;  // of three choices: 0 the template, 1 and 2 the pictures
        const char* group;   // the faded part
        const char* scaled;  // the scaled part
        const char* picture;
    };
    for (const auto& c :
         {Case{"template", 3, "place", "place/Hint", ""}, Case{"second picture", 2, "card", "card", "hammer"}}) {
        SCOPED_TRACE(c.name);
        // A draw of 3 wraps round the three choices to 0, the template; 2 is the second picture,
        // "hammer". The number is copied into the lambda because the source stays installed after
        // the loop variable is gone.
        Core::Random::SetSource([draw = c.draw] { return draw; });
        int shown = 0;
        hint->ShowHint(label, Core::Callback<void()>::Unowned([&] { ++shown; }));
        EXPECT_TRUE(label->ActiveSelf());
        // "place/Hint" is the copy made by ShowHint; without it the scale check below would have
        // no node.
        ASSERT_TRUE(Find(c.scaled));
        Seconds(0.4f);
        EXPECT_EQ(shown, 0) << "the callback waits for the whole pop-in";
        Seconds(0.15f);
        EXPECT_EQ(shown, 1);
        EXPECT_FLOAT_EQ(Alpha(c.group), 1.0f);
        EXPECT_FLOAT_EQ(Find(c.scaled)->LocalScale().x, 1.0f);
        // An empty picture name marks the template case, which leaves the card out of the checks.
        if (*c.picture) {
            EXPECT_EQ(Find("card/picture")->GetComponent<Stage::Image>()->Sprite(), c.picture);
        }

        hint->HideHint();
        EXPECT_FALSE(label->ActiveSelf());
        Seconds(0.35f);
        EXPECT_FLOAT_EQ(Alpha(c.group), 0.0f);
        EXPECT_EQ(Find("place")->ChildCount(), 0u) << "the template's copy is destroyed once hidden";
        if (*c.picture) {
            // Back at the template's 0.7, so the card's next pop-in can grow from there again.
            EXPECT_FLOAT_EQ(Find("card")->LocalScale().x, 0.7f);
        }
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(HintOverlayTest, HidingDuringThePopInStopsItAndItsCallback) {
    Core::Random::SetSource([] { return std::uint64_t{1}; });  // the first picture
    int shown = 0;
    hint->ShowHint(label, Core::Callback<void()>::Unowned([&] { ++shown; }));
    Seconds(0.2f);
    hint->HideHint();
    // 0.2 + 0.6 = 0.8 s is well past the 0.55 s by which an undisturbed pop-in has called back, so
    // a callback still pending would have been counted.
    Seconds(0.6f);
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(Alpha("card"), 0.0f);
    EXPECT_FLOAT_EQ(Find("card")->LocalScale().x, 0.7f);
}

}  // namespace
}  // namespace Quorlin::Game
