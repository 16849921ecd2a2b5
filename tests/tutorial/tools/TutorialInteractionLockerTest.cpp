#include <gtest/gtest.h>

#include <stdexcept>

#include "level/M3Juggler.h"
#include "level/views/InputMechView.h"
#include "stage/canvas/CanvasGroup.h"
#include "tutorial/tools/TutorialInteractionLocker.h"
#include "tutorial/tools/TutorialToolsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

/// A HUD-like tree: a panel with its own backing and a row of buttons, a second panel and a
/// window with groups of their own, all over the blocking object.
class TutorialLockerTest : public TutorialToolsTest {
protected:
    void SetUp() override {
        TutorialToolsTest::SetUp();
        panel = Target("panel", {600, 400}, {0, -600});
        auto row = Box("row", {600, 120}, {0, 100}, panel->NodeRef());
        button = Target("button", {150, 100}, {-200, 0}, row->NodeRef());
        Target("label", {100, 50}, {0, 0}, button->NodeRef());
        sibling = Target("sibling", {150, 100}, {200, 0}, row->NodeRef());
        other = Target("other", {300, 200}, {0, 400});
        window = Target("window", {300, 200}, {0, 0});
        window->GetNode().AddComponent<Stage::CanvasGroup>()->SetBlocksRaycasts(true);
        shy = Target("shy", {100, 100}, {-400, 0});
        shy->GetNode().AddComponent<Stage::CanvasGroup>()->SetBlocksRaycasts(false);
        tool = Core::MakeShared<TutorialInteractionLocker>(locker);
    }
    void TearDown() override {
        tool->Dispose();
        if (input) input->Dispose();
        if (juggler) juggler->Dispose();
        TutorialToolsTest::TearDown();
    }
    /// A level's input view as the round view loads it.
    Core::Shared<InputMechView> LoadInput() {
        if (!juggler) {
            juggler = Core::MakeShared<M3Juggler>();
            juggler->Activate();
        }
        auto view = Core::MakeShared<InputMechView>();
        view->Load();
        return view;
    }
    /// Whether the view holds a lock: its last one can be taken back, a free view refuses.
    static bool Locked(InputMechView& view) {
        try {
            view.RemoveLock();
        } catch (const std::logic_error&) {
            return false;
        }
        view.AddLock();
        return true;
    }

    Core::Shared<TutorialInteractionLocker> tool;
    Core::Ref<Stage::Image> panel, button, sibling, other, window, shy;
    Core::Shared<M3Juggler> juggler;
    Core::Shared<InputMechView> input;
};

TEST_F(TutorialLockerTest, OnlyTheExcludedButtonAndItsAncestorsOwnGraphicsTakeTaps) {
    tool->AddExcludedGuiObject(button->NodeRef());
    tool->Activate();
    EXPECT_TRUE(locker->ActiveSelf());
    EXPECT_TRUE(tool->IsActive());
    EXPECT_FALSE(tool->IsLockingAllGui());
    EXPECT_EQ(HitAt({-200, -500}), "label");
    EXPECT_EQ(HitAt({-260, -500}), "button");
    EXPECT_EQ(HitAt({0, -750}), "panel");    // the chain of ancestors keeps its own graphics
    EXPECT_EQ(HitAt({200, -500}), "panel");  // the locked sibling lets taps through to it
    for (glm::vec2 at : {glm::vec2{0, 400}, glm::vec2{0, 0}, glm::vec2{-400, 0}})
        EXPECT_EQ(HitAt(at), "TutorialLocker") << at.x << " " << at.y;
    EXPECT_FALSE(layer->GetComponent<Stage::CanvasGroup>()->BlocksRaycasts());

    tool->Deactivate();
    EXPECT_FALSE(locker->ActiveSelf());
    EXPECT_EQ(HitAt({200, -500}), "sibling");
    EXPECT_EQ(HitAt({0, 400}), "other");
    EXPECT_EQ(HitAt({0, 0}), "window");
    EXPECT_EQ(HitAt({-400, 0}), "");  // its own group let taps through before and does again

    // The next activation has no exclusions left: everything is locked.
    tool->Activate();
    EXPECT_TRUE(tool->IsLockingAll());
    EXPECT_EQ(HitAt({-200, -500}), "TutorialLocker");
}

