/*
 * Drives the test machine with reports and checks which state follows, what is pressed and when,
 * and what is logged. A recorder stands in for the UI and lists presses by name; Put places the
 * machine in a state, Send delivers a report, and Seconds steps the world so that delayed presses
 * can fire. A log listener sorts messages into errors and [TM] infos, which several tests compare
 * word for word. Some tests use a machine made without the recorder, which works on real scene
 * nodes, and the last two run the machine through its widget and the blocker it taps on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "devtools/hacks/testmachine/Context.h"
#include "devtools/hacks/testmachine/MachineTargets.h"
#include "devtools/hacks/testmachine/SceneTargets.h"
#include "devtools/hacks/testmachine/StateTM.h"
#include "devtools/hacks/testmachine/TestMachineQuestWidget.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::TestMachine {

namespace {

using Stage::Node;

/// The game's UI as the machine sees it: every press is written down by name. The curtain, the
/// reward overlay and the panels' buttons are real buttons, so the states' own clicks reach them.
class RecordingTargets : public MachineTargets {
public:
    // Builds every target up front, so a press works without a scene layout. The handlers capture
    // this and append to presses, so the recorder has to outlive any click on its buttons.
    RecordingTargets() {
        _curtain = Button("curtain next");
        _selection = Button("selection");
        _selectionEnd = Button("selection end");
        _menuLocation = Button("menu location");
        auto overlay = Node::Create("RecordedOverlay");
        _hider = Node::Create("WindowsHider", overlay)->AddComponent<WindowsHider>();
        _hider->OnHiderClick.Add(_hider.Get(), [this] { presses.emplace_back("reward overlay"); });
        // The list starts with a template and has one real row. A machine that pressed the first
        // child blindly would record "template" instead of "row 1".
        _quests = Node::Create("quests");
        Node::Create("template", _quests);
        Node::Create("row 1", _quests);
        _skinsPanel = Node::Create("SkinsPanel");
        _bundlesWindow = Node::Create("BundlesDownloadWindow");
    }

    void ClickQuestButton() override { presses.emplace_back("quest button"); }
    Core::Ref<Node> FindQuestList() override { return _quests; }
    // A null row or the template has no id. Any other row gets questId, which is itself optional,
    // so a test can empty it to make the row look like something that is not a quest.
    std::optional<int> QuestIdOfRow(const Core::Ref<Node>& row) override {
        return row && row->Name() != "template" ? questId : std::nullopt;
    }
    // The name is recorded before the hook runs, so reports sent from inside the hook find this
    // press already in the list.
    void PressQuestRow(const Core::Ref<Node>& row) override {
        presses.push_back(row->Name());
        if (onRowPress) onRowPress();
    }
    Core::Ref<Stage::Button> FindCurtainBtnNext() override { return _curtain; }
    // An empty ref means no phone chat is on screen, which is why the dialog rows in these tests
    // expect the curtain's button.
    Core::Ref<Stage::Button> PhoneChatNext() override { return {}; }
    Core::Ref<WindowsHider> FindRewardOverlayHider() override { return _hider; }
    Core::Ref<Node> FindSkinsPanel() override { return _skinsPanel; }
    void AcceptFirstSkin(const Core::Ref<Node>& /*panel*/) override { presses.emplace_back("accept skin"); }
    Core::Ref<Stage::Button> SelectionButton() override { return _selection; }
    Core::Ref<Stage::Button> SelectionEndButton() override { return _selectionEnd; }
    Core::Ref<Stage::Button> MenuLocationButton() override { return _menuLocation; }
    Core::Ref<Node> FindBundlesDownloadWindow() override { return _bundlesWindow; }
    void CloseBundlesDownloadWindow(const Core::Ref<Node>& /*window*/) override {
        presses.emplace_back("close bundles");
    }
    void AbortPlayingTutorialStep() override { presses.emplace_back("abort tutorial"); }

    /// Runs inside a row's press, as the quest window's own reports do.
    std::function<void()> onRowPress;
    // Presses in the order they happened, from every target. Tests that reuse the recorder for
    // several cases clear it between them.
    std::vector<std::string> presses;
    // The id given to "row 1"; tests expect the machine to report 7 once that row has been
    // started.
    std::optional<int> questId = 7;

