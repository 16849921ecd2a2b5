#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseBoxItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"
#include "framework/LogCapture.h"
#include "library/rewards/DropItem.h"
#include "player/save/events/EventItem.h"
#include "shell/CanvasPlayerFixture.h"
#include "stage/canvas/CanvasGroup.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game::Testing {
namespace {

/// The mystery case's window over the game's template and a ladder of one range (levels 1 to 3,
/// level 3 always won) whose three categories give coins of 10, 20 and 30.
class MysteryCaseWindowTest : public CanvasPlayerTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        json.insert(1, R"("event": [{"id": 6000, "event": {"type": "mysteryCase", "duration": 100000, "iteration": 10,
    "lifeRecoveryTime": 60, "levelRewards": [{"firstLevel": 1, "finalLevel": 3, "guaranteedRewardLevel": 3,
    "chanceWinning": 0.5, "reward": [
      {"id": 8, "data": {"currencyCategory": [{"weight": 1, "currencyID": 1, "count": 10}]}},
      {"id": 8, "data": {"currencyCategory": [{"weight": 1, "currencyID": 1, "count": 20}]}},
      {"id": 8, "data": {"currencyCategory": [{"weight": 1, "currencyID": 1, "count": 30}]}}]}],
    "finalReward": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 300}]}}]}}],
)");
        return json;
    }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        StartWindows({});
        event = player->MysteryCaseEvent();
        ASSERT_TRUE(event);
        ASSERT_EQ(event->TopLevel(), 3);
        // The phase runs: an event whose time is up closes the window at its next tick.
        event->DerivedSaveItem()->stateEndServerTime = event->CurrentTime() + 100'000;
        window = Stage::Templates::Instantiate<MysteryCaseWindow>("mysterycase/MysteryCaseWindow", Layer("Pending"));
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        if (window) window->Dispose(true);
        Frames(1, Frame);
        CanvasPlayerTest::TearDown();
    }

    /// The game screen of a new game, open, on `level` with the outcome forced.
    void OpenOnLevel(int level, bool win) {
        event->ResetEventData(false);
        while (event->CurrentLevel() < level) event->LevelUp();
        event->DebugLevelWin = win;
        event->DebugLevelLose = !win;
        event->DebugUpdateRewards(win);
        window->Load(MysteryCaseWindow::MainWindowState::Default, {});
        windows->Open(Core::Ref<BaseWindow>(window), false);
        Shown(Core::Ref<BaseWindow>(window));
        ASSERT_EQ(window->State(), BaseWindow::WindowState::Open);
    }
    void Pick(std::size_t index) {
        auto box = window->Boxes().at(index);
        ASSERT_TRUE(box);
        box->GetNode().GetComponent<DummyButton>()->Press();
    }
    int Empties() const {
        int count = 0;
        for (const auto& box : window->Boxes())
            if (box && box->HasBills()) ++count;
        return count;
    }

    Ref<MysteryCaseEventController> event;
    Ref<MysteryCaseWindow> window;
};

// What the boxes hold once one is picked: the level's reward in the picked box when the level is
// won, the other rewards of the level in the others, and one empty box, except on a level that is
// always won.
TEST_F(MysteryCaseWindowTest, BoxesHoldTheLevelsRewardsAndOneEmptyBox) {
    struct Case {
        const char* what;
        int level;
        bool win;
        int empties;
    };
    const Case cases[] = {
        {"level 1 is always won", 1, true, 0},
        {"a level of chance won", 2, true, 1},
        {"the range's guaranteed level", 3, true, 0},
        {"a lost level", 2, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOnLevel(c.level, c.win);
        const auto rest = event->CurrentLevelRestRewards();
        const auto reward = event->CurrentLevelReward();
        Pick(1);
        const auto& picked = window->Boxes().at(1);
        EXPECT_EQ(picked->HasBills(), !c.win);
        if (c.win) {
            EXPECT_EQ(picked->Drop().Get(), reward.Get());
        }
        EXPECT_EQ(Empties(), c.empties);
        // The others show the level's other rewards, in the controller's order.
        std::vector<const DropItem*> shown;
        for (const auto& box : window->Boxes())
            if (box.Get() != picked.Get() && !box->HasBills()) shown.push_back(box->Drop().Get());
        ASSERT_EQ(shown.size(), rest.size());
        for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(shown[i], rest[i].Get());
        EXPECT_EQ(event->GainedRewardsDrops().IsEmpty(), !c.win);
        window->Close();
        Hidden(Core::Ref<BaseWindow>(window));
    }
}

// The window manager loads a window it reuses while the window waits inactive. The row of
// rewards collected, faded out while it is filled, still comes back a frame later: the frame call
// belongs to the hub, not to the inactive window, which could not start it.
TEST_F(MysteryCaseWindowTest, TheRewardsRowComesBackWhenTheWindowWasLoadedWhileWaiting) {
    auto drops = window->GetNode().Find("gameContent/drops");
    ASSERT_TRUE(drops);
    auto fade = drops->GetComponent<Stage::CanvasGroup>();
    ASSERT_TRUE(fade);
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "loaded while waiting inactive" : "loaded while active");
        event->ResetEventData(false);
        event->DebugLevelWin = true;
        event->DebugUpdateRewards(true);
        window->GetNode().SetActive(!waiting);
        window->Load(MysteryCaseWindow::MainWindowState::Default, {});
        EXPECT_EQ(fade->Alpha(), 0.0f) << "faded out while it is filled";
        windows->Open(Core::Ref<BaseWindow>(window), false);
        Shown(Core::Ref<BaseWindow>(window));
        Frames(3, Frame);
        EXPECT_EQ(fade->Alpha(), 1.0f);
        window->Close();
        Hidden(Core::Ref<BaseWindow>(window));
    }
}

// A template short of a box is logged, and the boxes it has still take the level's rewards
// without reaching past the end of a list.
TEST_F(MysteryCaseWindowTest, ATemplateShortOfABoxIsLoggedAndStillPlays) {
    window->Boxes().at(3)->GetNode().Destroy();
    Frames(1, Frame);
    Quorlin::Testing::LogCapture log;
    OpenOnLevel(2, false);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "the template has 3 boxes"));
    Pick(0);
    EXPECT_TRUE(window->Boxes().at(0)->HasBills());
    EXPECT_TRUE(window->Boxes().at(1)->Drop());
    EXPECT_TRUE(window->Boxes().at(2)->Drop());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
