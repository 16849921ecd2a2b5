#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/process/Process.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/records/RecordPorts.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/rewards/Drops.h"
#include "location/dressing/WardrobeScreen.h"
#include "location/story/GameDialogueManager.h"
#include "location/story/QuestJumpPort.h"
#include "location/story/QuestsCutscenesController.h"
#include "location/story/StoryFixture.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "player/PlayerPorts.h"
#include "player/controllers/QuestController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/QuestData.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

using Save::QuestState;

// One chapter, one range: quest 1 (before: a missing cutscene), then 2, then 3. Quest 2 talks
// before it starts; quest 3 changes decor 7. Quests 1 and 2 share bundle 40, quest 3 has bundle
// 41 of its own.
constexpr const char* kCutscenesStory = R"({
  "control": {"client": {"lastChapter": 1, "locationsEnabled": true}},
  "locale": {},
  "bundle": [
    {"id": 40, "title": "quest-a", "file": {"version": 1, "crc": "1a2b3c4d", "binary": "android/quest-a-1", "size": 10}},
    {"id": 41, "title": "quest-b", "file": {"version": 1, "crc": "1a2b3c4d", "binary": "android/quest-b-1", "size": 10}},
    {"id": 42, "title": "skins", "file": {"version": 1, "crc": "1a2b3c4d", "binary": "android/skins-1", "size": 10}}],
  "questChapter": [{"id": 1, "title": "chapter", "quest": [1], "priority": 1, "npc": 1}],
  "questRange": [{"id": 1, "type": "decorating",
                  "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}, {"questId": 3, "requirements": [2]}]}],
  "quest": [
    {"id": 1, "bundle": 40, "before": [{"type": "cutscene"}]},
    {"id": 2, "bundle": 40, "before": [{"type": "dialog", "stepDialog": {"dialog": 12, "closeDialog": true}}]},
    {"id": 3, "bundle": 41, "decor": 7}],
  "decor": [{"id": 7, "scenePath": "Rooms/Room/Sofa"}],
  "decorSkins": [{"id": 1071, "decorId": 7, "systemId": "Var_1", "bundleId": 42, "defaultDecor": true},
                 {"id": 1072, "decorId": 7, "systemId": "Var_2", "bundleId": 42}],
  "npc": [{"id": 1, "title": "Mira"}],
  "dialog": [{"id": 12, "name": "Talk", "type": "common", "members": [{"npc": 1, "side": "leftFirst"}],
              "phrases": [{"text": ["Hello"], "npc": 1}]}]
})";

class NoGrants : public IRecordPlayerPort {
public:
    bool HasDecorSkin(const std::string&, const std::string&) override { return false; }
    std::optional<std::vector<std::string>> SavedDecorSkins(const std::string&) override { return {}; }
    bool HasNpcSkin(int, int) override { return false; }
    int CurrentLevelOrder() override { return 1; }
    void ApplyRealDrops(const Drops&, bool, bool) override {}
    void ApplyFakeDrops(const Drops&) override {}
};

class QuestsCutscenesTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Exception || type == Core::LogType::Error) errors.emplace_back(message);
        });
        bundles = std::make_unique<Testing::WebBundleStage>();
        ASSERT_EQ(bundles->initError, "");
        assets = GameAssetsController::Create();
        std::string error;
        auto data = LibrariesData::FromJson(kCutscenesStory, &error);
        ASSERT_TRUE(data) << error;
        ASSERT_TRUE(library->SetData(data, false, "", LibrarySource::Embed, true));
        RecordPorts::SetPlayer(Core::MakeShared<NoGrants>());
        document->quests = Core::MakeShared<Save::QuestData>();
        document->quests->currentChapterOrder = 0;
        quests = Core::MakeShared<QuestController>();
        quests->ReloadData(document);
        quests->Init();

        viewer = Stage::Node::Create("CommonDialogue")->AddComponent<TestDialogueViewer>();
        dialogues = GameDialogueManager::Create();
        dialogues->Load(Core::Ref<DialogueController>(viewer), Core::Ref<DialogueController>(viewer));
        cutscenes = QuestsCutscenesController::Create();
        QuestsCutscenesController::InternetAlert = [this](Core::Callback<void()> onClosed) {
            alerts.push_back(std::move(onClosed));
        };
        cutscenes->OnShowCutscenesStarted.Add(cutscenes.Get(), [this](QuestState state) {
            log.push_back("started " + std::to_string(static_cast<int>(state)));
        });
        cutscenes->OnShowAllCutscenesDone.Add(cutscenes.Get(), [this] { log.push_back("all done"); });
        Run(cutscenes->CreateInitProcess(quests));
    }
    void TearDown() override {
        cutscenes->Dispose();
        cutscenes = {};
        QuestsCutscenesController::InternetAlert = {};
        dialogues->Dispose();
        dialogues = {};
        quests->Dispose();
        PlayerPorts::Reset();
        RecordPorts::SetPlayer({});
        Stage::Assets::WaitIdle();
        assets->CleanUp();
        assets = {};
        bundles.reset();
        HubTest::TearDown();
    }
    /// Runs a process to its end, answering the bundle downloads it starts.
    void Run(const Core::Shared<Core::Process>& process) {
        bool done = false;
        process->Execute(Core::Callback<void()>::Unowned([&done] { done = true; }));
        Deliver();
        ASSERT_TRUE(done);
    }
    void Deliver() {
        for (int i = 0; i < 10; ++i) {
            bundles->platform->SucceedAll();
            Stage::Assets::WaitIdle();
            Frames(2, 0.016f);
        }
    }
    /// The web load fails for good: the asset layer tries a second time before it gives up.
    void FailDownload() {
        for (int i = 0; i < 4 && !bundles->platform->pending.empty(); ++i) {
            bundles->platform->Fail();
            Stage::Assets::WaitIdle();
            Frames(1, 0.016f);
        }
    }
    QuestState State(int id) const {
        auto pair = quests->FindQuest(id);
        return pair.QuestDataItem ? pair.QuestDataItem->state : QuestState::Before;
    }
    static Core::Shared<QuestLibItem> Quest(int id) { return QuestLibrary::Instance()->GetItem(id); }
    /// Quest 1 played through to its completion, which makes quests 2 and 3 current.
    void FinishFirst() {
        cutscenes->Activate();
        cutscenes->RestorePreviousSessionCutscenes();
        Deliver();
        ASSERT_EQ(State(1), QuestState::During);
        quests->SetQuestState(*Quest(1), QuestState::After);
        Deliver();
        ASSERT_TRUE(quests->IsQuestComplete(1));
    }
    /// Quest 2's dialogue tapped through and the quest completed: quest 3 becomes current.
    void FinishSecond() {
        Frames(1, 0.1f);
        viewer->Tap();
        viewer->Tap();
        Frames(5, 0.1f);
        ASSERT_EQ(State(2), QuestState::During);
        quests->SetQuestState(*Quest(2), QuestState::After);
        Deliver();
        ASSERT_TRUE(quests->IsQuestComplete(2));
        log.clear();
    }

    std::unique_ptr<Testing::WebBundleStage> bundles;
    Core::Shared<GameAssetsController> assets;
    Core::Shared<GameLibraryController> library = Core::MakeShared<GameLibraryController>();
    Core::Shared<Save::PlayerData> document = Core::MakeShared<Save::PlayerData>();
    Core::Shared<QuestController> quests;
    Core::Ref<TestDialogueViewer> viewer;
    Core::Shared<GameDialogueManager> dialogues;
    Core::Shared<QuestsCutscenesController> cutscenes;
    std::vector<Core::Callback<void()>> alerts;
    std::vector<std::string> log;
    std::vector<std::string> errors;
};

TEST_F(QuestsCutscenesTest, ABeforeChainThatEndsAtOnceLeavesNothingShowing) {
    // Quest 1's only step is a cutscene that its bundle does not hold: the chain ends at once.
    cutscenes->Activate();
    cutscenes->RestorePreviousSessionCutscenes();
    Deliver();
    EXPECT_EQ(State(1), QuestState::During);
    EXPECT_FALSE(cutscenes->IsCutsceneShowing()) << "no curtain left up for good";
    EXPECT_EQ(log, (std::vector<std::string>{"all done"})) << "and no start raised after the end";
    EXPECT_TRUE(cutscenes->CutscenesControllers().empty());
}