private:
    // Makes a real button whose click records its name. The name is captured by value because the
    // reference parameter is gone by the time a click arrives. Inside this class the plain word
    // Button means this method, so the component type has to be written Stage::Button.
    Core::Ref<Stage::Button> Button(const std::string& name) {
        auto button = Node::Create(name)->AddComponent<Stage::Button>();
        button->OnClick.Add(button.Get(), [this, name] { presses.push_back(name); });
        return button;
    }

    Core::Ref<Stage::Button> _curtain, _selection, _selectionEnd, _menuLocation;
    Core::Ref<WindowsHider> _hider;
    Core::Ref<Node> _quests, _skinsPanel, _bundlesWindow;
};

// The reports as values, so that tables and loops can hold them. Failure traces print the number,
// counted from 0: "report 4" is Tutorial. StopTransition is not among them; tests call it on the
// machine directly.
enum class Report {
    OpenWindowQuest,
    TryBuyQuest,
    SelectSkin,
    Dialog,
    Tutorial,
    EndChapter,
    TryTakeReward,
    CompletedTM,
    DownloadBundles,
    DownloadBundlesCompleted
};

// Maps a state to the text its Name() returns, which is also the ending of the class name in the
// "Incorrect action" messages. A new state needs a case here, or it compares as an empty string.
const char* Short(StateContext state) {
    switch (state) {
        case StateContext::WindowQuestOpen:
            return "WindowQuestOpenState";
        case StateContext::WindowQuestClose:
            return "WindowQuestCloseState";
        case StateContext::QuestBought:
            return "QuestBoughtState";
        case StateContext::SelectSkin:
            return "SelectSkinState";
        case StateContext::Dialog:
            return "DialogState";
        case StateContext::StopTransition:
            return "StopTransitionState";
        case StateContext::EndChapter:
            return "EndChapterState";
        case StateContext::Tutorial:
            return "TutorialState";
        case StateContext::TakeReward:
            return "TakeRewardState";
        case StateContext::DownloadBundles:
            return "DownloadBundlesState";
    }
    return "";
}

// Kept by hand: a state added to StateContext is covered by the loops over all states only once it
// is listed here.
constexpr StateContext kAllStates[] = {
    StateContext::WindowQuestOpen, StateContext::WindowQuestClose, StateContext::QuestBought, StateContext::SelectSkin,
    StateContext::Dialog,          StateContext::StopTransition,   StateContext::EndChapter,  StateContext::Tutorial,
    StateContext::TakeReward,      StateContext::DownloadBundles};

// Turns a Report into the matching call. The trigger reaches the machine only with Tutorial; for
// the other reports it is dropped.
void Send(Context& machine, Report report, int trigger = 0) {
    switch (report) {
        case Report::OpenWindowQuest:
            return machine.OpenWindowQuest();
        case Report::TryBuyQuest:
            return machine.TryBuyQuest();
        case Report::SelectSkin:
            return machine.SelectSkin();
        case Report::Dialog:
            return machine.Dialog();
        case Report::Tutorial:
            return machine.Tutorial(trigger);
        case Report::EndChapter:
            return machine.EndChapter();
        case Report::TryTakeReward:
            return machine.TryTakeReward();
        case Report::CompletedTM:
            return machine.CompletedTM();
        case Report::DownloadBundles:
            return machine.DownloadBundles();
        case Report::DownloadBundlesCompleted:
            return machine.DownloadBundlesCompleted();
    }
}

using Presses = std::vector<std::string>;

