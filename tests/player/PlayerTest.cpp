/*
 * Runs a player through whole sessions on the SessionTest fixture and checks both the live state
 * and what reaches the store. A session is started, finalized, advanced by frames and quit, and a
 * later start in the same test reads what the earlier one left behind. Some tests stop between
 * Start and Finalize on purpose, because the session count is raised in the first step while the
 * starting rewards are paid in the second. Stored text is compared only after a full save
 * interval, a forced save or an ending has had the chance to write it.
 */
#include <gtest/gtest.h>

#include "base/crypto/Base64.h"
#include "base/fields/Json.h"
#include "framework/Juggler.h"
#include "framework/util/TimeUtil.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "player/GameStorage.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/story/NpcData.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::int32_t StartingSoft = 500;  // the sample library's starting rewards
constexpr std::int32_t StartingHard = 20;

TEST_F(SessionTest, NewGameStartsAtLevelOneWithFiveLivesAndTheStartingRewardsOnce) {
    StartAndFinalize();
    EXPECT_EQ(player->Levels()->CurrentLevelOrder(), 1u);
    EXPECT_EQ(player->Lives()->Count(), 5);
    EXPECT_EQ(player->Money()->GetSoftCount(), StartingSoft);
    EXPECT_EQ(player->Money()->GetHardCount(), StartingHard);
    EXPECT_EQ(player->GetData()->sessionId, 1);
    EXPECT_FALSE(player->IsNewData());
    EXPECT_FALSE(player->Settings()->Hash().empty());
    EXPECT_FALSE(player->Settings()->InternalId().empty());
    // Lets one full save interval pass so that the document is in the store before it is read
    // below.
    Frames(Player::SAVE_SKIP_FRAMES);

    // Stored as Base64 cipher text, not as the document's JSON.
    const std::string stored = StoredText(Player::PLAYER_DATA_FIELD);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("sessionId"), std::string::npos);
    EXPECT_TRUE(Core::Base64::Decode(stored));
    ASSERT_TRUE(StoredData());
    EXPECT_EQ(StoredData()->moneyData->currencyCounts[0]->count, StartingSoft);

    // Copied into a local string because the next session replaces the player.
    const std::string iid = player->Settings()->InternalId();
    Quit();
    StartAndFinalize();
    EXPECT_EQ(player->GetData()->sessionId, 2);
    EXPECT_EQ(player->Money()->GetSoftCount(), StartingSoft);
    EXPECT_EQ(player->Settings()->InternalId(), iid);
}

TEST_F(SessionTest, EachStartAddsOneToTheSessionId) {
    for (int session = 1; session <= 3; ++session) {
        Start();
        EXPECT_EQ(player->GetData()->sessionId, session);
        // Without a finalization or any frames, only this forced save carries the raised count to
        // the next pass.
        player->ForcedSave();
        Quit();
    }
}

TEST_F(SessionTest, ChangesAreWrittenOnceEveryThirtyFrames) {
    StartAndFinalize();
    // Uses up the write caused by the start, so the count of frames below begins right after a
    // save.
    Frames(Player::SAVE_SKIP_FRAMES);
    const std::string first = StoredText(Player::PLAYER_DATA_FIELD);
    for (int i = 0; i < 10; ++i) player->SetRef("r" + std::to_string(i));
    // One frame short of the interval: the ten changes are still pending and the stored text is
    // untouched. The next frame writes them together, and the last value, r9, is what remains.
    Frames(Player::SAVE_SKIP_FRAMES - 1);
    EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), first);
    EXPECT_TRUE(player->NeedFlushSave());
    Frames(1);
    EXPECT_FALSE(player->NeedFlushSave());
    EXPECT_EQ(StoredData()->ref, "r9");
}

TEST_F(SessionTest, PendingChangesReachTheStoreOnPauseQuitAndDisposal) {
    const struct {
        const char* name;
        void (*end)(Player&);
    } endings[] = {
        {"pause", [](Player& p) { p.OnApplicationPause(true); }},
        {"quit", [](Player& p) { p.OnApplicationQuit(); }},
        {"dispose", [](Player& p) { p.Dispose(); }},
    };
    for (const auto& ending : endings) {
        StartAndFinalize();
        // The start's own changes are written first, so the ref set next is the pending change
        // that the ending has to flush. No frame runs in between, and each row uses a different
        // ref, so a value left by an earlier row cannot pass.
        Frames(Player::SAVE_SKIP_FRAMES);
        player->SetRef(ending.name);
        ending.end(*player);
        EXPECT_EQ(StoredData()->ref, ending.name);
        Quit();
    }
}