TEST_F(TutorialLockerTest, AnObjectNeverLockedKeepsTakingTapsWhileEverythingElseIsLocked) {
    // The developer overlay stands beside the HUD: its skip must reach the step that locks.
    TutorialInteractionLocker::NeverLocked = [this](const Stage::Node& node) { return &node == &other->GetNode(); };
    tool->Activate();
    EXPECT_EQ(HitAt({0, 400}), "other");
    EXPECT_EQ(HitAt({0, 0}), "TutorialLocker");
    EXPECT_FALSE(other->GetNode().GetComponent<Stage::CanvasGroup>()) << "nothing to give back either";
    tool->Deactivate();
    TutorialInteractionLocker::NeverLocked = {};
    tool->Activate();
    EXPECT_EQ(HitAt({0, 400}), "TutorialLocker");
}

TEST_F(TutorialLockerTest, GroupsComeBackExactlyAndAddedOnesGo) {
    tool->Activate();
    auto windowGroup = window->GetNode().GetComponent<Stage::CanvasGroup>();
    EXPECT_FALSE(windowGroup->BlocksRaycasts());
    EXPECT_EQ(other->GetNode().GetComponents<Stage::CanvasGroup>().size(), 1u);
    tool->Deactivate();
    Frames(1);
    EXPECT_TRUE(windowGroup->BlocksRaycasts());
    EXPECT_FALSE(shy->GetNode().GetComponent<Stage::CanvasGroup>()->BlocksRaycasts());
    EXPECT_TRUE(other->GetNode().GetComponents<Stage::CanvasGroup>().empty());
    EXPECT_TRUE(panel->GetNode().GetComponents<Stage::CanvasGroup>().empty());
    EXPECT_FALSE(locker->GetComponent<Stage::CanvasGroup>());
}

TEST_F(TutorialLockerTest, ObjectsDestroyedWhileLockedAreSkippedAndNewOnesNotLocked) {
    tool->Activate();
    other->GetNode().Destroy();
    window->GetNode().Destroy();
    Frames(1);
    auto late = Target("late", {100, 100}, {400, 400});
    EXPECT_EQ(HitAt({400, 400}), "late");
    tool->Deactivate();
    Frames(1);
    EXPECT_EQ(HitAt({0, -750}), "panel");
    EXPECT_TRUE(panel->GetNode().GetComponents<Stage::CanvasGroup>().empty());
}

TEST_F(TutorialLockerTest, TheGameWorldTakesOneLevelLockGivenBackByTheViewThatTookIt) {
    input = LoadInput();
    tool->Activate();
    EXPECT_TRUE(Locked(*input));
    tool->Deactivate();
    EXPECT_FALSE(Locked(*input));

    // Excluded, the game world keeps its input and the blocking object stays hidden.
    tool->SetNonGuiAreaExcluded();
    tool->Activate();
    EXPECT_FALSE(locker->ActiveSelf());
    EXPECT_FALSE(Locked(*input));
    EXPECT_FALSE(tool->IsLockingAll());
    tool->Deactivate();

    // The level goes while locked and another comes: the new view never had the lock and is left
    // alone (no "lock count error!").
    tool->Activate();
    input->Dispose();
    input.Reset();
    input = LoadInput();
    EXPECT_NO_THROW(tool->Deactivate());
    EXPECT_FALSE(Locked(*input));

    // A view that is still there when the lock goes is freed even if another one became current.
    tool->Activate();
    auto first = input;
    auto second = LoadInput();
    tool->Deactivate();
    EXPECT_FALSE(Locked(*first));
    EXPECT_FALSE(Locked(*second));
    second->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
