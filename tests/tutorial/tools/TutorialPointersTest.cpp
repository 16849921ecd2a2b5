/*
 * Checks the tutorial's arrow and its pointing hand against a canvas scene stepped frame by frame.
 * Both fixtures build their tool on top of the shared scene, aim it at a box whose centre is
 * known, and dispose it before that scene is taken down. Positions are read back in canvas units,
 * while fades and gestures are judged by stepping a set time and then looking at alpha, animator
 * state and callback counts. The last test needs no scene, as it calls a static naming function.
 */
#include <gtest/gtest.h>

#include "engine/core/grid/GridDir.h"
#include "stage/animation/Animator.h"
#include "tutorial/tools/TutorialArrow.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "tutorial/tools/TutorialToolsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

class TutorialArrowsTest : public TutorialToolsTest {
protected:
    void SetUp() override {
        TutorialToolsTest::SetUp();
        tool = Core::MakeShared<TutorialArrowTool>();
        target = Box("target", {200, 100}, {-150, 400})->NodeRef();
    }
    void TearDown() override {
        tool->Dispose();
        TutorialToolsTest::TearDown();
    }
    // The counter is held by reference, so it has to outlive any call of the callback.
    Core::Callback<void()> Count(int& calls) {
        return Core::Callback<void()>::Unowned([&calls] { ++calls; });
    }
    static Core::Ref<Stage::Node> Image(const Core::Ref<TutorialArrow>& arrow) {
        return arrow->GetNode().Find("rotator/spacer/image");
    }

    Core::Shared<TutorialArrowTool> tool;
    Core::Ref<Stage::Node> target;
};

struct ArrowCase {
    float angle;
    float distance;
    glm::vec2 offset;  // of the arrow's tip from the target's centre, in canvas units
};

TEST_F(TutorialArrowsTest, TheTipStandsTheDistanceAwayInTheDirectionOfTheAngle) {
    EXPECT_EQ(TutorialArrowTool::Instance().Get(), tool.Get());
    for (const auto& c : {ArrowCase{0, 0, {0, 0}}, ArrowCase{0, 100, {100, 0}}, ArrowCase{180, 100, {-100, 0}},
                          ArrowCase{90, 120, {0, 120}}, ArrowCase{45, 120, {84.853f, 84.853f}}}) {
        auto arrow = tool->AddArrow(target, c.angle, c.distance, {});
        const glm::vec2 tip = InCanvas(*Image(arrow)) - glm::vec2(-150, 400);
        EXPECT_NEAR(tip.x, c.offset.x, 0.01f) << c.angle << " " << c.distance;
        EXPECT_NEAR(tip.y, c.offset.y, 0.01f) << c.angle << " " << c.distance;
        // The angle is compared in the range up to 180, so 270 would be expected back as -90.
        EXPECT_NEAR(arrow->GetNode().Find("rotator")->LocalEulerAngles().z, c.angle > 180 ? c.angle - 360 : c.angle,
                    0.01f);
    }
    EXPECT_EQ(tool->ArrowCount(), 5);
    // Pads move the arrow in canvas units.
    auto padded = tool->AddArrow(target, 0, 0, {}, 30, -40);
    // -150 + 30 = -120 across and 400 - 40 = 360 up: with angle and distance 0 the pads alone
    // shift the tip.
    EXPECT_NEAR(InCanvas(*Image(padded)).x, -120, 0.01f);
    EXPECT_NEAR(InCanvas(*Image(padded)).y, 360, 0.01f);
}

TEST_F(TutorialArrowsTest, ArrowsFadeInAndRemovingAllCallsBackOnceEveryOneIsGone) {
    int none = 0;
    tool->RemoveAllArrows(Count(none));
    // With no arrow to wait for, the callback runs inside the call itself.
    EXPECT_EQ(none, 1);

    int shown = 0, removed = 0;
    auto first = tool->AddArrow(target, 0, 100, Count(shown));
    auto second = tool->AddArrow(target, 180, 100, Count(shown));
    auto image = Image(first)->GetComponent<Stage::Image>();
    EXPECT_EQ(image->Alpha(), 0.0f);
    Seconds(0.34f);
    EXPECT_EQ(image->Alpha(), 1.0f);
    EXPECT_EQ(shown, 2);

    tool->RemoveAllArrows(Count(removed));
    EXPECT_EQ(tool->ArrowCount(), 0);  // forgotten as the removal starts
    // Sixty frames are too few to finish the removal and ten more complete it, so it takes over
    // 0.3 and at most 0.35 seconds.
    Seconds(0.3f);
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(first);
    Seconds(0.05f);
    // One call for the whole set, not one for each arrow.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(TutorialArrowsTest, ForcedRemovalsDestroyAtOnceAndCallNothing) {
    int shown = 0, removed = 0;
    auto first = tool->AddArrow(target, 0, 100, Count(shown));
    auto second = tool->AddArrow(target, 90, 100, Count(shown));
    auto third = tool->AddArrow(target, 180, 100, Count(shown));
    tool->ForceRemoveArrow(second);
    EXPECT_EQ(tool->ArrowCount(), 2);
    Frames(1);
    EXPECT_FALSE(second);
    // A removal during the fade-in ends the fade first: its show still calls back.
    tool->RemoveArrow(first, Count(removed));
    EXPECT_EQ(shown, 1);
    // The third alone still counts: the second was forced out, and the first is forgotten as soon
    // as its removal starts.
    EXPECT_EQ(tool->ArrowCount(), 1);
    tool->ForceRemoveAllArrows();
    Frames(1);
    EXPECT_FALSE(third);
    Seconds(0.4f);
    // The first was already leaving when the rest were forced away, so its removal runs to the end
    // and reports.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(shown, 1);
    tool->Dispose();
    // TearDown disposes the tool once more, so Dispose has to bear a second call.
    EXPECT_FALSE(TutorialArrowTool::Instance());
}