TEST_F(SessionTest, RemovedDataStaysRemovedThroughDisposal) {
    StartAndFinalize();
    player->SetRef("kept?");
    player->RemoveAllData();
    // A change made after the removal must not bring the data back, neither through the frame
    // interval nor through the quit.
    player->SetRef("again");
    Frames(Player::SAVE_SKIP_FRAMES);
    Quit();
    EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), "");
    EXPECT_EQ(StoredText(Player::PLAYER_SETTINGS_FIELD), "");
}

TEST_F(SessionTest, AnUnreadableDocumentStopsTheStartAndStaysStored) {
    const std::string broken = "not a save document";
    store->SetString(Player::PLAYER_DATA_FIELD, "");
    {
        Save::PlayerData data;
        StoreData(data);
    }
    // A stored text that deciphers but does not parse.
    GameStorageController::LocalStorage().SaveSecure(Player::PLAYER_DATA_FIELD, broken);
    // The cipher text is kept for comparison, since a failed start must leave the player's
    // document exactly as it was.
    const std::string before = StoredText(Player::PLAYER_DATA_FIELD);
    // The start is done by hand here so that the exception from Execute can be caught. The player
    // is still disposed afterwards, and that must not write over the document either.
    player = Player::Create();
    auto init = player->CreateInitProcess();
    EXPECT_THROW(init->Execute(), std::runtime_error);
    player->Dispose();
    player.Reset();
    EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), before);
}

TEST_F(SessionTest, AnUndecipherableDocumentStartsFresh) {
    // Valid Base64 whose content does not decipher. Unlike text that deciphers but fails to parse,
    // this counts as having no save, so the session number begins at 1 again.
    store->SetString(Player::PLAYER_DATA_FIELD, Core::Base64::Encode(std::string(48, 'x')));
    Start();
    EXPECT_TRUE(player->IsNewData());
    EXPECT_EQ(player->GetData()->sessionId, 1);
}

TEST_F(SessionTest, AFreshSaveStoredBeforeTheFinalizationGetsTheStartingRewardsOnce) {
    Start();
    player->ForcedSave();
    Quit();  // the kept conflict's restart, before the controllers were built
    Start();
    // A stored document alone does not end the new state; the finalization does, and it pays the
    // rewards at that point. The third session then shows that they are not paid twice.
    EXPECT_TRUE(player->IsNewData());
    Finalize();
    EXPECT_EQ(player->Money()->GetSoftCount(), StartingSoft);
    Quit();
    StartAndFinalize();
    EXPECT_EQ(player->Money()->GetSoftCount(), StartingSoft);
}

TEST_F(SessionTest, SettingsLostBesideAKeptDocumentGetANewDeviceHash) {
    StartAndFinalize();
    player->ForcedSave();
    Quit();
    store->DeleteKey(Player::PLAYER_SETTINGS_FIELD);
    ReopenStore();
    Start();
    EXPECT_FALSE(player->IsNewData());
    // Session 2 proves that the document was kept and continued, although the settings were gone.
    EXPECT_EQ(player->GetData()->sessionId, 2);
    EXPECT_FALSE(player->Settings()->Hash().empty());
}

// Damaged settings do not stop the start as a damaged document does: the failure is reported and
// the replacement is marked dirty.
TEST_F(SessionTest, SettingsThatDoNotParseAreReplacedByFreshOnes) {
    store->SetString(Player::PLAYER_SETTINGS_FIELD, "{broken");
    Start();
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().find("player settings parsing failed!") != std::string::npos, true);
}

TEST_F(SessionTest, DisposalStopsEveryControllerThatTicks) {
    Save::PlayerData tired;
    tired.lives->count = 2;  // below the maximum and refilled just now, so the refill timer runs
    tired.lives->lastAutoIncrementStamp = Core::Utils::TimeUtil::GetTimestamp();
    StoreData(tired);
    StartAndFinalize();
    // Locked before the disposal so that the timer can still be asked about afterwards.
    auto lives = player->Lives().Lock();
    auto levels = player->Levels().Lock();
    ASSERT_TRUE(lives->IsTimerActive());
    player->Dispose();
    EXPECT_FALSE(lives->IsTimerActive());
    EXPECT_FALSE(Player::Instance());
    EXPECT_FALSE(Player::IsInitialized());
    player.Reset();
    Frames(3);  // nothing ticks on the gone player
}

