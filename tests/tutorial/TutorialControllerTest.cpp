#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "framework/app/AppContent.h"
#include "framework/log/SkipperWidget.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/RecordPorts.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/TutorialController.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/RectTransform.h"
#include "stage/input/Input.h"
#include "stage/scene/Node.h"
#include "support/CountingTestMachine.h"
#include "tutorial/FreshTapDetector.h"
#include "tutorial/TutorialController.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "tutorial/tools/TutorialBubble.h"
#include "tutorial/triggers/TutorialTriggerControllers.h"

namespace Quorlin::Game::Testing {

namespace {

using Runner = Tutorial::TutorialController;

/// The step-finished trigger as the game makes it; every other trigger allows its record while
/// the record's parameter is in `allowed`.
class Triggers : public ITutorialTriggerFactory {
public:
    class Switch : public TutorialTriggerController {
    public:
        Switch(std::shared_ptr<std::set<std::string>> allowed) : _allowed(std::move(allowed)) {}
        void Init(const std::string& params) override { _params = params; }
        bool TestActivationAllowed() override { return _allowed->count(_params) > 0; }

    private:
        std::shared_ptr<std::set<std::string>> _allowed;
        std::string _params;
    };

    Core::Shared<ITutorialTriggerController> CreateController(const TutorialStepLibItem::Trigger& trigger) override {
        if (trigger.Type() == TutorialTrigger::TutorialStepFinished)
            return TutorialTriggerControllerFactory::Create(trigger);
        auto controller = Core::MakeShared<Switch>(allowed);
        controller->Init(trigger.params);
        return controller;
    }

    std::shared_ptr<std::set<std::string>> allowed = std::make_shared<std::set<std::string>>();
};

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
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        button = Stage::Node::Create("button", canvas);
        auto layer = Stage::Node::Create("Tutorial", canvas);
        content.Tutorial.NonGuiInteractionLocker = Stage::Node::Create("TutorialLocker", canvas);
        content.Tutorial.NonGuiInteractionLocker->SetActive(false);
        content.Tutorial.Hider = Stage::Node::Create("Hider", layer);
        content.Tutorial.Hider->AddComponent<Stage::RectTransform>();
        content.Tutorial.Hider->AddComponent<Stage::RawImage>();
        Core::AppContent::InitSingleton(content);
        RecordPorts::SetTutorialTriggers(triggers);
        Core::SkipperWidget::Reset();
    }
    void TearDown() override {
        if (runner) runner->Dispose();
        Core::AppContent::Reset(&content);
        RecordPorts::SetTutorialTriggers(nullptr);
        Core::SkipperWidget::Reset();
        Stage::Input::Reset();
        PlayerTest::TearDown();
    }
    void Start(std::vector<Core::Shared<TutorialStepLibItem>> steps) {
        runner = Runner::Create();
        runner->Init(std::move(steps));
    }
    /// The chain 10 -> 11 -> 12, started by trigger 4 while "chain" is allowed.
    void StartChain() {
        Start({Step(10, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable, "chain"),
               Step(11, TutorialTrigger::TutorialStepFinished, "10"),
               Step(12, TutorialTrigger::TutorialStepFinished, "11")});
        triggers->allowed->insert("chain");
    }
    void Offer(TutorialTrigger trigger) { runner->ActivateTrigger(trigger, false); }
    /// Long enough for the dimming to fade in and the step to wait for its action.
    void Shown() { Wait(0.25f); }
    /// Once the step is shown, one frame with a finger going down in it.
    void Tap() {
        Shown();
        Stage::Input::InjectFingerDown(1, {10, 10});
        Frames(1, Frame);
        Stage::Input::Reset();
    }
    void Wait(float seconds) {
        for (float passed = 0; passed < seconds; passed += Frame) Frames(1, Frame);
    }
    int PlayingId() const { return runner->IsPlaying() ? runner->PlayingStep()->id : 0; }
    bool Closed(int id) const { return player->Tutorial()->IsStepClosed(id); }

    bool Dimmed() const { return content.Tutorial.Hider->ActiveSelf(); }
    bool Locked() const { return button->GetComponent<Stage::CanvasGroup>() != nullptr; }

