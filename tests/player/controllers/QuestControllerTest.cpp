/*
 * Drives the quest controller over a small story held in JSON and checks how quests, ranges and
 * chapters follow one another. In the first suite, grants, overlays, screen switches and
 * controller events all write to one log, so the tests can compare their exact order. Overlays and
 * switches wait until Answer is called, and the pause between them passes when the tweens are
 * updated. The second suite starts a whole player and checks how characters' skins are repaired
 * from the completed quests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Callback.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/records/RecordPorts.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/rewards/Drops.h"
#include "player/PlayerPorts.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/QuestController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {
namespace {

using Core::Callback;
using Save::QuestState;
using Log = std::vector<std::string>;

// Three chapters; the first has two ranges. Range 100: quest 1, then 2 and 3 (both need 1).
// Every quest is empty (no decor, skins or bundle), so paying takes it straight to After.
constexpr const char* kQuestStory = R"({
  "control": {"client": {"lastChapter": 3, "locationsEnabled": true}},
  "locale": {},
  "questChapter": [
    {"id": 10, "title": "chapter_a", "quest": [100, 101], "drop": 900, "priority": 1, "npc": 1},
    {"id": 12, "title": "chapter_c", "quest": [103], "priority": 3, "npc": 3},
    {"id": 11, "title": "chapter_b", "quest": [102], "drop": 901, "priority": 2, "npc": 2}],
  "questRange": [
    {"id": 100, "type": "decorating", "drop": 800,
     "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}, {"questId": 3, "requirements": [1]}]},
    {"id": 101, "type": "decorating", "drop": 801, "quests": [{"questId": 4}]},
    {"id": 102, "type": "decorating", "quests": [{"questId": 5}, {"questId": 6, "requirements": [5]}]},
    {"id": 103, "type": "decorating", "quests": [{"questId": 7}]}],
  "quest": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}, {"id": 7}],
  "questDrop": [
    {"id": 800, "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 10}]}}]},
    {"id": 801, "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 20}]}}]},
    {"id": 900, "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 50}]}}]},
    {"id": 901, "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 70}]}}]}]
})";

/// Grants are written down instead of reaching a player.
class GrantLog : public IRecordPlayerPort {
public:
    explicit GrantLog(Log& log) : _log(log) {}
    bool HasDecorSkin(const std::string&, const std::string&) override { return false; }
    std::optional<std::vector<std::string>> SavedDecorSkins(const std::string&) override { return {}; }
    bool HasNpcSkin(int, int) override { return false; }
    // A fixed level: these tests do not depend on the player's progress through levels.
    int CurrentLevelOrder() override { return 1; }
    // Logs the number of drops in the grant, so a reward with a single currency appears as "grant
    // 1".
    void ApplyRealDrops(const Drops& drops, bool, bool) override {
        _log.push_back("grant " + std::to_string(drops.GetAllDropsCount()));
    }
    void ApplyFakeDrops(const Drops&) override {}

private:
    Log& _log;
};

/// The reward overlay and the screens answer when the test says so.
class Views : public IHudOverlayPort, public IScreenPort {
public:
    // The log is held by reference and shared with GrantLog and the event listeners. That is what
    // makes their entries comparable in order.
    explicit Views(Log& log) : _log(log) {}
    void ShowMetaTutorialOverlay(bool, const std::string&) override {}
    void ShowQuestRewardOverlay(const Drops& drops, Callback<void()> onDone, std::int32_t management,
                                const std::string& title) override {
        _log.push_back("overlay " + std::to_string(drops.GetAllDropsCount()) + " '" + title + "' " +
                       std::to_string(management));
        // The callback is stored instead of called, so whatever the controller does after the
        // overlay cannot happen before Answer.
        _pending.push_back(onDone);
    }
    void SwitchToLocationScreen(std::int32_t npcId, Callback<void()> onShown) override {
        _log.push_back("location " + std::to_string(npcId));
        _pending.push_back(onShown);
    }
    void SwitchToDressingScreen(std::int32_t, std::int32_t npcId, Callback<void()> onDone) override {
        _log.push_back("wardrobe " + std::to_string(npcId));
        _pending.push_back(onDone);
    }
    void SetSelectedSceneType(std::int32_t type) override { _log.push_back("menu " + std::to_string(type)); }

    /// Closes the oldest open overlay or finishes the oldest screen switch.
    void Answer() {
        ASSERT_FALSE(_pending.empty());
        auto next = _pending.front();
        // Removed before it is called, because the callback may ask for another overlay or screen
        // and append to this same list. The new request then waits for its own Answer.
        _pending.erase(_pending.begin());
        next();
    }
    // Lets a test drain the views without knowing how many there are; Answer itself fails the test
    // when nothing is pending.
    bool Waiting() const { return !_pending.empty(); }

private:
    Log& _log;
    std::vector<Callback<void()>> _pending;
};

// Builds the library and the document without a whole player. SetUp leaves the controller
// uncreated, so a test can first edit the document as a saved game would have it and then call
// Start.
class QuestControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto data = LibrariesData::FromJson(kQuestStory, &error);
        ASSERT_TRUE(data) << error;
        // The records must be loaded before Start, since the controller takes its chapters, ranges
        // and quests from the library.
        ASSERT_TRUE(_library->SetData(data, false, "", LibrarySource::Embed, true));
        RecordPorts::SetPlayer(Core::MakeShared<GrantLog>(_log));
        PlayerPorts::HudOverlays = _views;
        PlayerPorts::Screens = _views;
        _document->quests = Core::MakeShared<Save::QuestData>();
        _document->quests->currentChapterOrder = 0;  // as a new document starts
    }
    void TearDown() override {
        // The controller is absent if SetUp failed before Start was reached. It is disposed before
        // the ports are taken away, so it cannot outlive what it calls.
        if (_quests) _quests->Dispose();
        PlayerPorts::Reset();
        RecordPorts::SetPlayer({});
    }

    // The listeners are added between ReloadData and Init because Init itself announces the first
    // quests. Added later, they would miss "state 1 0".
    void Start() {
        _quests = Core::MakeShared<QuestController>();
        _quests->ReloadData(_document);
        // States are logged as numbers: Before is 0 and After is 5, so "state 2 0" means that
        // quest 2 has become available.
        _quests->OnQuestStateChanged.Add(_quests.Get(), [this](int id, QuestState state) {
            _log.push_back("state " + std::to_string(id) + " " + std::to_string(static_cast<int>(state)));
        });
        _quests->OnQuestComplete.Add(_quests.Get(), [this](const Shared<QuestLibItem>& quest) {
            _log.push_back("complete " + std::to_string(quest->id));
        });
        // The next range may be null when the chapter has no unfinished range left, which is
        // logged as "none".
        _quests->OnRangeComplete.Add(_quests.Get(), [this](const auto& range, const auto& next) {
            _log.push_back("range " + std::to_string(range->id) + " next " +
                           (next ? std::to_string(next->id) : "none"));
        });
        _quests->OnChapterComplete.Add(
            _quests.Get(), [this](const auto& chapter) { _log.push_back("chapter " + std::to_string(chapter->id)); });
        _quests->OnChapterCompleteAfterSwithToScreen.Add(_quests.Get(), [this](const auto& chapter) {
            _log.push_back("after screen " + std::to_string(chapter->id));
        });
        _quests->Init();
    }
    // Returns the ids in the controller's own order, which the tests compare as well.
    std::vector<int> Current() const {
        std::vector<int> ids;
        for (const auto& pair : _quests->CurrentQuests()) ids.push_back(pair.QuestId);
        return ids;
    }
    static Shared<QuestLibItem> Quest(int id) { return QuestLibrary::Instance()->GetItem(id); }
    /// Plays a current quest through: paid (straight to After, being empty), then completed.
    void Finish(int id) {
        _quests->SetQuestState(*Quest(id), QuestState::During);
        _quests->StartQuestCompletion(*Quest(id));
        // Emptied just before the completion, so the tests see what completing logs and not the
        // state changes that led to it.
        _log.clear();
        _quests->AddCompletedQuest(Quest(id));
    }
    /// Lets the pause between the two reward overlays pass.
    static void Wait() { Stage::Tweens::Update(0.2f, 0.2f); }

    // Declared before _views, which takes a reference to it when constructed. Members are
    // destroyed in reverse order, so the log also outlives the views.
    Log _log;
    Shared<GameLibraryController> _library = Core::MakeShared<GameLibraryController>();
    Shared<Views> _views = Core::MakeShared<Views>(_log);
    Shared<Save::PlayerData> _document = Core::MakeShared<Save::PlayerData>();
    Shared<QuestController> _quests;
};

TEST_F(QuestControllerTest, ANewDocumentStartsTheFirstChapterWithTheQuestsThatNeedNothing) {
    Start();
    EXPECT_EQ(_document->quests->currentChapterId, 10);
    ASSERT_TRUE(_quests->CurrentRange());
    EXPECT_EQ(_quests->CurrentRange()->id, 100);
    EXPECT_EQ(Current(), std::vector<int>{1});
    EXPECT_EQ(_quests->CurrentQuests()[0].QuestDataItem->state, QuestState::Before);
    EXPECT_FALSE(_document->quests->hasQuestsToRemind);
    // The total covers both ranges of chapter 10: three quests in range 100 and one in range 101.
    EXPECT_EQ(_quests->CurrentChapterTotalQuestCount(), 4);
    EXPECT_EQ(_log, (Log{"state 1 0"}));
}

TEST_F(QuestControllerTest, StatesNeverGoBackAndOnlyCurrentQuestsMove) {
    Start();
    _quests->SetQuestState(*Quest(1), QuestState::After);
    bool called = false;
    // Going from After back to During is ignored, yet the callback still runs, so a caller waiting
    // for it is not left hanging.
    _quests->SetQuestState(*Quest(1), QuestState::During, [&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(_quests->FindQuest(1).QuestDataItem->state, QuestState::After);
    EXPECT_EQ(_log.back(), "state 1 5");
    // Quest 2 needs quest 1, which is at After but not completed, so 2 is not current yet. Moving
    // or completing it is refused with an exception.
    EXPECT_THROW(_quests->SetQuestState(*Quest(2), QuestState::During), std::runtime_error);
    EXPECT_THROW(_quests->AddCompletedQuest(Quest(2)), std::runtime_error);
    EXPECT_FALSE(_quests->IsQuestComplete(2));
}

TEST_F(QuestControllerTest, AQuestUnlocksTheQuestsThatNeedItAndAnnouncesThemAfterTheRewards) {
    Start();
    Finish(1);
    EXPECT_EQ(Current(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(_document->quests->hasQuestsToRemind);
    EXPECT_EQ(_quests->NewQuestsForReminder(), (std::vector<int>{2, 3}));
    // The reminder is given once, for the first new quest, and is then used up, even though 3 is
    // new as well.
    EXPECT_EQ(_quests->TryGetQuestToRemind()->id, 2);
    EXPECT_FALSE(_quests->TryGetQuestToRemind());
    // No reward for an open range: the announcements wait only for the pause.
    EXPECT_EQ(_log, (Log{"complete 1"}));
    Wait();
    EXPECT_EQ(_log, (Log{"complete 1", "state 2 0", "state 3 0"}));
    EXPECT_EQ(_document->quests->lastCompletedQuestId, 1);
}

TEST_F(QuestControllerTest, TheLastQuestOfARangeOpensTheNextRangeAndShowsTheRangeReward) {
    Start();
    Finish(1);
    Wait();
    Finish(2);
    Wait();
    Finish(3);
    // The range is announced before the quest that closed it. Its reward is granted before the
    // overlay opens, so closing the game during the overlay cannot lose it.
    EXPECT_EQ(_log, (Log{"range 100 next 101", "complete 3", "grant 1", "overlay 1 '' 1"}));
    // Quest 4 is current already while the overlay is open. Only its announcement waits for the
    // overlay and the pause.
    EXPECT_EQ(Current(), std::vector<int>{4});
    _views->Answer();
    Wait();
    EXPECT_EQ(_log.back(), "state 4 0");
    EXPECT_TRUE(_document->quests->completedChapters.empty());
}

TEST_F(QuestControllerTest, TheLastQuestOfAChapterMovesOnInTheFixedOrder) {
    Start();
    // Completes range 100. Quest 3 brings up the range's overlay, which the inner loop closes so
    // that no answer is left over for the next steps.
    for (int id : {1, 2, 3}) {
        Finish(id);
        Wait();
        while (_views->Waiting()) _views->Answer();
        Wait();
    }
    Finish(4);
    // Both rewards are granted at once; the range's overlay shows first.
    EXPECT_EQ(_log, (Log{"range 101 next none", "complete 4", "grant 1", "grant 1", "overlay 1 '' 1"}));
    EXPECT_EQ(_document->quests->completedChapters, std::vector<std::int32_t>{10});
    EXPECT_EQ(_document->quests->currentChapterId, 11);  // by priority, not by list position
    EXPECT_EQ(_document->quests->currentChapterOrder, 1);
    // The document has moved on to chapter 11 before any overlay is closed, so a stop at this
    // point resumes in the new chapter.
    EXPECT_EQ(Current(), std::vector<int>{5});
    _views->Answer();
    // The pause is 0.1 s. After 0.05 s nothing new may appear, and another 0.06 s makes 0.11 s,
    // which is enough.
    Stage::Tweens::Update(0.05f, 0.05f);
    EXPECT_EQ(_log.size(), 5u) << "the chapter's overlay waits 0.1 s after the range's";
    Stage::Tweens::Update(0.06f, 0.06f);
    EXPECT_EQ(_log.back(), "overlay 1 'chapter_a' 1");
    _views->Answer();
    // The chapter is announced only after its overlay closes. The menu and the location follow,
    // and the location shown is that of character 2, who belongs to the new chapter 11.
    EXPECT_EQ(_log, (Log{"range 101 next none", "complete 4", "grant 1", "grant 1", "overlay 1 '' 1",
                         "overlay 1 'chapter_a' 1", "chapter 10", "menu 0", "location 2"}));
    // Finishing the screen switch first reports the old chapter, then the new quest, so listeners
    // see quest 5 on the right screen.
    _views->Answer();
    EXPECT_EQ(_log.back(), "state 5 0");
    EXPECT_EQ(_log[_log.size() - 2], "after screen 10");
}

TEST_F(QuestControllerTest, AStartAfterADoneChapterMovesToTheNextChapter) {
    auto& quests = *_document->quests;
    for (int id : {1, 2, 3, 4})
        quests.completedQuests.push_back(Core::MakeShared<Save::QuestItem>(id, QuestState::After));
    // All four quests of chapter 10 are done but the chapter is not recorded, as if the game had
    // stopped before moving on. Init has to notice this from the quests.
    quests.completedChapters = {};
    quests.currentChapterId = 10;
    Start();
    EXPECT_EQ(quests.currentChapterId, 11);
    EXPECT_EQ(Current(), std::vector<int>{5});
}

TEST_F(QuestControllerTest, AnOldDocumentRecordsOnlyChaptersWhoseQuestsAreDone) {
    auto& quests = *_document->quests;
    quests.currentChapterOrder = 1;  // chapter 11 by priority, its quests not done
    for (int id : {1, 2, 3, 4})
        quests.completedQuests.push_back(Core::MakeShared<Save::QuestItem>(id, QuestState::After));
    Start();
    // Chapter 10 is recorded because its quests are complete. Chapter 11 is merely current and
    // must not be added, and its first quest becomes available.
    EXPECT_EQ(quests.completedChapters, std::vector<std::int32_t>{10});
    EXPECT_EQ(quests.currentChapterId, 11);
    EXPECT_EQ(Current(), std::vector<int>{5});
}

TEST_F(QuestControllerTest, AnEarlierUnfinishedRangeComesNext) {
    auto& quests = *_document->quests;
    quests.currentChapterId = 10;
    // Range 100 comes first in the chapter, yet the saved quest 4 belongs to range 101, so Init
    // takes the current range from the saved quest.
    quests.currentQuests.push_back(Core::MakeShared<Save::QuestItem>(4, QuestState::Before));
    Start();
    ASSERT_EQ(_quests->CurrentRange()->id, 101);
    Finish(4);
    // The search for the next range covers the whole chapter rather than just the ranges after
    // 101, so it returns to 100.
    EXPECT_EQ(_log.front(), "range 101 next 100");
    EXPECT_EQ(_quests->CurrentRange()->id, 100);
    EXPECT_EQ(Current(), std::vector<int>{1});
    EXPECT_TRUE(quests.completedChapters.empty()) << "three quests of the chapter are still open";
}

TEST_F(QuestControllerTest, ALastChapterWithEarlierOnesOpenKeepsTheCurrentAndStillSwitches) {
    // Chapter 12 is last by priority; finishing it leaves no chapter at the next position,
    // though chapter 10 is still open.
    auto& quests = *_document->quests;
    // Ordered by priority the chapters are 10, 11 and 12, so 12 stands at position 2 and nothing
    // follows it.
    quests.completedChapters = {11};
    quests.currentChapterOrder = 2;
    quests.currentChapterId = 12;
    Start();
    ASSERT_EQ(Current(), std::vector<int>{7});
    Finish(7);
    ASSERT_TRUE(_quests->CurrentChapter());
    EXPECT_EQ(_quests->CurrentChapter()->id, 12);
    EXPECT_EQ(quests.currentChapterId, 12);
    EXPECT_EQ(quests.currentChapterOrder, 2);
    EXPECT_EQ(quests.completedChapters, (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(Current().empty());
    // Neither range 103 nor chapter 12 has a drop, so no overlay opens. After the pause the single
    // thing to answer is the screen switch, which goes to character 3 of the chapter just finished
    // because no new one replaced it.
    Wait();
    _views->Answer();
    EXPECT_EQ(_log,
              (Log{"range 103 next none", "complete 7", "chapter 12", "menu 0", "location 3", "after screen 12"}));
}

TEST_F(QuestControllerTest, ARestartForgetsTheRangeOfTheReplacedSet) {
    Start();
    Finish(1);
    // The range belongs to the data being dropped. Kept beyond Clear, it would let a later start
    // continue from a range of the old set.
    _quests->Clear();
    EXPECT_FALSE(_quests->CurrentRange());
}

TEST_F(QuestControllerTest, NextQuestsAndTheJumpToAQuest) {
    Start();
    EXPECT_EQ(_quests->GetNextQuests({}).size(), 2u);  // after 1 come 2 and 3
    // For quest 6 this takes in the four quests of the earlier chapter as well as 5, which it
    // requires. For quest 3 it leaves out 2, since both depend on 1 alone.
    EXPECT_EQ(_quests->GetPrecedingQuestIds(6), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(_quests->GetPrecedingQuestIds(3), (std::vector<int>{1}));
    // The jump completes what quest 3 requires, here just quest 1, so the chapter's completed
    // count is 1.
    _quests->SetQuest(3);
    EXPECT_EQ(Current(), (std::vector<int>{2, 3}));  // 2 neither needs 3 nor is needed by it
    EXPECT_EQ(_quests->CurrentChapterCompletedQuestCount(), 1);
    // Quest 7 is the sole quest of its chapter, so completing it would finish the chapter. After
    // quest 5 the chapter still has 6 open.
    EXPECT_TRUE(_quests->IsQuestGonnaCompleteChapter(*Quest(7)));
    EXPECT_FALSE(_quests->IsQuestGonnaCompleteChapter(*Quest(5)));
}

}  // namespace
}  // namespace Quorlin::Game

namespace Quorlin::Game::Testing {
namespace {

// Quest 1 dresses Anna (3) in 31 and offers her paid 35, a default skin aside, and offers Ben (4)
// only his paid 45.
constexpr const char* kDressingStory = R"({
  "control": {"client": {"lives": {"max": 5, "autoIncrementTime": 1800}, "lastChapter": 1}},
  "locale": {},
  "questChapter": [{"id": 10, "title": "chapter_a", "quest": [100], "priority": 1, "npc": 3}],
  "questRange": [{"id": 100, "type": "dressingUp", "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}]}],
  "quest": [{"id": 1, "makeup": [31, 33, 35, 45]}, {"id": 2}],
  "npc": [{"id": 3, "scenePath": "Npc/Anna"}, {"id": 4, "scenePath": "Npc/Ben"}],
  "npcBodyPart": [{"id": 1, "name": "tshort"}],
  "npcSkins": [
    {"id": 31, "npc": 3, "npcBodyPart": 1},
    {"id": 33, "npc": 3, "npcBodyPart": 1, "defaultSkin": true},
    {"id": 35, "npc": 3, "npcBodyPart": 1, "paidSettings": {"isPaid": true}},
    {"id": 36, "npc": 3, "npcBodyPart": 1},
    {"id": 45, "npc": 4, "npcBodyPart": 1, "paidSettings": {"isPaid": true}},
    {"id": 46, "npc": 4, "npcBodyPart": 1}
  ]
})";

using QuestSkinRepairTest = PlayerTest;

TEST_F(QuestSkinRepairTest, ProcessingRemovesSkinsNoCompletedQuestOffers) {
    // Loaded before the player starts, so the controllers are set up over this story from the
    // beginning.
    LoadLibrary(kDressingStory);
    StartPlayer();
    auto& data = *player->GetData();
    // With quest 1 completed, the skins it offers count as earned. Quest 2 stays current and
    // offers none.
    data.quests->completedQuests = {MakeShared<Save::QuestItem>(1, Save::QuestState::After)};
    data.quests->currentQuests = {MakeShared<Save::QuestItem>(2, Save::QuestState::Before)};
    auto anna = MakeShared<Save::NpcStateItem>(3, "Npc/Anna");
    // 36 exists in the library but quest 1 does not offer it, and 31, which it does offer, is
    // missing. The repair therefore has one skin to remove and one to add.
    anna->availableSkins = {36};
    anna->selectedSkins = {36};
    anna->paidSkins = {35};
    auto ben = MakeShared<Save::NpcStateItem>(4, "Npc/Ben");
    ben->availableSkins = {46};
    ben->selectedSkins = {46};
    // The document shares these items with the test, so the changes made by the set-up below can
    // be read through anna and ben.
    data.npcData->npcs = {anna, ben};

    // A restart that keeps the player sets the controllers up again over the same document.
    Run(player->CreateFinalizationProcess());
    EXPECT_EQ(anna->availableSkins, std::vector<std::int32_t>{31}) << "36 is offered by no completed quest";
    EXPECT_EQ(anna->selectedSkins, std::vector<std::int32_t>{31}) << "she wears the first skin left";
    EXPECT_EQ(anna->paidSkins, std::vector<std::int32_t>{35}) << "paid skins are neither added nor removed";
    // The one skin offered to Ben, 45, is paid and so is not handed out. Removing 46 leaves him
    // with nothing available.
    EXPECT_TRUE(ben->availableSkins.empty());
    EXPECT_TRUE(ben->selectedSkins.empty()) << "with nothing left to wear the removed skin comes off";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
