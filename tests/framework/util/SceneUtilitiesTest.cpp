/*
 * Checks how nodes are found by path in a scene, how a layer spreads over a subtree, how a world
 * point maps onto a canvas, and when an animator's state change calls an action. The scene tests
 * build small node trees and compare the paths that come back. The animator tests change state
 * with Play, but the watcher notices a change only when a frame runs, so the order of Play and
 * Frames decides what is recorded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/util/AnimatorStateEvent.h"
#include "framework/util/Extensions.h"
#include "framework/util/GameObjectExtensions.h"
#include "framework/util/UiCanvasHelper.h"
#include "stage/StageFixture.h"
#include "stage/animation/Animator.h"
#include "stage/animation/Clips.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Core::Extensions;
using Core::GameObjectExtensions;

namespace {

class SceneUtilitiesTest : public Stage::Testing::StageTest {
protected:
    /// Root/Room/{Lamp, Shelf/Lamp, Off (inactive)/Lamp}
    void BuildRoom() {
        auto root = Node::Create("Root");
        auto room = Node::Create("Room", root);
        Node::Create("Lamp", room);
        Node::Create("Lamp", Node::Create("Shelf", room));
        auto off = Node::Create("Off", room);
        Node::Create("Lamp", off);
        // The lamp below stays active itself; only its parent is switched off. A search that
        // leaves it out must therefore look at the state of the ancestors too.
        off->SetActive(false);
    }
};

// Turns a lookup into comparable text: no list at all stays std::nullopt, while a null node inside
// a list becomes "(none)", so a test can tell the two outcomes apart.
std::optional<std::vector<std::string>> Paths(std::string_view scenePath) {
    auto found = Extensions::FindTransformInScene(scenePath);
    if (!found) return std::nullopt;
    std::vector<std::string> paths;
    for (auto& node : *found) paths.push_back(node ? node->Path() : "(none)");
    return paths;
}

TEST_F(SceneUtilitiesTest, ScenePathsRunFromTheRoot) {
    auto a = Node::Create("A");
    auto c = Node::Create("C", Node::Create("B", a));
    EXPECT_EQ(Extensions::GetScenePath(*a), "A");
    EXPECT_EQ(Extensions::GetScenePath(*c), "A/B/C");
    EXPECT_EQ(GameObjectExtensions::GetPath(*c), "A/B/C");
}

TEST(ExtensionsAfter, TakesTheTextAfterTheLastOccurrence) {
    struct Case {
        const char* value;
        const char* a;
        const char* expected;
    };
    for (auto c : {Case{"A/B/*C", "*", "C"}, Case{"A/*B/*C", "*", "C"}, Case{"A/B/C", "*", ""}, Case{"A/B*", "*", ""},
                   Case{"Root/Room", "/", "Room"}, Case{"x--y--z", "--", "z"}, Case{"", "*", ""}}) {
        EXPECT_EQ(Extensions::After(c.value, c.a), c.expected) << c.value << " after " << c.a;
    }
}

TEST_F(SceneUtilitiesTest, FindTransformInSceneWalksThePartsItFinds) {
    BuildRoom();
    using Result = std::optional<std::vector<std::string>>;
    struct Case {
        const char* path;
        Result expected;
    };
    const Case cases[] = {
        {"Root", std::nullopt},                                                   // no "/"
        {"Root/Room/Lamp", Result({"Root/Room/Lamp"})},                           // exact
        {"Root/X/Room", Result({"Root/Room"})},                                   // missing part skipped
        {"Nowhere/Room", Result({"Root/Room"})},                                  // the walk starts where it can
        {"Root/Room/*Lamp", Result({"Root/Room/Lamp", "Root/Room/Shelf/Lamp"})},  // inactive ones left out
        {"Root/Room/*Chair", std::nullopt},                                       // nothing: none, not empty
        {"Missing/Nothing", Result({"(none)"})},                                  // one empty element
        {"Missing/*Lamp", std::nullopt},
        {"Root//Room", Result({"Root/Room"})},  // an empty part is kept and not found
    };
    for (const auto& c : cases) EXPECT_EQ(Paths(c.path), c.expected) << c.path;
}

TEST_F(SceneUtilitiesTest, FindTransformInSceneSkipsDestroyedNodes) {
    BuildRoom();
    auto lamp = Extensions::FindTransformInScene("Root/Room/Lamp")->front();
    lamp->Destroy();  // still listed as a child until the end of the frame
    EXPECT_EQ(Paths("Root/Room/*Lamp"), std::optional<std::vector<std::string>>({"Root/Room/Shelf/Lamp"}));
}

TEST_F(SceneUtilitiesTest, SetAllChildLayerReachesTheWholeSubtree) {
    auto top = Node::Create("top");
    auto child = Node::Create("child", top);
    auto grandchild = Node::Create("grandchild", child);
    auto inactive = Node::Create("inactive", top);
    // Layers must reach inactive nodes as well, and the top node itself, unlike the scene search,
    // which leaves inactive ones out.
    inactive->SetActive(false);
    GameObjectExtensions::SetAllChildLayer(*top, 5);
    for (auto& node : {top, child, grandchild, inactive}) EXPECT_EQ(node->Layer(), 5) << node->Name();
}

TEST_F(SceneUtilitiesTest, WorldToCanvasPointIsRelativeToTheCanvasCentre) {
    Camera::SetScreenSize({1000, 2000});
    auto cameraNode = Node::Create("camera");
    cameraNode->AddComponent<Camera>()->SetOrthographicSize(10);  // sees x in [-5, 5], y in [-10, 10]
    auto canvas = Node::Create("canvas")->AddComponent<RectTransform>();
    // The canvas ratio differs from the screen's, so the axes scale apart: 540 / 5 = 108 units per
    // world unit across and 960 / 10 = 96 up. The point (-2.5, -5) thus lands at (-270, -480), and
    // the depth of 3 in the second case changes nothing.
    canvas->SetSizeDelta({1080, 1920});
    struct Case {
        glm::vec3 world;
        glm::vec2 expected;
    };
    for (auto c : {Case{{0, 0, 0}, {0, 0}}, Case{{5, 10, 3}, {540, 960}}, Case{{-2.5f, -5, 0}, {-270, -480}}}) {
        glm::vec2 p = Core::UiCanvasHelper::WorldToCanvasPoint(*canvas, c.world);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    }
}

// Animator state events --------------------------------------------------------------------

class AnimatorStateEventTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Any clip name resolves to the same short looping clip, so clips a, b and c need no
        // files.
        Clips::SetSource([](std::string_view) -> std::optional<std::string> { return "length 1\nloop\n"; });
        node = Node::Create("door");
        animator = node->AddComponent<Animator>();
        auto states = std::make_shared<AnimatorStates>(
            AnimatorStates::Parse("state closed a; state opening b; state opened c; default closed", "door"));
        animator->SetStates(states);
        watcher = node->AddComponent<Core::AnimatorStateEvent>();
        watcher->animator = animator;
        // Only these two states have actions. Entering "closed" is therefore silent, which lets
        // the tests use it as a neutral step between entries.
        watcher->statesEnterActions["opened"] = Core::Callback<void()>::Unowned([this] { calls.push_back("opened"); });
        watcher->statesEnterActions["opening"] =
            Core::Callback<void()>::Unowned([this] { calls.push_back("opening"); });
    }
    void TearDown() override {
        // The source is static state of Clips, so it is reset here to keep the stub out of later
        // tests.
        Clips::SetSource({});
        StageTest::TearDown();
    }

    Ref<Node> node;
    Ref<Animator> animator;
    Ref<Core::AnimatorStateEvent> watcher;
    std::vector<std::string> calls;
};

TEST_F(AnimatorStateEventTest, OnlyEnteringAStateCallsItsActions) {
    animator->Play("opened");  // the state at start calls nothing
    Frames(2);
    // "opened" has an action, so the empty list shows that the first state seen is only a starting
    // point to compare with.
    EXPECT_TRUE(calls.empty());

    animator->Play("closed");
    Frames(1);
    animator->Play("opening");
    Frames(2);
    animator->Play("opened");
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"opening", "opened"}));
}

TEST_F(AnimatorStateEventTest, ChangesWithinOneFrameCountAsOne) {
    // Lets the watcher see the default state first; without this frame the next change would be
    // the starting state and call nothing.
    Frames(1);
    animator->Play("opening");
    animator->Play("opened");
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"opened"});

    animator->Play("closed");  // and back again within the frame: no change seen
    animator->Play("opened");
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"opened"});
}

}  // namespace