    Core::AppContent content;
    Core::Ref<Stage::Node> canvas;
    Core::Ref<Stage::Node> button;
    Core::Shared<Triggers> triggers = Core::MakeShared<Triggers>();
    Core::Ref<Runner> runner;
};

TEST_F(TutorialControllerTest, AChainPlaysInTurnAndClosesOnlyItsFirstIdOnceTheLastHasHidden) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 10);
    Shown();
    EXPECT_TRUE(runner->IsLockingAllGui()) << "a dimmed step holds the input";
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Dimmed());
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
    Wait(0.2f);
    EXPECT_FALSE(Dimmed()) << "the dimming has faded out";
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
    player->Tutorial()->CloseStep(1);
    player->Tutorial()->CloseStep(2);
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    EXPECT_EQ(PlayingId(), 0);
    Offer(TutorialTrigger::Match3UsualLevelStarted);
    EXPECT_EQ(PlayingId(), 1);
}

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
        ControlLibrary::Instance()->Client()->tutorial.timeout = c.timeout;
        StartChain();
        Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
        Shown();
        Wait(c.notYet);
        EXPECT_FALSE(runner->PlayingStepIsOutOfTime()) << c.timeout;
        Wait(c.past);
        EXPECT_TRUE(runner->PlayingStepIsOutOfTime()) << c.timeout;
        runner->Dispose();
        player->Tutorial()->ClearAllDataForDebug();
    }
    ControlLibrary::Instance()->Client()->tutorial.timeout = 0;
}

TEST_F(TutorialControllerTest, AfterTheTimeOutTheNextTapEndsTheWholeChainAndFreesTheInput) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Tap();
    ASSERT_EQ(PlayingId(), 11);
    Shown();
    Wait(0.6f);
    ASSERT_TRUE(runner->PlayingStepIsOutOfTime());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"S"});
    Tap();
    EXPECT_EQ(PlayingId(), 0) << "no follow-up after a step out of time";
    EXPECT_TRUE(Closed(10)) << "the chain is closed by its first id";
    EXPECT_FALSE(runner->IsLockingAllGui());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    Tap();
    EXPECT_EQ(PlayingId(), 0);
}

TEST_F(TutorialControllerTest, TheDeveloperSkipClosesTheChainAndASkipWithoutAStepDoesNothing) {
    StartChain();
    runner->ForceAbortTutorialPlaying();
    EXPECT_EQ(PlayingId(), 0);
    auto machine = CountingTestMachine::Run();
    CountingTestMachine::Running running;
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Shown();
    EXPECT_EQ(machine->tutorialTriggers, std::vector<int>{4}) << "the test machine hears of the shown step";
    ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
    EXPECT_EQ(PlayingId(), 0);
    EXPECT_TRUE(Closed(10));
}

TEST_F(TutorialControllerTest, TeardownDuringTheShowLeavesNoLockDimmingBubbleOrHandler) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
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
    Tap();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialControllerTest, TeardownWhileAStepWaitsForItsTapDisposesTheStep) {
    StartChain();
    Offer(TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable);
    Shown();
    Wait(0.6f);
    ASSERT_TRUE(runner->PlayingStepIsOutOfTime());
    runner->Dispose();
    EXPECT_FALSE(Locked());
    Tap();
    Tap();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(Closed(10));
}

TEST_F(TutorialControllerTest, BrokenRecordsStopTheStart) {
    struct Case {
        const char* what;
        std::function<void(TutorialStepLibItem&)> breakIt;
        const char* message;
    };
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
        runner->Dispose();
    }
}

TEST_F(TutorialControllerTest, AFreshTapIsOneOfALaterFrameThanTheArmingOne) {
    FreshTapDetector detector;
    Stage::Input::InjectFingerDown(1, {0, 0});
    detector.Arm();
    EXPECT_FALSE(detector.Poll()) << "still the frame it was armed in";
    Frames(1, Frame);
    EXPECT_TRUE(detector.Poll()) << "the very next frame with a press";
    Stage::Input::Reset();
    EXPECT_FALSE(detector.Poll()) << "no press, no tap";
    detector.Arm();
    Stage::Input::InjectFingerDown(1, {0, 0});
    EXPECT_TRUE(detector.Poll()) << "armed without a press: the first press counts";
    Stage::Input::Reset();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
