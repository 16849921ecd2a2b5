/*
 * Checks how a screen manager moves from one screen to another by comparing the hooks that ran
 * with an expected list. The test manager and the screens it creates append to one shared journal,
 * so a single list shows curtains, screen hooks and changes of the current screen in their real
 * order. The fixture initializes and starts a manager before each test. A switch then runs in one
 * go, or as a pre-switch that loads the target followed by a post-switch that shows it. Callbacks
 * complete at once unless a test holds the curtains, which stops a switch midway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "stage/StageFixture.h"
#include "ui/screens/BaseScreenManager.h"
#include "ui/screens/ScreenFakes.h"

namespace Quorlin::Game {
namespace {

using Testing::Error;
using Testing::JournalScreen;
using Testing::NamedParams;
using ManagerState = BaseScreenManager::StateType;

/// A manager over journal screens whose curtains may be held closed.
class TestManager : public BaseScreenManager {
public:
    explicit TestManager(JournalScreen::Journal journal) : _journal(std::move(journal)) {}
    std::set<std::string> known{"Loading", "Location", "Wardrobe", "Match3"};
    bool holdShow = false;
    // The manager's continuation, parked here while holdShow is set; the switch stays in Switching
    // until it runs.
    Core::Callback<void()> pendingShow;
    // Counts notifications, not distinct screens: switching from Location to Location adds one as
    // well.
    int currentChanges = 0;

    // The member is emptied before the callback runs, so a callback stored during that run is not
    // overwritten.
    void ReleaseShow() { std::exchange(pendingShow, {})(); }

protected:
    void PerformInit() override { _journal->push_back("manager.PerformInit"); }
    void PerformStart() override { _journal->push_back("manager.PerformStart"); }
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        // Null stands for an unknown name; the manager turns it into the error "failed to create
        // screen by name: ...".
        if (!known.contains(std::string(name))) return nullptr;
        return Core::MakeShared<JournalScreen>(std::string(name), _journal);
    }
    void PerformShowCurtains(Core::Callback<void()> onDone) override {
        _journal->push_back("curtains.Show");
        if (holdShow)
            pendingShow = std::move(onDone);
        else
            onDone();
    }
    void PerformHideCurtains(Core::Callback<void()> onDone) override {
        _journal->push_back("curtains.Hide");
        onDone();
    }
    void OnCurrentScreenChanged() override {
        ++currentChanges;
        // The manager has already replaced its current screen when this runs, so the entry names
        // the new one.
        _journal->push_back("current=" + (CurrentScreen() ? CurrentScreen()->Name() : std::string("none")));
    }

private:
    JournalScreen::Journal _journal;
};

class ScreenManagerBase : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        manager = Core::MakeShared<TestManager>(journal);
        // Init has to precede Start, and both have to precede a switch, because each call checks
        // the state. Both also leave journal entries, so tests that compare a whole list call
        // Take() first.
        manager->Init();
        manager->Start();
    }
    void Switch(const char* name, bool curtains = true, const char* params = "p") {
        manager->SwitchToScreen(name, curtains, Core::MakeShared<NamedParams>(params), Done());
    }
    Core::Callback<void()> Done() {
        // The callback captures the fixture, so it must not run after the test has ended.
        return Core::Callback<void()>::Unowned([this] { journal->push_back("done"); });
    }
    // Swaps out the contents, not the shared pointer: the manager and its screens keep writing to
    // the same vector.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
    Core::Shared<TestManager> manager;
};

TEST_F(ScreenManagerBase, AFullSwitchLeavesTheOldScreenBehindCurtainsAndBringsTheTargetIn) {
    Switch("Loading", false, "start");
    Take();
    Switch("Location", true, "npc 3");
    // Work ends while the old screen is still visible, but it stops displaying and unloads only
    // once the curtains report closed. The target becomes current before it loads, and starts work
    // only after the curtains are open again.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Loading.PerformEndWork", "curtains.Show", "Loading.PerformEndDisplaying",
                                        "Loading.PerformUnload", "Location.PerformInit", "current=Location",
                                        "Location.PerformLoad(npc 3)", "Location.PerformBeginDisplaying",
                                        "curtains.Hide", "Location.PerformBeginWork", "done"}));
    EXPECT_EQ(manager->State(), ManagerState::Standby);
    EXPECT_EQ(manager->PreviousScreen()->Name(), "Loading");
    EXPECT_TRUE(manager->CurrentScreen()->IsWorking());

    // The same screen again: it leaves and comes back with the new parameters; Init runs once.
    Switch("Location", false, "npc 5");
    // With curtains off there are no curtain entries, and PerformInit is missing because the
    // existing screen is reused. The change notification is still sent although the screen is the
    // same.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Location.PerformEndWork", "Location.PerformEndDisplaying",
                                        "Location.PerformUnload", "current=Location", "Location.PerformLoad(npc 5)",
                                        "Location.PerformBeginDisplaying", "Location.PerformBeginWork", "done"}));
    EXPECT_EQ(manager->PreviousScreen(), manager->CurrentScreen());
}

TEST_F(ScreenManagerBase, ASecondSwitchWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    Switch("Loading", false);
    // Parks the next curtain callback, so the switch to Location stops after "curtains.Show" and
    // leaves the manager in Switching.
    manager->holdShow = true;
    Switch("Location");
    EXPECT_EQ(manager->State(), ManagerState::Switching);
    EXPECT_EQ(Error([&] { Switch("Match3"); }), "invalid state! current is 'Switching' while 'Standby' expected!");
    EXPECT_EQ(Error([&] { manager->PreSwitchToScreen("Match3", nullptr, {}); }),
              "invalid state! current is 'Switching' while 'Standby' expected!");
    // Removes what ran before the hold, so the later check of the last entry sees only the resumed
    // part.
    Take();
    manager->ReleaseShow();
    EXPECT_EQ(manager->CurrentScreen()->Name(), "Location");
    EXPECT_EQ(Take().back(), "done");
    EXPECT_EQ(manager->State(), ManagerState::Standby);
    EXPECT_FALSE(manager->GetScreen("Match3")) << "the refused switch created nothing";
}

TEST_F(ScreenManagerBase, APreSwitchLoadsBehindAndOnlyTheMatchingPostSwitchShowsIt) {
    Switch("Loading", false);
    Take();
    manager->PreSwitchToScreen("Location", Core::MakeShared<NamedParams>("npc 1"), Done());
    // The target is initialized and loaded, yet there is no "current=" entry and no hook of
    // Loading: the visible screen is left alone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Location.PerformInit", "Location.PerformLoad(npc 1)", "done"}));
    EXPECT_EQ(manager->State(), ManagerState::PreSwitchedStandby);
    EXPECT_EQ(manager->CurrentScreen()->Name(), "Loading") << "the loading screen stays in front";

    // Wrong names are refused before the state changes, so the right switch still goes through.
    EXPECT_EQ(Error([&] { manager->PreSwitchToScreen("Wardrobe", nullptr, {}); }),
              "invalid state! current is 'PreSwitchedStandby' while 'Standby' expected!");
    // In this state the name is compared with the pre-switched one. The pre-switch above failed
    // earlier, on the state alone.
    EXPECT_EQ(Error([&] { manager->PostSwitchToScreen("Wardrobe", true, {}); }),
              "target screen 'Wardrobe' does not match pre-switched screen 'Location'!");
    EXPECT_EQ(manager->State(), ManagerState::PreSwitchedStandby);
    EXPECT_TRUE(journal->empty());

    manager->PostSwitchToScreen("Location", true, Done());
    // Init and load ran during the pre-switch, so the list goes from "Loading.PerformUnload"
    // straight to "current=Location".
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Loading.PerformEndWork", "curtains.Show", "Loading.PerformEndDisplaying",
                                        "Loading.PerformUnload", "current=Location", "Location.PerformBeginDisplaying",
                                        "curtains.Hide", "Location.PerformBeginWork", "done"}))
        << "no second load";
    EXPECT_EQ(manager->State(), ManagerState::Standby);
    EXPECT_EQ(Error([&] { manager->PostSwitchToScreen("Location", true, {}); }),
              "invalid state! current is 'Standby' while 'PreSwitchedStandby' expected!");
}

TEST_F(ScreenManagerBase, DisposingAllButThePreSwitchedScreenKeepsItsPostSwitch) {
    Switch("Loading", false);
    manager->PreSwitchToScreen("Location", nullptr, {});
    // Loading is the current screen and gets disposed, while the kept Location is only
    // pre-switched. That leaves no current screen, and the post-switch below has to work without
    // one to leave.
    manager->DisposeAllScreensWithExcept("Location");
    EXPECT_EQ(manager->State(), ManagerState::PreSwitchedStandby);
    EXPECT_FALSE(manager->CurrentScreen());
    manager->PostSwitchToScreen("Location", false, Done());
    EXPECT_EQ(Take().back(), "done");
    EXPECT_TRUE(manager->CurrentScreen()->IsWorking());
}

TEST_F(ScreenManagerBase, DisposingAllButOneKeepsOnlyThatScreenAndDropsAWaitingPreSwitch) {
    Switch("Loading", false);
    Switch("Location", false);
    // Going back makes Loading current and Location previous, so the dispose below hits the
    // previous screen and the pre-switched Wardrobe but spares the current one.
    Switch("Loading", false);
    manager->PreSwitchToScreen("Wardrobe", nullptr, {});
    Take();
    const int changes = manager->currentChanges;
    manager->DisposeAllScreensWithExcept("Loading");
    // Disposing the pre-switched Wardrobe takes the manager from PreSwitchedStandby back to
    // Standby.
    EXPECT_EQ(manager->State(), ManagerState::Standby);
    EXPECT_TRUE(manager->GetScreen("Loading"));
    EXPECT_FALSE(manager->GetScreen("Location"));
    EXPECT_FALSE(manager->GetScreen("Wardrobe"));
    EXPECT_EQ(manager->CurrentScreen()->Name(), "Loading");
    EXPECT_FALSE(manager->PreviousScreen()) << "the previous screen was the location";
    EXPECT_EQ(manager->currentChanges, changes) << "the current screen did not change";
    auto hooks = Take();
    // Location was unloaded when it was left, so what remains for it is the dispose hook.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Location.PerformDispose"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Wardrobe.PerformUnload"), 1) << "the loaded one unloads";
    // The pre-switch is gone: a new one is accepted.
    manager->PreSwitchToScreen("Location", nullptr, {});
    EXPECT_EQ(manager->State(), ManagerState::PreSwitchedStandby);
}

TEST_F(ScreenManagerBase, AnUnknownScreenFailsAndTheLifeCycleCallsCheckTheirState) {
    EXPECT_EQ(Error([&] { Switch("Nowhere"); }), "failed to create screen by name: Nowhere");
    // A manager that skipped the fixture's Init and Start, needed to see the two earlier states.
    auto fresh = Core::MakeShared<TestManager>(journal);
    EXPECT_EQ(Error([&] { fresh->Start(); }),
              "invalid state! current is 'WaitingForInit' while 'WaitingForStart' expected!");
    fresh->Init();
    EXPECT_EQ(Error([&] { fresh->Init(); }),
              "invalid state! current is 'WaitingForStart' while 'WaitingForInit' expected!");
    EXPECT_EQ(Error([&] { fresh->SwitchToScreen("Loading", false, nullptr, {}); }),
              "invalid state! current is 'WaitingForStart' while 'Standby' expected!");
}

}  // namespace
}  // namespace Quorlin::Game
