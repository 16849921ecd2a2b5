#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "library/records/story/DialogLibItem.h"
#include "location/story/GameDialogueManager.h"
#include "location/story/StoryFixture.h"
#include "net/analytics/GameAnalyticsController.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "support/RecordingAnalytics.h"

namespace Quorlin::Game {

STAGE_REGISTER(TestDialogueViewer);

namespace {

using Testing::RecordingAnalytics;

Core::Shared<DialogLibItem> Dialog(int id, const std::string& type, int phrases) {
    auto dialog = Core::MakeShared<DialogLibItem>();
    dialog->id = id;
    dialog->name = "Dialog" + std::to_string(id);
    dialog->type = type;
    for (int i = 0; i < phrases; ++i) dialog->phrases.push_back({std::vector<std::string>{"line"}, 1, "idle"});
    return dialog;
}

class DialogueManagerTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Warning) warnings.emplace_back(message);
            if (type == Core::LogType::Exception || type == Core::LogType::Error) errors.emplace_back(message);
        });
        GameAnalyticsController::InitializeServices({analytics});
        common = Stage::Node::Create("CommonDialogue")->AddComponent<TestDialogueViewer>();
        sms = Stage::Node::Create("SMSDialogue")->AddComponent<TestDialogueViewer>();
        manager = GameDialogueManager::Create();
        manager->Load(Core::Ref<DialogueController>(common), Core::Ref<DialogueController>(sms));
        manager->OnDialoguesComplete.Add(manager.Get(), [this] { ++allDone; });
    }
    void TearDown() override {
        manager->Dispose();
        manager = {};
        GameAnalyticsController::Reset();
        HubTest::TearDown();
    }
    /// Asks for the dialogue and writes down when its requester hears of its end.
    void Show(const Core::Shared<DialogLibItem>& dialog, bool needClose) {
        manager->ShowDialogue(dialog, needClose,
                              Core::Callback<void()>::Unowned([this, id = dialog->id] { ended.push_back(id); }));
    }
    /// Taps through every phrase of the dialogue on the viewer, then once more to end it.
    void TapThrough(TestDialogueViewer& viewer, int phrases) {
        Frames(1, 0.1f);  // the first phrase comes 0.05 s after the show
        for (int i = 0; i < phrases; ++i) viewer.Tap();
    }

    Core::Shared<RecordingAnalytics> analytics = Core::MakeShared<RecordingAnalytics>(1);
    Core::Shared<GameDialogueManager> manager;
    Core::Ref<TestDialogueViewer> common;
    Core::Ref<TestDialogueViewer> sms;
    std::vector<int> ended;
    std::vector<std::string> warnings;
    int allDone = 0;
};

TEST_F(DialogueManagerTest, RequestsWaitTheirTurnAndEachRequesterHearsOnce) {
    Show(Dialog(12, "common", 2), true);
    Show(Dialog(13, "sms", 1), true);
    Show(Dialog(14, "remote", 1), true);
    EXPECT_EQ(manager->PendingCount(), 2u);
    // The same dialogue again, showing or waiting, is refused at once; so is none.
    Show(Dialog(12, "common", 2), true);
    Show(Dialog(13, "sms", 1), true);
    manager->ShowDialogue({}, true, Core::Callback<void()>::Unowned([this] { ended.push_back(0); }));
    EXPECT_EQ(ended, (std::vector<int>{12, 13, 0}));
    EXPECT_EQ(manager->PendingCount(), 2u);
    ended.clear();

    TapThrough(*common, 3);
    EXPECT_EQ(ended, std::vector<int>{}) << "the viewer closes first";
    Frames(4, 0.1f);
    EXPECT_EQ(ended, std::vector<int>{12});
    EXPECT_TRUE(manager->HasActiveDialogue()) << "the sms one follows";
    TapThrough(*sms, 2);
    Frames(4, 0.1f);
    TapThrough(*common, 2);
    Frames(4, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(allDone, 1);
    EXPECT_FALSE(manager->HasActiveDialogue());

    auto starts = analytics->Named("START_CUTSCENE_META");
    auto finishes = analytics->Named("FINISH_CUTSCENE_META");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(finishes.size(), 3u);
    EXPECT_EQ(starts[1].Int("scene_id"), 13);
    EXPECT_EQ(starts[1].Text("timeline_name"), "Dialog13");
    EXPECT_EQ(finishes[0].Text("status"), "complete");
    EXPECT_EQ(finishes[2].Int("scene_id"), 14);
}

TEST_F(DialogueManagerTest, LateTapsAndTheSkipsDelayedEndReachNoOtherDialogue) {
    // Dialogue 20 keeps the viewer open; the requester asks for 21 from inside its end.
    manager->ShowDialogue(Dialog(20, "common", 1), false, Core::Callback<void()>::Unowned([this] {
                              ended.push_back(20);
                              Show(Dialog(21, "common", 3), true);
                          }));
    Frames(1, 0.1f);
    common->Skip();  // the skip's end comes 1 s later
    common->Tap();
    common->Tap();  // ends 20 as not skipped
    EXPECT_EQ(ended, std::vector<int>{20});
    EXPECT_EQ(common->shows, 1) << "21 goes on in the open viewer";
    EXPECT_TRUE(common->IsRunning());
    Frames(15, 0.1f);  // the skip of 20 falls due
    EXPECT_TRUE(common->IsRunning()) << "the skip of 20 must not end 21";
    EXPECT_EQ(ended, std::vector<int>{20});

    for (int i = 0; i < 4; ++i) common->Tap();  // three phrases and the end: the hide starts
    for (int i = 0; i < 5; ++i) common->Tap();  // taps while it hides
    Frames(6, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{20, 21}));
    auto finishes = analytics->Named("FINISH_CUTSCENE_META");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0].Text("status"), "complete");
    EXPECT_EQ(allDone, 1);
}