// A pending developer jump takes the restore over and hands it back as its completion; while the
// jump runs, the screens it passes restore nothing (quest 1 stays in Before), and once it is over
// the handed-back restore plays quest 1.
TEST_F(QuestsCutscenesTest, APendingQuestJumpRestoresOnlyWhenItIsOver) {
    int target = 2;
    bool jumping = false;
    QuestsCutscenesController::Done finish;
    QuestJumpPort::TargetQuestId = [&target] { return target; };
    QuestJumpPort::IsJumping = [&jumping] { return jumping; };
    QuestJumpPort::SetQuest = [&](QuestsCutscenesController::Done onDone) {
        target = 0;
        jumping = true;
        finish = std::move(onDone);
    };
    cutscenes->Activate();
    cutscenes->RestorePreviousSessionCutscenes();
    Deliver();
    ASSERT_TRUE(finish);
    cutscenes->RestorePreviousSessionCutscenes();  // a screen the jump switches to
    Deliver();
    EXPECT_EQ(State(1), QuestState::Before);
    jumping = false;
    finish();
    Deliver();
    EXPECT_EQ(State(1), QuestState::During);
    QuestJumpPort::Reset();
}

TEST_F(QuestsCutscenesTest, ABeforeChainThatRunsShowsUntilItsDialogueEnds) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning()) << "quest 2 talks first";
    EXPECT_TRUE(cutscenes->IsCutsceneShowing());
    EXPECT_EQ(log.back(), "started 0");
    EXPECT_EQ(State(2), QuestState::Before);
    FinishSecond();
    EXPECT_FALSE(cutscenes->IsCutsceneShowing());
}

TEST_F(QuestsCutscenesTest, DeactivatingStopsTheRunningChainAndKeepsTheState) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning());
    cutscenes->Deactivate();
    EXPECT_TRUE(cutscenes->CutscenesControllers().empty());
    Frames(1, 0.1f);
    viewer->Tap();
    viewer->Tap();
    Frames(5, 0.1f);
    EXPECT_EQ(State(2), QuestState::Before) << "its content plays again at the next restore";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The conversation on screen when the content stops closes with its chain (no curtain is left to
// carry it), and its request ends: the next restore shows it afresh instead of taking it for one
// still showing and moving the quest on unseen.
TEST_F(QuestsCutscenesTest, DeactivatingClosesTheDialogueOnScreenAndTheRestoreShowsItAgain) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning());
    ASSERT_EQ(viewer->shows, 1);
    cutscenes->Deactivate();
    EXPECT_FALSE(viewer->IsRunning());
    EXPECT_FALSE(viewer->IsShown());
    EXPECT_FALSE(dialogues->HasActiveDialogue());
    EXPECT_EQ(State(2), QuestState::Before);
    log.clear();
    cutscenes->Activate();
    cutscenes->RestorePreviousSessionCutscenes();
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"started 0"}));
    EXPECT_TRUE(viewer->IsRunning());
    EXPECT_EQ(viewer->shows, 2);
    EXPECT_EQ(State(2), QuestState::Before);
    FinishSecond();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// A wardrobe whose unload the test calls directly.
class LeavingWardrobe : public WardrobeScreen {
public:
    void Leave() { PerformUnload(); }
};

// A quest announced as the wardrobe goes (a level chosen from it) starts its before-content with no
// screen left to show it. The wardrobe's unload stops it as the location's does: otherwise it runs
// on over the next screens, and the screen that restores the quest finds its player still there,
// plays nothing and never brings the curtain that carries the conversation.
TEST_F(QuestsCutscenesTest, AWardrobeThatGoesStopsTheChainThatStartedAsItWent) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning());
    Core::MakeShared<LeavingWardrobe>()->Leave();
    EXPECT_TRUE(cutscenes->CutscenesControllers().empty());
    EXPECT_FALSE(viewer->IsRunning()) << "the conversation goes with the wardrobe";
    Frames(1, 0.1f);
    viewer->Tap();
    viewer->Tap();
    Frames(5, 0.1f);
    EXPECT_EQ(State(2), QuestState::Before) << "the taps reach no chain";
    log.clear();
    cutscenes->Activate();
    cutscenes->RestorePreviousSessionCutscenes();
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"started 0"})) << "the next screen plays it under the curtain";
    EXPECT_TRUE(viewer->IsRunning());
}