class TutorialHandTest : public TutorialToolsTest {
protected:
    void SetUp() override {
        TutorialToolsTest::SetUp();
        tool = Core::MakeShared<TutorialHandTool>();
        target = Box("target", {200, 100}, {300, -200})->NodeRef();
    }
    void TearDown() override {
        tool->Dispose();
        TutorialToolsTest::TearDown();
    }
    // Searches the content layer anew at each call, so an empty result means that no hand is there
    // now.
    Core::Ref<Stage::Node> Hand() const { return contentLayer->Find("TutorialHand"); }

    Core::Shared<TutorialHandTool> tool;
    Core::Ref<Stage::Node> target;
};

TEST_F(TutorialHandTest, TheGestureStartsAtTheNextFrameAndRepeatsEveryPeriodHoweverOftenItIsShown) {
    using Action = TutorialHandTool::ActionType;
    tool->ShowHand(target, Action::Tap, Engines::GridDir::ZERO);
    auto hand = Hand();
    ASSERT_TRUE(hand);
    EXPECT_NEAR(InCanvas(*hand).x, 300, 0.01f);
    EXPECT_NEAR(InCanvas(*hand).y, -200, 0.01f);
    // Shown again: moved, another gesture, the same hand and one per-frame handler.
    auto moved = Box("moved", {100, 100}, {-100, 500})->NodeRef();
    tool->ShowHand(moved, Action::Swipe, Engines::GridDir::LEFT);
    EXPECT_EQ(Hand().Get(), hand.Get());
    EXPECT_NEAR(InCanvas(*hand).y, 500, 0.01f);
    // The name changes within the call, while the animator takes the gesture up at the next frame.
    EXPECT_EQ(tool->CurrentAnimationName(), "swipe-left");
    auto animator = hand->GetComponent<Stage::Animator>();
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "swipe-left");
    // Called twice a frame, the gesture would start again after one second.
    Seconds(1.5f);
    EXPECT_EQ(animator->CurrentState(), "swipe-left");
    // Had the gesture restarted at one second, it would be only half a second in here and far from
    // its end.
    EXPECT_GT(animator->NormalizedTime(), 0.85f);
    Seconds(0.55f);
    // About 2.05 seconds have passed since the gesture began, and it has just started over.
    EXPECT_LT(animator->NormalizedTime(), 0.1f);

    tool->HideHand();
    Frames(1);
    EXPECT_FALSE(Hand());
    EXPECT_EQ(tool->CurrentAnimationName(), "");
}

TEST_F(TutorialHandTest, AHandWithoutAGestureLeavesNoHandlerBehindWhenHidden) {
    using Action = TutorialHandTool::ActionType;
    // The value 7 matches no gesture, so the hand is shown with an empty animation name and then
    // hidden.
    tool->ShowHand(target, static_cast<Action>(7), Engines::GridDir::ZERO);
    tool->HideHand();
    tool->ShowHand(target, Action::Tap, Engines::GridDir::ZERO);
    auto animator = Hand()->GetComponent<Stage::Animator>();
    Frames(1);
    Seconds(1.5f);
    EXPECT_GT(animator->NormalizedTime(), 0.7f) << "a second handler would have started the gesture again";
}

TEST(TutorialHandGestures, EachActionNamesItsAnimation) {
    using Action = TutorialHandTool::ActionType;
    EXPECT_EQ(TutorialHandTool::AnimationNameFor(Action::Tap, Engines::GridDir::ZERO), "tap");
    // The direction plays no part outside swipes: UP is passed and the name stays plain.
    EXPECT_EQ(TutorialHandTool::AnimationNameFor(Action::DoubleTap, Engines::GridDir::UP), "dtap");
    for (const auto* dir : Engines::GridDir::MAIN_4_DIRS)
        EXPECT_EQ(TutorialHandTool::AnimationNameFor(Action::Swipe, *dir), "swipe-" + std::string(dir->name));
    EXPECT_EQ(TutorialHandTool::AnimationNameFor(static_cast<Action>(7), Engines::GridDir::ZERO), "");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