// Shared ground for the tests: a recorder, an inactive machine that uses it, and the log split
// into two lists.
class TestMachineTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        // The time prefix differs from run to run, so it is cut to allow exact comparison. For
        // "[0.00s] [TM] : x" the find gives 5, and removing 5 + 3 characters leaves "[TM] : x".
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            // The game's log lines start with the seconds since start-up: "[0.00s] ".
            if (message.starts_with("[") && message.find("s] ") != std::string_view::npos)
                message.remove_prefix(message.find("s] ") + 3);
            // Errors are sorted out first, so a [TM] error lands in errors and not in infos.
            // Errors without the [TM] tag are kept too, so a check that errors is empty also
            // covers other code that ran during the test.
            if (type == Core::LogType::Error || type == Core::LogType::Exception)
                errors.emplace_back(message);
            else if (message.find("[TM]") != std::string_view::npos)
                infos.emplace_back(message);
        });
        // The recorder is shared with the machine, so a test can read presses or change questId
        // and onRowPress after the machine has been created.
        targets = Core::MakeShared<RecordingTargets>();
        machine = Context::Create(targets);
    }
    void TearDown() override {
        // The context is static and would otherwise carry this test's machine into the next test.
        Core::TestMachineQuestWidget::SetContext(nullptr);
        machine = {};
        // The listener captures this fixture and writes to its lists, so it has to be gone before
        // they are destroyed. The echo is switched back on for whatever runs next in the process.
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
        CanvasFixture::TearDown();
    }
    /// The machine active in `state`, as if it had come there.
    void Put(StateContext state) {
        // Neither call presses anything by itself, so whatever a test finds in presses afterwards
        // comes from the report it sent. Activate is needed because an inactive machine ignores
        // reports; it also revives one that was deactivated earlier in the test.
        machine->TransitionTo(state);
        machine->Activate();
    }
    // Needs a machine that still has a state. Once closing the widget has dropped the states,
    // CurrentState() is empty and must not be read through here.
    std::string Current() const { return std::string(machine->CurrentState()->Name()); }
    // Steps the world in eighths of a second, rounding up to a whole step: 1.1 gives nine steps,
    // 1.125 s, while 0.875 gives exactly seven. An eighth is exact in binary, so the sum does not
    // drift.
    static void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) Stage::World::Instance().Step(0.125f);
    }

    Core::Shared<RecordingTargets> targets;
    Core::Shared<Context> machine;
    std::vector<std::string> errors, infos;
};