// Quest 2 is paid for from the quest window while its conversation is still on. Its steps keep
// their order: the conversation first, then what the payment asked for; the quest is not completed
// under the conversation, and the conversation's end does not set a state on a completed quest.
TEST_F(QuestsCutscenesTest, AQuestPaidForDuringItsConversationMovesOnWhenTheConversationEnds) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning());
    quests->StartQuestCompletion(*Quest(2));
    Deliver();
    EXPECT_FALSE(quests->IsQuestComplete(2)) << "the variant steps wait for the conversation";
    EXPECT_TRUE(viewer->IsRunning());
    EXPECT_TRUE(quests->FindQuest(3).IsEmpty());
    Frames(1, 0.1f);
    viewer->Tap();
    viewer->Tap();
    Frames(5, 0.1f);
    Deliver();
    EXPECT_TRUE(quests->IsQuestComplete(2)) << "its later steps played once the conversation ended";
    EXPECT_EQ(State(3), QuestState::During);
    EXPECT_TRUE(cutscenes->CutscenesControllers().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A quest completed by other means while its before-content plays: the content's end leaves it,
// and the quest now current, alone.
TEST_F(QuestsCutscenesTest, ABeforeChainThatEndsAfterItsQuestWasCompletedSetsNoState) {
    FinishFirst();
    ASSERT_TRUE(viewer->IsRunning());
    quests->AddCompletedQuest(Quest(2));
    Deliver();
    ASSERT_EQ(State(3), QuestState::During) << "quest 3 has nothing to say first";
    Frames(1, 0.1f);
    viewer->Tap();
    viewer->Tap();
    Frames(5, 0.1f);
    EXPECT_TRUE(quests->IsQuestComplete(2));
    EXPECT_EQ(State(3), QuestState::During);
    EXPECT_TRUE(cutscenes->CutscenesControllers().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(QuestsCutscenesTest, TheFirstQuestsBundleStaysWhileTheNextQuestPlaysFromIt) {
    FinishFirst();  // quest 1 ends; quest 2, from the same bundle 40, starts its before-content
    EXPECT_TRUE(cutscenes->IsBundleLoaded(40));
    EXPECT_TRUE(assets->TryGetFactoryInCache(QuestLibrary::Instance()->GetItem(2)->GetBundleLibItem()));
    FinishSecond();  // quest 3 plays from a bundle of its own: bundle 40 goes
    EXPECT_FALSE(cutscenes->IsBundleLoaded(40));
    EXPECT_FALSE(assets->TryGetFactoryInCache(QuestLibrary::Instance()->GetItem(2)->GetBundleLibItem()));
}

TEST_F(QuestsCutscenesTest, AFailedBundleDownloadsAgainAfterTheAlertAndCallsEachWaiterOnce) {
    int first = 0;
    int second = 0;
    cutscenes->LoadQuestBundle(Quest(3), Core::Callback<void()>::Unowned([&first] { ++first; }));
    cutscenes->LoadQuestBundle(Quest(3), Core::Callback<void()>::Unowned([&second] { ++second; }));
    EXPECT_TRUE(cutscenes->IsBundleLoading(41));
    FailDownload();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(cutscenes->IsBundleLoading(41)) << "the failed load is forgotten";
    const int started = bundles->platform->started;
    alerts.front()();
    Frames(2, 0.016f);
    EXPECT_GT(bundles->platform->started, started) << "the retry downloads again";
    Deliver();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(cutscenes->IsBundleLoaded(41));
}

TEST_F(QuestsCutscenesTest, ASetupWithoutItsSceneDecorOrVariantMovesTheQuestOn) {
    struct Case {
        const char* variant;
        bool started;
    };
    // No scene decor is loaded here: whatever the variant, the setup cutscene is missing.
    for (const auto& c : {Case{"Var_2", true}, Case{"", true}, Case{"Var_paid_3", true}}) {
        SCOPED_TRACE(c.variant);
        TearDown();
        SetUp();
        FinishFirst();
        FinishSecond();
        quests->SetQuestSelectedVariant(*Quest(3), c.variant);
        quests->SetQuestState(*Quest(3), QuestState::SetVariant);
        Deliver();
        EXPECT_TRUE(quests->IsQuestComplete(3)) << "After had nothing to play";
        EXPECT_EQ(!log.empty() && log.front() == "started 4", c.started);
    }
}

}  // namespace
}  // namespace Quorlin::Game
