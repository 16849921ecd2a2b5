/*
 * Runs the tutorial runner headless over step records written in code, and checks which step
 * plays, what it locks and dims, and what is left after it ends. A fixture builds a canvas, the
 * tutorial's layers and a player, then swaps in its own trigger factory and target maker, so a
 * test decides when a step may start and when its target acts or vanishes. A test makes the runner
 * with its steps, offers a trigger, lets frames pass and injects finger presses. Time moves in
 * whole frames, so the waits are chosen against the lengths of the fade, the arrow and the
 * time-out. The runner has to be disposed before the content and the trigger factory are taken
 * away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "framework/app/AppContent.h"
#include "framework/log/SkipperWidget.h"
#include "framework/log/Syslog.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/RecordPorts.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/TutorialController.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "support/CountingTestMachine.h"
#include "tutorial/FreshTapDetector.h"
#include "tutorial/TutorialController.h"
#include "tutorial/objects/TutorialObjectController.h"
#include "tutorial/tools/TutorialArrow.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "tutorial/tools/TutorialBubble.h"
#include "tutorial/triggers/TutorialTriggerControllers.h"
#include "ui/ContentTemplates.h"
#include "ui/fitting/RootCanvasController.h"

namespace Quorlin::Game::Testing {

namespace {

using Runner = Tutorial::TutorialController;

/// The step-finished trigger as the game makes it; every other trigger allows its record while
/// the record's parameter is in `allowed`.
class Triggers : public ITutorialTriggerFactory {
public:
    // Looks its parameter up in the shared set at the moment it is asked, so a test can allow a
    // record after the runner has been given its steps. StartChain relies on this: it inserts
    // "chain" after Start has returned.
    class Switch : public TutorialTriggerController {
    public:
        Switch(std::shared_ptr<std::set<std::string>> allowed) : _allowed(std::move(allowed)) {}
        void Init(const std::string& params) override { _params = params; }
        bool TestActivationAllowed() override { return _allowed->count(_params) > 0; }

    private:
        std::shared_ptr<std::set<std::string>> _allowed;
        std::string _params;
    };

    // The step-finished trigger comes from the game's own factory, so the links of a chain such as
    // 10 -> 11 are tested for real; a switch in its place would need the test to allow every link
    // by hand.
    Core::Shared<ITutorialTriggerController> CreateController(const TutorialStepLibItem::Trigger& trigger) override {
        if (trigger.Type() == TutorialTrigger::TutorialStepFinished)
            return TutorialTriggerControllerFactory::Create(trigger);
        auto controller = Core::MakeShared<Switch>(allowed);
        controller->Init(trigger.params);
        return controller;
    }

    // Shared with each Switch made here, which is why an insert also reaches controllers that
    // exist already.
    std::shared_ptr<std::set<std::string>> allowed = std::make_shared<std::set<std::string>>();
};

/// A target that counts what is done to it: it points one arrow at `at`, and the test says when
/// its action is done or when it has gone.
class CountingTarget : public TutorialActionObjectController {
public:
    explicit CountingTarget(Core::Ref<Stage::Node> at) : _at(std::move(at)) {}

    /// One hole over `at`, kept as it was given.
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override {
        // Worked out anew on each call, so the last entry tells where the target stood when the
        // runner last asked for a hole. The turning test compares that entry with the present
        // place.
        holes.push_back(TutorialHiderHole::FromGuiObjectRect(_at, "app/mask_rect", false, 0).CanvasRect);
        return {{holes.back(), "app/mask_rect", false}};
    }
    std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() override { return {}; }
    bool NeedsNonGuiAreaForAction() const override { return false; }
    // Counts first and then runs the base class's abort, so the real clean-up still takes place
    // and the count stands even while that clean-up calls out.
    void Abort() override {
        ++aborts;
        TutorialActionObjectController::Abort();
    }
    void Dispose() override {
        ++disposes;
        TutorialActionObjectController::Dispose();
    }
    void Done() { DispatchActionDone(); }
    void Gone() { DispatchUnavailable("gone"); }

    std::vector<TutorialHiderHole::Rect> holes;
    bool missingAtLoad = false;
    bool tracking = false;
    int aborts = 0;
    int disposes = 0;

protected:
    bool PerformLoad(const std::string&) override {
        // Reports from inside the load, before the caller has its return value. This is the
        // awkward order that the missing-target test needs: the runner hears of the loss while it
        // is still loading.
        if (missingAtLoad) DispatchUnavailable("not there");
        return !missingAtLoad;
    }
    void PerformShowArrow(Core::Callback<void()> onDone) override {
        // The step goes on through onDone, which the arrow tool receives, so the show lasts as
        // long as the real arrow's arrival. The turning test places a second arrow with the same
        // 45 and 120 and compares the two; change them together.
        TutorialArrowTool::Instance()->AddArrow(_at, 45, 120, std::move(onDone));
    }
    void PerformHideArrow() override {}
    // The flag doubles as a sign of progress: once it is set, the show is over and the step waits
    // for its action.
    void PerformStartActionTracking() override { tracking = true; }
    void PerformStopActionTracking() override { tracking = false; }

private:
    Core::Ref<Stage::Node> _at;
};

// Makes a record that is valid as it stands: it has a trigger, a text to show and dimming, but no
// target and no action mode, so a tap ends it. Step(10, ..., "chain") shows "step 10". Tests that
// need a target or a broken record change the result before handing it to the runner.
Core::Shared<TutorialStepLibItem> Step(int id, TutorialTrigger trigger, std::string params) {
    auto step = Core::MakeShared<TutorialStepLibItem>();
    step->id = id;
    step->trigger.typeId = static_cast<int>(trigger);
    step->trigger.params = std::move(params);
    step->bubble.text = "step " + std::to_string(id);
    step->hiderEnabled = true;
    return step;
}

/// The runner over steps given in code, a started player and the stand-in screen tools.
class TutorialControllerTest : public PlayerTest {
protected:
    static constexpr float Frame = 1.0f / 30;

    void SetUp() override {
        PlayerTest::SetUp();
        StartPlayer();
        // An upright screen, so that the turning test can swap the two sides and tell the new mask
        // from the old one by its size.
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        canvas->AddComponent<RootCanvasController>();
        Stage::Canvas::PrepareFrame();
        Quorlin::Testing::UseContentTemplates();
        content.Cameras.Ui = Stage::Node::Create("UICamera")->AddComponent<Stage::Camera>();
        button = Stage::Node::Create("button", canvas);
        button->AddComponent<Stage::RectTransform>();
        auto layer = Stage::Node::Create("Tutorial", canvas);
        content.Tutorial.ContentLayer = Stage::Node::Create("Content", layer);
        content.Tutorial.ContentLayer->AddComponent<Stage::RectTransform>();
        content.Tutorial.NonGuiInteractionLocker = Stage::Node::Create("TutorialLocker", canvas);
        // Starts switched off, so finding it inactive after a teardown means that the runner did
        // not leave it on.
        content.Tutorial.NonGuiInteractionLocker->SetActive(false);
        content.Tutorial.Hider = Stage::Node::Create("Hider", layer);
        content.Tutorial.Hider->AddComponent<Stage::RectTransform>();
        content.Tutorial.Hider->AddComponent<Stage::RawImage>();
        Core::AppContent::InitSingleton(content);
        // The factory has to be in place before the runner receives its steps, and TearDown takes
        // it out again with nullptr so that it does not reach into the next test.
        RecordPorts::SetTutorialTriggers(triggers);
        // Several tests compare the number of skip handlers with zero, so handlers of an earlier
        // test must not be counted.
        Core::SkipperWidget::Reset();
    }
    void TearDown() override {
        // The reference is empty when a test made no runner, and also after a test disposed of it,
        // since the runner clears itself on Dispose. The check covers both. This goes first
        // because the runner still works on the content that is reset next.
        if (runner) runner->Dispose();
        Core::AppContent::Reset(&content);
        RecordPorts::SetTutorialTriggers(nullptr);
        Core::SkipperWidget::Reset();
        Stage::Input::Reset();
        Quorlin::Testing::ForgetContentTemplates();
        PlayerTest::TearDown();
    }
    // The runner is stored before Init runs, so TearDown can dispose of it even when Init throws.
    // Nothing plays yet; a step starts with an offered trigger.
    void Start(std::vector<Core::Shared<TutorialStepLibItem>> steps) {
        runner = Runner::Create();
        runner->Init(std::move(steps));
    }
    /// The chain 10 -> 11 -> 12, started by trigger 4 while "chain" is allowed.
    void StartChain() {
        // The parameter of a step-finished trigger is the id of the step it follows: "10" starts
        // step 11 and "11" starts step 12. Nothing follows 12, so the chain ends there.
        Start({Step(10, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "chain"),
               Step(11, TutorialTrigger::TutorialStepFinished, "10"),
               Step(12, TutorialTrigger::TutorialStepFinished, "11")});
        triggers->allowed->insert("chain");
    }
    // The false means that the trigger does not wait: offered while a step plays, it is dropped.
    // Tests that want it kept call ActivateTrigger with true themselves.
    void Offer(TutorialTrigger trigger) { runner->ActivateTrigger(trigger, false); }
    /// Long enough for the dimming to fade in and the step to wait for its action.
    void Shown() { Wait(0.25f); }
    /// Once the step is shown, one frame with a finger going down in it.
    void Tap() {
        // A press during the fade would not count, so the tap first waits the fade out.
        Shown();
        Stage::Input::InjectFingerDown(1, {10, 10});
        Frames(1, Frame);
        // The finger is lifted at once; left down, it could be taken for a press on the step that
        // follows.
        Stage::Input::Reset();
    }
    void Wait(float seconds) {
        // Rounds up to whole frames: 0.25 s at 30 frames a second is 7.5, so eight frames run and
        // about 0.27 s pass. Short margins around a limit have to allow for this.
        for (float passed = 0; passed < seconds; passed += Frame) Frames(1, Frame);
    }
    /// Steps 10 (in action mode over a counting target) and 11 after it, offered by trigger 4.
    void StartTargetChain() {
        auto first = Step(10, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "chain");
        // With a target type set, the runner asks the object factory for a controller, and the
        // override in this fixture answers with a CountingTarget whatever the type is.
        first->object.typeId = static_cast<int>(TutorialObject::QuestsButtonOfMainScene);
        first->actionMode = true;
        Start({first, Step(11, TutorialTrigger::TutorialStepFinished, "10")});
        triggers->allowed->insert("chain");
    }
    // Zero stands for "nothing plays", so the steps in these tests need ids other than 0.
    int PlayingId() const { return runner->IsPlaying() ? runner->PlayingStep()->id : 0; }
    // Counts over the whole log, which may hold the same line from earlier; compare with a count
    // taken beforehand instead of expecting a fixed number.
    static int LogCount(const std::string& line) {
        const auto log = Core::Syslog::AppLog();
        int count = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }
    // Asks the player's data and not the runner, so it also works after the runner has been
    // disposed.
    bool Closed(int id) const { return player->Tutorial()->IsStepClosed(id); }

    /// The errors of the run but the arrow's looks: the content's clips are not loaded here.
    std::vector<std::string> RealErrors() const {
        auto real = errors;
        std::erase_if(real, [](const std::string& error) { return error.find("clip 'hud/") != std::string::npos; });
        return real;
    }
    bool Dimmed() const { return content.Tutorial.Hider->ActiveSelf(); }
    // The button is made without a CanvasGroup, so finding one shows that a lock has been put on
    // it.
    bool Locked() const { return button->GetComponent<Stage::CanvasGroup>() != nullptr; }

    Core::AppContent content;
    Core::Ref<Stage::Node> canvas;
    Core::Ref<Stage::Node> button;
    Core::Shared<Triggers> triggers = Core::MakeShared<Triggers>();
    Core::Ref<Runner> runner;
    // The target made last. A test that runs several rounds keeps its own reference, because the
    // next round replaces this one.
    Core::Shared<CountingTarget> target;
    // Captures this and writes to target, so it is declared after the members it uses: members are
    // destroyed in reverse order, and the override goes first.
    TutorialObjectControllerFactory::Override targets{[this](TutorialObject) {
        target = Core::MakeShared<CountingTarget>(button);
        return Core::Shared<TutorialObjectController>(target);
    }};
};

// The whole life of a chain: three taps lead from 10 to 11 to 12 to nothing. The player's data
// stays open until the last step is over, and then holds the first id alone, which is enough to
// keep the chain from starting again.
TEST_F(TutorialControllerTest, AChainPlaysInTurnAndClosesOnlyItsFirstIdOnceTheLastHasHidden) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 10);
    Shown();
    EXPECT_TRUE(runner->IsLockingAllGui()) << "a dimmed step holds the input";
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Dimmed());
    // Shown ran once above and runs again inside Tap, so the press falls in the 17th frame, about
    // 0.57 s after the offer. That is still before the time-out; a tap after it would end the
    // whole chain instead of moving on to step 11.
    Tap();
    EXPECT_EQ(PlayingId(), 11) << "the tap that ended step 10 does not also end step 11";
    EXPECT_FALSE(Closed(10));
    Tap();
    EXPECT_EQ(PlayingId(), 12);
    EXPECT_FALSE(Closed(10));
    Tap();
    EXPECT_EQ(PlayingId(), 0);
    EXPECT_TRUE(Closed(10));
    EXPECT_FALSE(Closed(11));
    EXPECT_FALSE(Closed(12));
    EXPECT_FALSE(runner->IsLockingAllGui()) << "the input is free again";
    EXPECT_FALSE(Locked());
    // The lock goes with the step, but the dimming needs a moment more to fade, so it is checked
    // after a further wait.
    Wait(0.2f);
    EXPECT_FALSE(Dimmed()) << "the dimming has faded out";
    // Analytics count steps and not chains: three starts and three completions, although one id is
    // closed.
    EXPECT_EQ(analytics->Named("START_TUTORIAL").size(), 3u);
    EXPECT_EQ(analytics->Named("COMPLETE_TUTORIAL").size(), 3u);
    EXPECT_EQ(analytics->Named("COMPLETE_TUTORIAL").back().Int("step"), 12);

    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 0) << "a closed chain never plays again";
}

TEST_F(TutorialControllerTest, LevelStartStepsReplayWhileOtherClosedStepsDoNot) {
    Start({Step(1, TutorialTrigger::Match3UsualLevelStarted, "level"),
           Step(2, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "main")});
    triggers->allowed->insert({"level", "main"});
    // Both steps are closed in the player's data before any trigger comes, so the difference in
    // what follows is due to the trigger type alone.
    player->Tutorial()->CloseStep(1);
    player->Tutorial()->CloseStep(2);
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 0);
    Offer(TutorialTrigger::Match3UsualLevelStarted);
    EXPECT_EQ(PlayingId(), 1);
}

// Both records answer the same trigger and both are allowed, so their order in the list decides.
// Step 6 does not follow by itself when 5 ends, since it does not listen for a finished step; it
// needs a second offer.
TEST_F(TutorialControllerTest, TheEarlierRecordWinsAndTheLaterPlaysOnceTheFirstIsClosed) {
    Start({Step(5, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "a"),
           Step(6, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "b")});
    triggers->allowed->insert({"a", "b"});
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 5);
    Tap();
    EXPECT_EQ(PlayingId(), 0);
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 6);
}

TEST_F(TutorialControllerTest, TheMainScreenTriggersInTurnStartAtMostOneStep) {
    Start({Step(7, TutorialTrigger::MainSceneEnteredWithCurrentQuestNotCompletable, "x"),
           Step(8, TutorialTrigger::MainSceneEnteredWithCompletedQuest, "x")});
    triggers->allowed->insert("x");
    // Goes through the trigger numbers as a visit to the main screen may. Both records are allowed
    // by "x", but step 7 is playing when the trigger of step 8 comes, and an offer without waiting
    // is dropped.
    for (int trigger = 4; trigger <= 14; ++trigger) Offer(static_cast<TutorialTrigger>(trigger));
    EXPECT_EQ(PlayingId(), 7);
    Tap();
    EXPECT_EQ(PlayingId(), 0) << "the dropped trigger was not kept for later";
}

TEST_F(TutorialControllerTest, AWaitingTriggerIsOfferedAgainOnceTheChainIsClosed) {
    Start({Step(7, TutorialTrigger::MainSceneEnteredWithCurrentQuestNotCompletable, "x"),
           Step(8, TutorialTrigger::MainSceneEnteredWithCompletedQuest, "x")});
    triggers->allowed->insert("x");
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestNotCompletable);
    // Two triggers ask to wait while step 7 plays. Had the second replaced the first, nothing
    // would play after the tap, because step 7 is closed by then; seeing 8 proves that the first
    // was kept.
    runner->ActivateTrigger(TutorialTrigger::MainSceneEnteredWithCompletedQuest, true);
    runner->ActivateTrigger(TutorialTrigger::MainSceneEnteredWithCurrentQuestNotCompletable, true);
    Tap();
    EXPECT_EQ(PlayingId(), 8) << "only the first waiting trigger is kept";
}

TEST_F(TutorialControllerTest, TheTimeOutFallsHalfASecondAfterTheShowWhenTheControlRecordSaysZero) {
    struct Case {
        int timeout;
        float notYet;
        float past;
    };
    for (const Case& c : {Case{0, 0.4f, 0.2f}, Case{2, 1.9f, 0.2f}}) {
        // Set before the chain starts, so the step that is about to play is timed with this value.
        ControlLibrary::Instance()->Client()->tutorial.timeout = c.timeout;
        StartChain();
        Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
        Shown();
        Wait(c.notYet);
        EXPECT_FALSE(runner->PlayingStepIsOutOfTime()) << c.timeout;
        Wait(c.past);
        EXPECT_TRUE(runner->PlayingStepIsOutOfTime()) << c.timeout;
        // Ends this round's runner in the middle of its step, so that the next round can create
        // its own and begin with empty tutorial data.
        runner->Dispose();
        player->Tutorial()->ClearAllDataForDebug();
    }
    // The library is reached through a shared instance that may outlive this test, so the value
    // goes back to 0.
    ControlLibrary::Instance()->Client()->tutorial.timeout = 0;
}

TEST_F(TutorialControllerTest, AfterTheTimeOutTheNextTapEndsTheWholeChainAndFreesTheInput) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Tap();
    ASSERT_EQ(PlayingId(), 11);
    Shown();
    // Past the half second that applies when the record says zero. Step 11 is used, not 10, to
    // show that the chain is closed under its first id even when a later step ends it.
    Wait(0.6f);
    ASSERT_TRUE(runner->PlayingStepIsOutOfTime());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"S"});
    Tap();
    EXPECT_EQ(PlayingId(), 0) << "no follow-up after a step out of time";
    EXPECT_TRUE(Closed(10)) << "the chain is closed by its first id";
    EXPECT_FALSE(runner->IsLockingAllGui());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    // With the chain closed and the runner idle, another press must start nothing.
    Tap();
    EXPECT_EQ(PlayingId(), 0);
}

TEST_F(TutorialControllerTest, AStepShowsItsGraphicsUntilItWaitsForItsAction) {
    StartChain();
    EXPECT_FALSE(runner->IsShowingStepGfx()) << "idle";
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    ASSERT_EQ(PlayingId(), 10);
    // Graphics count as showing from the offer until the step begins to wait for its action, which
    // is wider than the dimming alone.
    EXPECT_TRUE(runner->IsShowingStepGfx()) << "the dimming fades in: a press now would not count";
    Shown();
    EXPECT_FALSE(runner->IsShowingStepGfx()) << "the step waits for its tap";
    Tap();
    Tap();
    Tap();
    Wait(0.2f);
    EXPECT_EQ(PlayingId(), 0);
    EXPECT_FALSE(runner->IsShowingStepGfx()) << "the chain is over";
}

TEST_F(TutorialControllerTest, TheDeveloperSkipClosesTheChainAndASkipWithoutAStepDoesNothing) {
    StartChain();
    // No step plays yet, so this must leave no trace: the offer below still starts the chain,
    // which it could not if the skip had closed it.
    runner->ForceAbortTutorialPlaying();
    EXPECT_EQ(PlayingId(), 0);
    auto machine = CountingTestMachine::Run();
    CountingTestMachine::Running running;
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Shown();
    EXPECT_EQ(machine->tutorialTriggers, std::vector<int>{4}) << "the test machine hears of the shown step";
    // Skips through the handler that the playing step registered, the way the developer's button
    // does. Unlike a teardown, this closes the chain.
    ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
    EXPECT_EQ(PlayingId(), 0);
    EXPECT_TRUE(Closed(10));
}

TEST_F(TutorialControllerTest, TeardownDuringTheShowLeavesNoLockDimmingBubbleOrHandler) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    // Shorter than the fade, so the runner is disposed while the show is still under way and its
    // callbacks are pending.
    Wait(0.1f);
    ASSERT_EQ(PlayingId(), 10);
    ASSERT_TRUE(runner->IsLockingAllGui()) << "the dimming still fades in";
    ASSERT_TRUE(Locked());
    runner->Dispose();
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(content.Tutorial.NonGuiInteractionLocker->ActiveSelf());
    EXPECT_FALSE(Runner::Instance());
    EXPECT_FALSE(runner) << "the runner let itself go";
    EXPECT_FALSE(TutorialArrowTool::Instance());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    EXPECT_FALSE(Closed(10)) << "a torn-down chain stays open and replays";
    // Lets frames and a press go by after the teardown, so a callback that still points at the old
    // run would show up in errors.
    Tap();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialControllerTest, TeardownWhileAStepWaitsForItsTapDisposesTheStep) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Shown();
    // Takes the step past its time-out, so the teardown meets a step that waits for any tap and
    // not one that is still in its show.
    Wait(0.6f);
    ASSERT_TRUE(runner->PlayingStepIsOutOfTime());
    runner->Dispose();
    EXPECT_FALSE(Locked());
    Tap();
    Tap();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(Closed(10));
}

TEST_F(TutorialControllerTest, TeardownAbortsAndDisposesTheTargetOfAStepThatWaitsForItsAction) {
    // The arrow is up 0.53 s after the offer; the time-out falls half a second later.
    for (const float wait : {0.4f, 1.0f}) {
        SCOPED_TRACE(wait);
        StartTargetChain();
        Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
        // Keeps the target alive beyond the teardown, so its counters can still be read after the
        // runner has let go of it.
        auto counted = target;
        Shown();
        Wait(wait);
        // The two waits lie on either side of the time-out. Counted from the offer, 0.4 s is about
        // 0.67 s and 1.0 s is about 1.27 s, while the limit falls at about 1.03 s.
        ASSERT_EQ(runner->PlayingStepIsOutOfTime(), wait > 0.5f);
        ASSERT_TRUE(counted->tracking);
        ASSERT_EQ(TutorialArrowTool::Instance()->ArrowCount(), 1);
        runner->Dispose();
        EXPECT_FALSE(counted->tracking) << "its action is no longer watched";
        // Abort may be called more than once on the way down, so at least one is asked for;
        // Dispose must come exactly once.
        EXPECT_GE(counted->aborts, 1);
        EXPECT_EQ(counted->disposes, 1) << "the step's locks and subscriptions go with the run";
        EXPECT_FALSE(Locked());
        player->Tutorial()->ClearAllDataForDebug();
    }
    // Leaves time for anything delayed by either round to fire before the errors are read.
    Wait(0.5f);
    EXPECT_TRUE(RealErrors().empty()) << RealErrors().front();
}

TEST_F(TutorialControllerTest, TurnedAtAnyMomentOfItsShowTheStepCutsItsHoleAndPointsWhereTheTargetIsNow) {
    auto rect = button->GetComponent<Stage::RectTransform>();
    // Finds the place of the first living arrow. Without one it returns a point far off the
    // screen, so the comparison below fails clearly instead of matching by chance.
    const auto arrowNow = [this] {
        for (const auto& child : content.Tutorial.ContentLayer->Children())
            if (child && !child->IsDestroyed() && child->GetComponent<TutorialArrow>())
                return child->GetComponent<Stage::RectTransform>()->AnchoredPosition();
        return glm::vec2(-1e6f);
    };
    // While the dimming fades in, while the arrow comes, and once the step waits for its tap.
    for (const float turnAt : {0.1f, 0.3f, 1.0f}) {
        SCOPED_TRACE(turnAt);
        // The previous round left the screen lying, so each round first returns it and the target
        // to the upright layout and lets one frame settle them.
        Stage::ScreenMetrics::SetSize({1080, 1920});
        rect->SetSizeDelta({160, 160});
        rect->SetAnchoredPosition({-400, -800});
        Frames(1, Frame);
        StartTargetChain();
        Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
        auto counted = target;
        Wait(turnAt);
        // The interface lays itself out for the lying screen: the target moves with it.
        rect->SetAnchoredPosition({-700, -380});
        Stage::ScreenMetrics::SetSize({1920, 1080});
        // The runner lays its step out again some time after the size changes; two frames on top
        // make sure that the delay has run out. The waits after it let a show that was interrupted
        // by the turn reach its end.
        Wait(Runner::RELAYOUT_DELAY + 2 * Frame);
        Shown();
        Wait(0.5f);
        ASSERT_TRUE(counted->tracking) << "the show ran to its end";

        // Asks for the hole with the same arguments as CountingTarget does, so the two rectangles
        // agree if the runner asked again after the turn.
        const auto now = TutorialHiderHole::FromGuiObjectRect(button, "app/mask_rect", false, 0).CanvasRect;
        ASSERT_FALSE(counted->holes.empty());
        const auto& cut = counted->holes.back();
        EXPECT_FLOAT_EQ(cut.x, now.x);
        EXPECT_FLOAT_EQ(cut.y, now.y);
        EXPECT_FLOAT_EQ(cut.width, now.width);
        EXPECT_FLOAT_EQ(cut.height, now.height);
        auto mask = content.Tutorial.Hider->GetComponent<Stage::RawImage>()->GetTexture();
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->Width(), 1920) << "the mask is drawn for the lying screen";
        EXPECT_EQ(mask->Height(), 1080);

        // The arrow stands where one placed now would.
        const glm::vec2 placed = arrowNow();
        // Added after the step's arrow has been measured, since arrowNow would otherwise have two
        // to choose from, and removed once its own place has been read.
        auto fresh = TutorialArrowTool::Instance()->AddArrow(button, 45, 120, {});
        const glm::vec2 expected = fresh->GetNode().GetComponent<Stage::RectTransform>()->AnchoredPosition();
        TutorialArrowTool::Instance()->ForceRemoveArrow(fresh);
        EXPECT_NEAR(placed.x, expected.x, 0.01f);
        EXPECT_NEAR(placed.y, expected.y, 0.01f);

        runner->Dispose();
        player->Tutorial()->ClearAllDataForDebug();
    }
    Wait(0.5f);
    EXPECT_TRUE(RealErrors().empty()) << RealErrors().front();
}

TEST_F(TutorialControllerTest, ATargetMissingAtLoadEndsItsStepOnceAndLeavesTheChainOpen) {
    StartTargetChain();
    // Set after the chain has been handed over and still in time, because the target is made when
    // its step starts. The flag has to be set before the controller is returned, as the load
    // follows.
    TutorialObjectControllerFactory::Override missing{[this](TutorialObject) {
        target = Core::MakeShared<CountingTarget>(button);
        target->missingAtLoad = true;
        return Core::Shared<TutorialObjectController>(target);
    }};
    // Taken before the offer, so the check below measures what this one step adds to the log.
    const int aborts = LogCount("step id10: target unavailable, abort");
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 0);
    EXPECT_EQ(LogCount("step id10: target unavailable, abort"), aborts + 1) << "ended once, not from inside its load";
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u) << "no skip handler is left behind";
    EXPECT_EQ(target->disposes, 1);
    EXPECT_FALSE(runner->IsLockingAllGui());
    EXPECT_FALSE(Closed(10)) << "it may play another time";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialControllerTest, ATargetGoneWhileItsStepFinishesNeitherCutsTheHideShortNorTheChain) {
    StartTargetChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    auto counted = target;
    Shown();
    Wait(0.4f);
    ASSERT_TRUE(counted->tracking);
    // The action is done and the step starts to hide. The loss reported next comes in the middle
    // of that hide and must not turn a finished step into an aborted one, which would leave step
    // 11 unplayed.
    counted->Done();
    ASSERT_EQ(PlayingId(), 10) << "still hiding";
    counted->Gone();
    Wait(0.5f);
    EXPECT_EQ(PlayingId(), 11) << "the chain went on";
    Tap();
    EXPECT_TRUE(Closed(10));
}

TEST_F(TutorialControllerTest, ABrokenRecordThrowsAndLeavesTheRunnerIdle) {
    // An empty maker puts the game's own controllers back for this test, since the mistake lies in
    // the real type: the skins panel's target cannot track an action, yet the record asks for
    // action mode.
    TutorialObjectControllerFactory::Override real{TutorialObjectControllerFactory::Maker{}};
    auto step = Step(3, TutorialTrigger::MainSceneEnteredWithCompletedQuest, "x");
    step->object.typeId = static_cast<int>(TutorialObject::SkinsPanelOfAnyScene);
    step->actionMode = true;
    Start({step, Step(4, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "x")});
    triggers->allowed->insert("x");
    try {
        // The exception passes out through ActivateTrigger to the caller. The runner must be idle
        // by then, or step 4 could not start below.
        Offer(TutorialTrigger::MainSceneEnteredWithCompletedQuest);
        ADD_FAILURE() << "a plain target in action mode started";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SkinsPanelOfAnySceneController is not inherits TutorialActionObjectController!");
    }
    EXPECT_FALSE(runner->IsPlaying());
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 4) << "later triggers still start their steps";
}

TEST_F(TutorialControllerTest, BrokenRecordsStopTheStart) {
    struct Case {
        const char* what;
        std::function<void(TutorialStepLibItem&)> breakIt;
        const char* message;
    };
    // Each entry spoils one thing in a record that is otherwise valid, so the message can be tied
    // to that one rule. Action mode alone is enough for the second, because Step sets no target.
    const Case cases[] = {
        {"no trigger", [](auto& s) { s.trigger.typeId = 0; }, "Tutorial step (id3) requires a trigger!"},
        {"action without target", [](auto& s) { s.actionMode = true; },
         "Tutorial step (id3) requires target object or m3-mode for action!"},
        {"nothing to show", [](auto& s) { s.bubble.text.clear(); },
         "Tutorial step (id3) requires message or target object or m3-mode for show!"},
    };
    for (const auto& c : cases) {
        auto step = Step(3, TutorialTrigger::MainSceneEnteredWithCompletedQuest, "x");
        c.breakIt(*step);
        runner = Runner::Create();
        try {
            runner->Init({step});
            ADD_FAILURE() << c.what;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        // A runner whose Init threw is still disposed of before the next case creates another.
        runner->Dispose();
    }
}

// Two orders of press and arming. A press that was there when the detector was armed does not
// count in that frame, which is what keeps one tap from ending two steps in a row.
TEST_F(TutorialControllerTest, AFreshTapIsOneOfALaterFrameThanTheArmingOne) {
    FreshTapDetector detector;
    Stage::Input::InjectFingerDown(1, {0, 0});
    detector.Arm();
    EXPECT_FALSE(detector.Poll()) << "still the frame it was armed in";
    Frames(1, Frame);
    EXPECT_TRUE(detector.Poll()) << "the very next frame with a press";
    Stage::Input::Reset();
    EXPECT_FALSE(detector.Poll()) << "no press, no tap";
    // Here the press comes after the arming and no frame passes between them, yet it counts: what
    // is held back is a press already present at arming, not the frame itself.
    detector.Arm();
    Stage::Input::InjectFingerDown(1, {0, 0});
    EXPECT_TRUE(detector.Poll()) << "armed without a press: the first press counts";
    Stage::Input::Reset();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