// Walks a table of handled reports. State and immediate presses are compared before any time
// passes, which shows that the move does not wait for a delayed press.
TEST_F(TestMachineTest, EachHandledReportMovesOnBeforeItsPress) {
    struct Case {
        StateContext from;
        Report report;
        int trigger;
        StateContext to;
        // Presses made inside the report call itself, before the world takes a step.
        Presses now;
        Presses later;  // within the next 1.1 s
    };
    using S = StateContext;
    using R = Report;
    // The same report can differ by state and trigger. OpenWindowQuest presses the quest button at
    // once from WindowQuestClose, but about a second later from QuestBought. Tutorial 12 presses
    // the two selection buttons from SelectSkin, but aborts the step from QuestBought.
    const Case cases[] = {
        {S::WindowQuestClose, R::OpenWindowQuest, 0, S::WindowQuestOpen, {"quest button"}, {}},
        {S::WindowQuestOpen, R::TryBuyQuest, 0, S::QuestBought, {"row 1"}, {}},
        {S::QuestBought, R::OpenWindowQuest, 0, S::WindowQuestOpen, {}, {"quest button"}},
        {S::QuestBought, R::SelectSkin, 0, S::SelectSkin, {}, {"accept skin"}},
        {S::QuestBought, R::Dialog, 0, S::Dialog, {"curtain next"}, {}},
        {S::QuestBought, R::EndChapter, 0, S::EndChapter, {"reward overlay"}, {}},
        {S::QuestBought, R::Tutorial, 6, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::QuestBought, R::Tutorial, 4, S::QuestBought, {}, {}},
        {S::QuestBought, R::DownloadBundles, 0, S::DownloadBundles, {}, {}},
        {S::SelectSkin, R::OpenWindowQuest, 0, S::WindowQuestOpen, {}, {"quest button"}},
        {S::SelectSkin, R::Dialog, 0, S::Dialog, {"curtain next"}, {}},
        {S::SelectSkin, R::Tutorial, 12, S::Tutorial, {}, {"selection", "selection end"}},
        {S::SelectSkin, R::Tutorial, 1, S::SelectSkin, {}, {}},
        {S::SelectSkin, R::EndChapter, 0, S::EndChapter, {"reward overlay"}, {}},
        {S::Dialog, R::OpenWindowQuest, 0, S::WindowQuestOpen, {}, {"quest button"}},
        {S::Dialog, R::Dialog, 0, S::Dialog, {"curtain next"}, {}},
        {S::Dialog, R::Tutorial, 4, S::Tutorial, {"menu location"}, {}},
        {S::Dialog, R::Tutorial, 5, S::Tutorial, {}, {}},
        // The rooms' tap-only steps (triggers 7 to 14) are aborted; the quest window follows, except
        // over the skins panel and over the reward overlay, which still wait for their own presses.
        {S::QuestBought, R::Tutorial, 12, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::SelectSkin, R::Tutorial, 13, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::Dialog, R::Tutorial, 14, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::Dialog, R::Tutorial, 7, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::QuestBought, R::Tutorial, 9, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::SelectSkin, R::Tutorial, 7, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::SelectSkin, R::Tutorial, 10, S::SelectSkin, {"abort tutorial"}, {}},
        {S::Tutorial, R::Tutorial, 8, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::TakeReward, R::Tutorial, 11, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::EndChapter, R::Tutorial, 8, S::EndChapter, {"abort tutorial"}, {}},
        {S::Dialog, R::Tutorial, 6, S::WindowQuestOpen, {"abort tutorial"}, {"quest button"}},
        {S::Dialog, R::EndChapter, 0, S::EndChapter, {"reward overlay"}, {}},
        {S::StopTransition, R::OpenWindowQuest, 0, S::WindowQuestOpen, {"quest button"}, {}},
        {S::EndChapter, R::TryTakeReward, 0, S::TakeReward, {"reward overlay"}, {}},
        {S::Tutorial, R::OpenWindowQuest, 0, S::WindowQuestOpen, {}, {"quest button"}},
        {S::Tutorial, R::Tutorial, 1, S::WindowQuestOpen, {}, {"quest button"}},
        {S::Tutorial, R::Tutorial, 4, S::Tutorial, {}, {}},
        {S::TakeReward, R::OpenWindowQuest, 0, S::WindowQuestOpen, {}, {"quest button"}},
        {S::TakeReward, R::Dialog, 0, S::Dialog, {"curtain next"}, {}},
        // The same row again once the window is closed: the report comes back as TryBuyQuest.
        {S::DownloadBundles, R::DownloadBundlesCompleted, 0, S::QuestBought, {"close bundles", "row 1"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Short(c.from)) + " report " + std::to_string(static_cast<int>(c.report)) +
                     " trigger " + std::to_string(c.trigger));
        // A new machine for each row, so no state carries over. The recorder is shared by all rows
        // and has to be cleared instead.
        machine = Context::Create(targets);
        targets->presses.clear();
        Put(c.from);
        Send(*machine, c.report, c.trigger);
        EXPECT_EQ(Current(), Short(c.to));
        EXPECT_EQ(targets->presses, c.now);
        Seconds(1.1f);
        // Immediate presses come first, then the delayed ones: an aborted step with a following
        // quest window gives "abort tutorial", "quest button".
        Presses all = c.now;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(targets->presses, all);
        // Two more seconds would reveal a press that repeats or comes late.
        Seconds(2.0f);
        EXPECT_EQ(targets->presses, all) << "each press happens once";
    }
    // Errors pile up over the whole table, so this one check covers every row. The streamed
    // front() is evaluated only when the check fails, that is, when the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One machine serves the whole loop, so each Put also shows that it can leave the stop again. The
// list includes StopTransition itself, where stopping again is accepted without an error.
TEST_F(TestMachineTest, EveryStateStopsOnStopTransition) {
    for (auto state : kAllStates) {
        Put(state);
        machine->StopTransition();
        EXPECT_EQ(Current(), "StopTransitionState") << Short(state);
    }
    EXPECT_TRUE(targets->presses.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TestMachineTest, TheDelayedPressWaitsASecondOfRealTimeAndReplacesAPendingOne) {
    // QuestBought is used because its quest button press is delayed; from WindowQuestClose the
    // press would come at once and there would be nothing to replace.
    Put(StateContext::QuestBought);
    machine->OpenWindowQuest();
    Seconds(0.875f);
    EXPECT_TRUE(targets->presses.empty());
    // A second report before the first fires: one press, a second after the second report.
    Put(StateContext::QuestBought);
    machine->OpenWindowQuest();
    // This is 1.75 s after the first report, so a surviving first press would have fired by now.
    // The empty list shows that the second report replaced it.
    Seconds(0.875f);
    EXPECT_TRUE(targets->presses.empty());
    // Brings the time since the second report to 0.875 + 0.25 = 1.125 s, just past the one-second
    // delay.
    Seconds(0.25f);
    EXPECT_EQ(targets->presses, Presses{"quest button"});
}

TEST_F(TestMachineTest, UnhandledReportsAreLoggedAsIncorrectAndChangeNothing) {
    struct Case {
        StateContext state;
        Report report;
        // The name as the log prints it, which is not always the method called: Dialog is logged
        // as "ShowDialog".
        const char* method;
    };
    using S = StateContext;
    using R = Report;
    // Tutorial is sent with trigger 0 here. EndChapter and TakeReward do handle some other
    // triggers, such as 8 and 11 in the table of handled reports, so being unhandled depends on
    // the trigger as well as the state.
    const Case cases[] = {
        {S::WindowQuestOpen, R::OpenWindowQuest, "OpenWindowQuest"},
        {S::Dialog, R::TryBuyQuest, "TryBuyQuest"},
        {S::WindowQuestClose, R::Dialog, "ShowDialog"},
        {S::Dialog, R::SelectSkin, "SelectSkin"},
        {S::WindowQuestOpen, R::Tutorial, "Tutorial"},
        {S::TakeReward, R::EndChapter, "EndChapter"},
        {S::EndChapter, R::Tutorial, "Tutorial"},
        {S::TakeReward, R::Tutorial, "Tutorial"},
        {S::Dialog, R::DownloadBundles, "DownloadBundles"},
        {S::QuestBought, R::DownloadBundlesCompleted, "DownloadBundlesCompleted"},
        {S::QuestBought, R::CompletedTM, "CompletedTM"},
        {S::StopTransition, R::TryBuyQuest, "TryBuyQuest"},
    };
    for (const auto& c : cases) {
        // The machine is shared by all rows, so the list is emptied to make the count of one
        // belong to this row alone.
        errors.clear();
        Put(c.state);
        Send(*machine, c.report);
        EXPECT_EQ(Current(), Short(c.state));
        // An ASSERT, because the next check reads errors[0], which does not exist when nothing was
        // logged.
        ASSERT_EQ(errors.size(), 1u) << Short(c.state);
        EXPECT_EQ(errors[0], std::string("[TM] : Incorrect action in Quorlin::Game::TestMachine::State::") +
                                 Short(c.state) + " method = " + c.method);
    }
    EXPECT_TRUE(targets->presses.empty());
}

TEST_F(TestMachineTest, TakingARewardAnywhereButAtTheChapterEndIsIncorrectUnderItsShortName) {
    for (auto state : kAllStates) {
        // EndChapter is the one state that accepts the report, moving on to TakeReward.
        if (state == StateContext::EndChapter) continue;
        errors.clear();
        Put(state);
        machine->TryTakeReward();
        ASSERT_EQ(errors.size(), 1u) << Short(state);
        // The message says "TakeReward" although the method called is TryTakeReward.
        EXPECT_EQ(errors[0], std::string("[TM] : Incorrect action in Quorlin::Game::TestMachine::State::") +
                                 Short(state) + " method = TakeReward");
        EXPECT_EQ(Current(), Short(state));
    }
    EXPECT_TRUE(targets->presses.empty());
}

TEST_F(TestMachineTest, AnInactiveMachineIgnoresEveryReportWithoutALog) {
    // Logging is switched on so that the empty infos at the end mean silence and not just a
    // disabled log.
    machine->NeedLog(true);
    // Sends every kind of report, plus StopTransition, which has no Report value. The trigger 1 is
    // used only by Tutorial.
    auto everything = [this] {
        for (auto report : {Report::OpenWindowQuest, Report::TryBuyQuest, Report::SelectSkin, Report::Dialog,
                            Report::Tutorial, Report::EndChapter, Report::TryTakeReward, Report::CompletedTM,
                            Report::DownloadBundles, Report::DownloadBundlesCompleted})
            Send(*machine, report, 1);
        machine->StopTransition();
    };
    everything();  // never started
    // A new machine rests in WindowQuestClose, and the ignored reports have not moved it.
    EXPECT_EQ(Current(), "WindowQuestCloseState");
    machine->Activate();
    machine->Deactivate();
    // Drops what starting and stopping may have logged, so only the ignored reports count.
    infos.clear();
    everything();  // stopped
    // Longer than the one-second delay, so a press scheduled by mistake would show up.
    Seconds(1.5f);
    EXPECT_EQ(Current(), "StopTransitionState");
    EXPECT_TRUE(targets->presses.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(infos.empty());
}

TEST_F(TestMachineTest, NoQuestLeftStopsTheMachineWithItsMessageAndTheNextMainScreenStartsAgain) {
    Put(StateContext::WindowQuestOpen);
    // Running out of quests is logged as an error, yet the machine stays active. That is why the
    // next OpenWindowQuest is obeyed, whereas after Deactivate it would be ignored.
    machine->CompletedTM();
    EXPECT_EQ(Current(), "StopTransitionState");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[TM] : There are no available quests and you can stopped");
    EXPECT_TRUE(machine->IsActive());
    machine->OpenWindowQuest();
    EXPECT_EQ(Current(), "WindowQuestOpenState");
    EXPECT_EQ(targets->presses, Presses{"quest button"});
}

TEST_F(TestMachineTest, StartPressesAtOnceAndARestartGoesThroughTheStopAndTheClosedWindow) {
    machine->NeedLog(true);
    machine = Context::Create(targets);  // the constructor's own move, logged
    machine->NeedLog(true);
    machine->Activate();
    machine->OpenWindowQuest();
    EXPECT_EQ(targets->presses, Presses{"quest button"});
    machine->Deactivate();
    EXPECT_FALSE(machine->IsActive());
    // Removes the lines of the first start and of the stop, leaving only the restart to compare.
    infos.clear();
    machine->Activate();
    machine->OpenWindowQuest();
    EXPECT_EQ(targets->presses, (Presses{"quest button", "quest button"}));
    EXPECT_EQ(Current(), "WindowQuestOpenState");
    // One report makes two moves: out of the stop into the closed window, then on to the open one.
    // Both lines name OpenWindowQuest, and the press still comes at once.
    EXPECT_EQ(infos, (std::vector<std::string>{
                         "[TM] : StopTransitionState TransitionTo (Method = OpenWindowQuest) WindowQuestCloseState",
                         "[TM] : WindowQuestCloseState TransitionTo (Method = OpenWindowQuest) WindowQuestOpenState",
                     }));
}

TEST_F(TestMachineTest, TheQuestRowsLogWhenAskedAndTheMachineKeepsTheStartedQuest) {
    machine->NeedLog(true);
    Put(StateContext::WindowQuestOpen);
    // Put may log a move of its own, which is not part of what is compared.
    infos.clear();
    machine->TryBuyQuest();
    EXPECT_EQ(machine->CurrentQuestId(), 7);
    EXPECT_EQ(infos, (std::vector<std::string>{
                         "[TM] : WindowQuestOpenState TransitionTo (Method = TryBuyQuest) QuestBoughtState",
                         "[TM] : Start QuestId = 7",
                     }));
}

TEST_F(TestMachineTest, AQuestListWithOnlyItsRowTemplatePressesNothingAndTheMachineWaits) {
    // The quest window's rows as our tree holds them; the first child is the hidden template.
    auto layer = Node::Create("Windows", root);
    // The manager is not used by name again; the local keeps it alive until the test ends.
    auto windows = Core::MakeShared<GameWindowManager>(layer, Node::Create("PendingWindows", root));
    auto list = Node::Create("QuestWindow", layer);
    // Each pass creates a child of the node made before it, so list ends up at "quests", seven
    // levels under the layer's child chain counted from "QuestWindow".
    for (const char* part : {"WindowDummy", "content", "mainContent", "questsScroll", "mask", "quests"})
        list = Node::Create(part, list);
    Node::Create("item", list)->SetActive(false);
    ASSERT_EQ(SceneTargets::QuestList(), list);

    // Created without targets, so this machine looks up its buttons in the scene and not in the
    // recorder.
    machine = Context::Create();
    Put(StateContext::WindowQuestOpen);
    machine->TryBuyQuest();
    // The machine moves on even though there was no row to press. The quest id stays 0, the value
    // it has when nothing was started.
    EXPECT_EQ(Current(), "QuestBoughtState");
    EXPECT_EQ(machine->CurrentQuestId(), 0);
    // A second child that is not a quest row presses nothing either.
    Node::Create("spacer", list);
    Put(StateContext::WindowQuestOpen);
    machine->TryBuyQuest();
    EXPECT_EQ(machine->CurrentQuestId(), 0);
    // Without the window nothing is found: a path part is never skipped.
    list->Parent()->Parent()->Parent()->Parent()->Parent()->Parent()->Destroy();
    // Six Parent() calls lead from "quests" up to "QuestWindow", so the whole window is destroyed.
    // The step lets that take effect before the lookup.
    Stage::World::Instance().Step(0.1f);
    EXPECT_FALSE(SceneTargets::QuestList());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TestMachineTest, TheCurtainAndTheRewardOverlayAreFoundByTheirNamesAndFoundAnewOnceDestroyed) {
    int nexts = 0;
    // Builds a curtain under the same names each time, with every button counting into nexts, so a
    // second call imitates a HUD that was made again.
    auto makeCurtain = [&] {
        auto curtain = Node::Create("Curtain", root);
        auto next = Node::Create("BtnNext", curtain);
        next->SetActive(false);  // hidden between conversations, still pressed by the machine
        auto button = next->AddComponent<Stage::Button>();
        button->OnClick.Add(button.Get(), [&] { ++nexts; });
        return curtain;
    };
    auto curtain = makeCurtain();
    machine = Context::Create();
    Put(StateContext::Dialog);
    machine->Dialog();
    EXPECT_EQ(nexts, 1);
    // The HUD made again (a soft restart): the destroyed button is not pressed, the new one is.
    curtain->Destroy();
    // The old curtain has to be gone before one with the same name is created, or the lookup could
    // meet both.
    Stage::World::Instance().Step(0.1f);
    makeCurtain();
    // Same machine, still in Dialog, which accepts a repeated Dialog report. A count of 2 shows
    // that it did not hold on to the button it pressed first.
    machine->Dialog();
    EXPECT_EQ(nexts, 2);

    SceneTargets scene;
    EXPECT_FALSE(scene.FindRewardOverlayHider());
    auto overlay = Node::Create("RewardOverlay", root);
    EXPECT_FALSE(scene.FindRewardOverlayHider()) << "no child yet";
    auto hider = Node::Create("WindowsHider", overlay)->AddComponent<WindowsHider>();
    // A second child, to show that the hider is still the one returned when the overlay has other
    // children.
    Node::Create("band", overlay);
    EXPECT_EQ(scene.FindRewardOverlayHider(), hider);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TestMachineTest, TheStartedQuestIsKeptAndLoggedBeforeItsRowIsPressed) {
    // The quest window reports a quest that waits for its bundles inside the row's click.
    machine->NeedLog(true);
    // An older id is set first, so the 7 seen inside the press can only come from the row being
    // started.
    machine->SetCurrentQuest(3);
    int seenInPress = 0;
    // Reports back in the middle of TryBuyQuest. DownloadBundles is accepted because the machine
    // is already in QuestBought when the row is pressed, and the outer call must not overwrite the
    // new state when it resumes.
    targets->onRowPress = [&] {
        seenInPress = machine->CurrentQuestId();
        machine->DownloadBundles();
    };
    Put(StateContext::WindowQuestOpen);
    infos.clear();
    machine->TryBuyQuest();
    EXPECT_EQ(seenInPress, 7);
    EXPECT_EQ(Current(), "DownloadBundlesState");
    EXPECT_EQ(infos, (std::vector<std::string>{
                         "[TM] : WindowQuestOpenState TransitionTo (Method = TryBuyQuest) QuestBoughtState",
                         "[TM] : Start QuestId = 7",
                         "[TM] : QuestBoughtState TransitionTo (Method = DownloadBundles) DownloadBundlesState",
                     }));
}

TEST_F(TestMachineTest, AStopLeavesAScheduledPressToFireOnceAndDisposeKillsThePendingOnes) {
    Put(StateContext::Dialog);
    machine->OpenWindowQuest();
    // Deactivate blocks new reports but does not cancel a press that is already scheduled, so the
    // quest button still comes once.
    machine->Deactivate();
    Seconds(1.5f);
    EXPECT_EQ(targets->presses, Presses{"quest button"}) << "scheduled before the stop";

    targets->presses.clear();
    Put(StateContext::TakeReward);
    // Leaves a quest button press due in a second. The Tutorial report that follows adds two more,
    // "selection" soon and "selection end" later.
    machine->OpenWindowQuest();
    Put(StateContext::SelectSkin);
    machine->Tutorial(12);
    // Enough for "selection" but too early for the other two, so Dispose has two pending presses
    // to cancel.
    Seconds(0.25f);
    EXPECT_EQ(targets->presses, Presses{"selection"});
    machine->Dispose();
    Seconds(1.5f);
    EXPECT_EQ(targets->presses, Presses{"selection"}) << "neither the quest button nor the selection end";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The widget ----------------------------------------------------------------------------------

class TestMachineWidgetTest : public TestMachineTest {
protected:
    // Opens the widget before returning it, so a caller can ask for Blocker() straight away.
    Core::Ref<TestMachineQuestWidget> MakeWidget() {
        auto node = Node::Create("TestMachineQuestWidget_hud", root);
        node->AddComponent<Stage::RectTransform>();
        auto widget = node->AddComponent<TestMachineQuestWidget>();
        widget->Open({});
        return widget;
    }
};

TEST_F(TestMachineWidgetTest, StartStopsOnATapOfTheBlockerAndStartsAgainThroughTheStop) {
    auto widget = MakeWidget();
    auto blocker = widget->Blocker();
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->Name(), "BlockerClickToStop->TM");
    EXPECT_EQ(blocker->SiblingIndex(), 0);
    EXPECT_FALSE(blocker->ActiveSelf());

    // Places the fixture's machine before the start, so the widget uses it and its presses reach
    // the recorder.
    Core::TestMachineQuestWidget::SetContext(machine);  // the machine the widget finds in place
    widget->OnStartButton();
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(machine->IsActive());
    EXPECT_EQ(targets->presses, Presses{"quest button"});
    // The hit test and the tap use the same point, so the tap that stops the run is known to land
    // on the blocker.
    EXPECT_EQ(HitAt({300, -500}), "BlockerClickToStop->TM") << "the blocker covers the game";

    Tap({300, -500});
    EXPECT_FALSE(widget->IsRunning());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FALSE(machine->IsActive());
    EXPECT_EQ(Current(), "StopTransitionState");
    EXPECT_EQ(TestMachineQuestWidget::Machine(), machine) << "a stopped machine stays";

    widget->OnStartButton();
    EXPECT_EQ(Current(), "WindowQuestOpenState");
    EXPECT_EQ(targets->presses, (Presses{"quest button", "quest button"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TestMachineWidgetTest, ClosingTheWidgetStopsAndDropsTheMachineAndRemovesTheBlocker) {
    auto widget = MakeWidget();
    Core::TestMachineQuestWidget::SetContext(machine);
    widget->OnStartButton();
    // A press due a second later dies with the machine.
    Put(StateContext::QuestBought);
    machine->OpenWindowQuest();
    // Fetched while the widget still exists; after the destroy, the ref itself tells whether the
    // node is gone.
    auto blocker = widget->Blocker();
    widget->GetNode().Destroy();
    Stage::World::Instance().Step(0.1f);
    EXPECT_FALSE(blocker);
    EXPECT_FALSE(Core::TestMachineQuestWidget::Context());
    // The fixture's own shared pointer keeps the object alive, so it can still be asked after the
    // widget has dropped it.
    EXPECT_FALSE(machine->IsActive());
    EXPECT_FALSE(machine->CurrentState()) << "its states are gone";
    Seconds(1.5f);
    // Only the press from the start remains; the one that was pending never arrives.
    EXPECT_EQ(targets->presses, Presses{"quest button"});

    // A later widget makes a fresh machine of its own, closed.
    auto again = MakeWidget();
    again->OnStartButton();
    auto fresh = TestMachineQuestWidget::Machine();
    ASSERT_TRUE(fresh);
    // The old machine is still held by the fixture, so the new one cannot have reused its address
    // and the comparison is meaningful.
    EXPECT_NE(fresh, machine);
    EXPECT_EQ(std::string(fresh->CurrentState()->Name()), "WindowQuestOpenState");
    EXPECT_TRUE(errors.empty());
}

}  // namespace

}  // namespace Quorlin::Game::TestMachine