TEST_F(SessionTest, ALevelLeftByClosingTheGameCountsAsLost) {
    StartAndFinalize();
    ASSERT_TRUE(player->CanStartLevel());
    player->StartLevel();
    EXPECT_EQ(player->Lives()->Count(), 4);
    player->ForcedSave();
    store->Save();
    // Killed: no disposal, no flush.
    auto data = StoredData();
    player->RemoveAllData();  // keeps this session from writing on
    StoreData(*data);
    player->Dispose();
    player.Reset();
    ReopenStore();
    StartAndFinalize();
    EXPECT_FALSE(player->Levels()->IsPlayingLevel());
    // The life was already taken at StartLevel, from 5 to 4. The restart counts the loss in
    // failStreak but must not take a second life.
    EXPECT_EQ(player->Lives()->Count(), 4);
    EXPECT_EQ(player->GetData()->levels->failStreak, 1u);
}

TEST_F(SessionTest, ASecondFinalizationOnAKeptPlayerStillWritesOnceEveryThirtyFrames) {
    StartAndFinalize();
    player->HoldTillNextFinalization();
    Finalize();
    Frames(Player::SAVE_SKIP_FRAMES);
    const std::string first = StoredText(Player::PLAYER_DATA_FIELD);
    player->SetRef("once");
    // If the second finalization made the save counter advance twice per frame, the write would
    // already happen at this half-way point. The two halves add up to a full interval only while
    // SAVE_SKIP_FRAMES is even.
    Frames(Player::SAVE_SKIP_FRAMES / 2);
    EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), first);
    Frames(Player::SAVE_SKIP_FRAMES / 2);
    EXPECT_EQ(StoredData()->ref, "once");
}

TEST_F(SessionTest, OldSavesMoveLaterPaidSkinsOfTheFirstCharacter) {
    Save::PlayerData old;
    auto npc = MakeShared<Save::NpcStateItem>(1, "npc_1");
    // Skin 3 stays available, while 150 and 155 leave that list. 150 is appended to the paid
    // skins, and 155, already there, is not added again, which gives {155, 150} in that order.
    npc->availableSkins = {3, 150, 155};
    npc->paidSkins = {155};
    old.npcData->npcs.push_back(npc);
    StoreData(old);
    StartAndFinalize();
    const auto& migrated = *player->GetData()->npcData->npcs[0];
    EXPECT_EQ(migrated.availableSkins, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(migrated.paidSkins, (std::vector<std::int32_t>{155, 150}));
}

TEST_F(SessionTest, InitializedCallbacksRunOnceAtTheEndOfTheFinalization) {
    int calls = 0;
    Player::HandleInitialize(Callback<void()>::Unowned([&] { ++calls; }));
    Start();
    EXPECT_EQ(calls, 0);
    Finalize();
    EXPECT_EQ(calls, 1);
    // Registered after the initialization, a callback runs at once, so the count goes to 2 without
    // another finalization. The repeated finalization below runs neither callback again.
    Player::HandleInitialize(Callback<void()>::Unowned([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    player->HoldTillNextFinalization();
    Finalize();
    EXPECT_EQ(calls, 2);
}

TEST_F(SessionTest, AQuestIsPaidOnScreenAtOnceAndForRealWhenItsStepRuns) {
    StartAndFinalize();
    auto quest = QuestLibrary::Instance()->GetItem(1);  // costs 100 soft
    ASSERT_TRUE(quest);
    auto money = player->Money();
    // A result of 0 or more is a transaction that was accepted, and -1 is a refusal. Acceptance
    // lowers only the shown balance, 500 to 400; the real one follows when the pending step is
    // executed.
    const std::int32_t transaction = player->TryCompleteQuest(quest);
    EXPECT_GE(transaction, 0);
    EXPECT_EQ(money->GetFakeSoftCount(), StartingSoft - 100);
    EXPECT_EQ(money->GetSoftCount(), StartingSoft);
    player->ExecuteLastQuestProcess();
    EXPECT_EQ(money->GetSoftCount(), StartingSoft - 100);
    player->ExecuteLastQuestProcess();  // a pending step runs once
    EXPECT_EQ(money->GetSoftCount(), StartingSoft - 100);

    // With 400 left the change is -350, which leaves 50, less than the price of 100.
    money->ChangeMoneyDatas(1, -(money->GetSoftCount() - 50));
    const std::int32_t shown = money->GetFakeSoftCount();
    EXPECT_EQ(player->TryCompleteQuest(quest), -1);
    // A refused attempt must not reserve anything, so the shown balance stays as it was.
    EXPECT_EQ(money->GetFakeSoftCount(), shown);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