TEST_F(DialogueManagerTest, ASkipEndsTheDialogueOneSecondLaterAsSkipped) {
    Show(Dialog(30, "common", 5), true);
    Frames(1, 0.1f);
    common->SkipBySkipper();
    Frames(9, 0.1f);
    EXPECT_TRUE(ended.empty());
    Frames(6, 0.1f);
    EXPECT_EQ(ended, std::vector<int>{30});
    auto finishes = analytics->Named("FINISH_CUTSCENE_META");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Text("status"), "skipped");
    EXPECT_EQ(finishes[0].Int("tap_count"), 0);
    EXPECT_EQ(finishes[0].Int("scene_first_tap"), 0);
}

TEST_F(DialogueManagerTest, ADialogueOfAnUnknownTypeIsPassedOverWithAWarning) {
    Show(Dialog(40, "letter", 1), true);
    Show(Dialog(41, "common", 1), true);
    EXPECT_EQ(ended, std::vector<int>{40});
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("40"), std::string::npos);
    EXPECT_TRUE(manager->HasActiveDialogue()) << "the next one shows";
    TapThrough(*common, 2);
    Frames(4, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{40, 41}));
    EXPECT_TRUE(errors.empty());
}

// A requester that stops withdraws its dialogue: a waiting one leaves the queue, the one on screen
// closes at once. Each requester still hears of the end once, so that nothing waits on it for good.
TEST_F(DialogueManagerTest, AWithdrawnDialogueEndsAtOnceAndTheNextOneShows) {
    Show(Dialog(50, "common", 3), false);  // would keep the viewer open at its end
    Show(Dialog(51, "sms", 1), true);
    Show(Dialog(52, "common", 1), true);
    manager->WithdrawDialogue(51);
    EXPECT_EQ(ended, std::vector<int>{51});
    EXPECT_EQ(manager->PendingCount(), 1u);
    EXPECT_FALSE(sms->IsRunning());

    manager->WithdrawDialogue(50);  // before its first phrase is due
    EXPECT_EQ(ended, (std::vector<int>{51, 50}));
    EXPECT_TRUE(common->IsRunning()) << "52 follows";
    EXPECT_EQ(common->shows, 2) << "in a viewer shown afresh, not in one taken for still open";
    manager->WithdrawDialogue(50);
    manager->WithdrawDialogue(99);
    EXPECT_EQ(ended, (std::vector<int>{51, 50}));

    TapThrough(*common, 1);
    Frames(4, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{51, 50, 52}));
    EXPECT_FALSE(manager->HasActiveDialogue());
    EXPECT_EQ(allDone, 1);
    EXPECT_EQ(analytics->Named("FINISH_CUTSCENE_META").size(), 1u) << "a withdrawn dialogue did not finish";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Quorlin::Game
