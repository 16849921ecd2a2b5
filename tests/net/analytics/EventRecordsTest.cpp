/*
 * Builds analytics records and checks the fields their constructors fill from the save document,
 * the level screen and battle pass ports, and the drops passed in. Sources are therefore set up
 * before a record is made. GetJson then wraps the fields in an envelope of table and data, which
 * some tests parse back to check key order and values.
 */
#include <stdexcept>

#include "base/fields/Json.h"
#include "library/records/SkinKinds.h"
#include "library/rewards/Drops.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/RecordsFixture.h"
#include "net/analytics/records/DressingMetaData.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/records/SessionsData.h"
#include "net/social/ESocialService.h"
#include "player/save/ABTestData.h"
#include "player/save/MoneyData.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr auto kRecordsDefault = EBroadcastChannel::Default;

// Names keep the order in which Members() gives them, since the envelope test compares positions
// as well as presence.
std::vector<std::string> Keys(const Core::FieldTree& tree) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree.Members()) keys.push_back(key);
    return keys;
}

TEST_F(RecordsTest, ARecordWithoutPlayerCarriesTheDeviceAndEmptyPlayerFields) {
    // No player was made, so player fields fall back to zero or empty text. The condition of -1000
    // marks that there is no level round to measure, which a real progress between 0 and 1 can
    // never be mistaken for.
    StartLevelData record(kRecordsDefault);
    EXPECT_EQ(record.platform_id, "");
    EXPECT_EQ(record.register_date, 0);
    EXPECT_EQ(record.session_id, 0u);
    EXPECT_EQ(record.ab_id, 0u);
    EXPECT_EQ(record.level, 0u);
    EXPECT_EQ(record.attempt, 0u);
    EXPECT_EQ(record.condition, -1000.0f);
    EXPECT_EQ(record.online_status, "offline");
    EXPECT_EQ(record.connection, "no");
    // Device values differ between machines, so they are only checked for being filled.
    EXPECT_FALSE(record.platform.empty());
    EXPECT_FALSE(record.client_version.empty());
    EXPECT_GT(record.date, 0);
    EXPECT_GT(record.system_memory_size, 0u);
    EXPECT_GT(record.used_memory, 0u);
}

TEST_F(RecordsTest, TheSaveDocumentFillsThePlayerFields) {
    auto& save = MakePlayer();
    save.registerStamp = 1700000000123;
    save.sessionId = 7;
    save.ref = "friend";
    save.afAttribution = "paid";
    save.afCampaign = "spring";
    save.afAdset = "set-a";
    save.billing = MakeShared<Save::BillingData>();
    // The first item gives first_payment_date, and the prices add up: 1.99 + 4.99 = 6.98 over 2
    // payments.
    save.billing->items.push_back({.timestamp = 1700000001000, .price = 1.99});
    save.billing->items.push_back({.timestamp = 1700000002000, .price = 4.99});
    save.adTestData->id = 42;
    save.adTestData->track = "b";
    save.adTestData->name = "bigger-rewards";
    // Two fails in a row make this the third attempt, so the record reports 3.
    save.levels->failStreak = 2;
    save.lives->count = 4;
    // The two quest fields have separate sources: `quest` is the number of completed quests, here
    // 1, while `quest_id` is the last completed id, here 11.
    save.quests->completedQuests.push_back(MakeShared<Save::QuestItem>(11, Save::QuestState::After));
    save.quests->lastCompletedQuestId = 11;
    // Currency 1 is reported as soft and currency 2 as hard.
    save.moneyData->currencyCounts = {MakeShared<Save::CurrencyCounts>(1, 250),
                                      MakeShared<Save::CurrencyCounts>(2, 30)};

    // The fields are filled while the record is constructed, so the whole save has to be ready by
    // this line.
    FailedLevelData record(kRecordsDefault);
    EXPECT_EQ(record.register_date, 1700000000123);
    EXPECT_EQ(record.register_stamp, 1700000000123);
    EXPECT_EQ(record.first_payment_date, 1700000001000);
    EXPECT_DOUBLE_EQ(record.payments_amount, 6.98);
    EXPECT_EQ(record.payments_count, 2u);
    EXPECT_EQ(record.ab_id, 42u);
    EXPECT_EQ(record.track_id, "b");
    EXPECT_EQ(record.ab_name, "bigger-rewards");
    EXPECT_EQ(record.session_id, 7u);
    EXPECT_EQ(record.ref, "friend");
    EXPECT_EQ(record.attribution, "paid");
    EXPECT_EQ(record.campaign, "spring");
    EXPECT_EQ(record.adset, "set-a");
    EXPECT_EQ(record.attempt, 3u);
    EXPECT_EQ(record.lives, 4u);
    EXPECT_EQ(record.lives_left, 4u);
    EXPECT_EQ(record.quest, 1u);
    EXPECT_EQ(record.quest_id, 11u);
    EXPECT_EQ(record.soft, 250u);
    EXPECT_EQ(record.hard, 30u);
}

TEST_F(RecordsTest, ASaveWithoutPurchasesHasNoFirstPayment) {
    MakePlayer();
    StartLevelData record(kRecordsDefault);
    // Zero stands for "never paid" here, not for a moment in time.
    EXPECT_EQ(record.first_payment_date, 0);
    EXPECT_EQ(record.payments_count, 0u);
}

TEST_F(RecordsTest, TheEnvelopeHoldsTheTableAndTheCommonFieldsBeforeTheFamilys) {
    ClickNotificationData record(7, GameEventName::ClickNotification, kRecordsDefault);
    auto envelope = Core::Json::ParseTree(record.GetJson<ClickNotificationData>());
    ASSERT_TRUE(envelope);
    EXPECT_EQ(Keys(*envelope), (std::vector<std::string>{"table", "data"}));
    EXPECT_EQ(Text(*envelope, "table"), "notifications");
    auto keys = Keys(*envelope->Find("data"));
    // Guards the `keys.end() - 3` below, which would step before the start of a shorter list.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), "date");
    // Common fields run from "date" to "winstreak_level", and the notification's own "type" and
    // "id" follow them. The last three keys thus show both the end of the common part and the
    // whole family part.
    EXPECT_EQ((std::vector<std::string>(keys.end() - 3, keys.end())),
              (std::vector<std::string>{"winstreak_level", "type", "id"}));
    EXPECT_EQ(envelope->Find("data")->Find("id")->UInt(), 7u);
}

TEST_F(RecordsTest, TheEnvelopeIsMadeOnceAndKept) {
    SendNotificationData record(1, GameEventName::SendNotification, kRecordsDefault);
    auto first = record.GetJson<SendNotificationData>();
    // The first GetJson call fixes the text: an id changed to 99 afterwards no longer reaches it.
    // Fields must have their final values before that call.
    record.id = 99;
    EXPECT_EQ(record.GetJson<SendNotificationData>(), first);
}

TEST_F(RecordsTest, ARecordWithoutTableOrOfAnotherClassHasNoEnvelope) {
    // A plain GameEventData has no table, so GetJson gives empty text and logs the reason.
    GameEventData bare("BARE", kRecordsDefault);
    EXPECT_EQ(bare.GetJson<GameEventData>(), "");
    EXPECT_TRUE(Logged("Table name is null, log not sended"));
    StartLevelData level(kRecordsDefault);
    // The record has a table this time, but it is asked for as a class it does not belong to,
    // which also gives empty text.
    EXPECT_EQ(level.GetJson<SendNotificationData>(), "");
}

TEST_F(RecordsTest, TheLevelScreenGivesNameProgressAndBoostUse) {
    auto screen = MakeShared<FakeLevelScreen>();
    AnalyticsPorts::LevelScreen = screen;
    screen->name = "level_12.txt";
    screen->assisted = true;
    // Boost uses are summed over the triggers: 2 of the first and 1 of the other make the
    // spend_count of 3.
    screen->triggers = {{1, 2}, {3, 1}};
    struct Case {
        int start, current;
        float progress;
    };
    // Progress is the share of tiles removed: from 10 down to 4 gives 1 - 4/10 = 0.6. A start of 0
    // counts as done, which avoids dividing by zero, and 12 tiles left of 10 gives 0 where the
    // plain formula would give -0.2.
    for (auto c : {Case{10, 4, 0.6f}, Case{0, 0, 1.0f}, Case{10, 12, 0.0f}, Case{10, 0, 1.0f}}) {
        screen->startTiles = c.start;
        screen->currentTiles = c.current;
        // A new record is needed for each case, because the screen is read during construction.
        // The level name loses its ".txt" ending on the way.
        FailedLevelData record(kRecordsDefault);
        EXPECT_FLOAT_EQ(record.condition, c.progress) << c.start << " -> " << c.current;
        EXPECT_EQ(record.level_name, "level_12");
        EXPECT_EQ(record.boost_status, 1);
        EXPECT_EQ(record.spend_count, 3u);
    }
    // Without a round, progress returns to the -1000 marker and the boost count to 0, although the
    // triggers are still set on the screen.
    screen->hasRound = false;
    EXPECT_EQ(LevelData::TilesProgress(), -1000.0f);
    EXPECT_EQ(LevelData::GetSpendInGameBoostCount(), 0u);
}

TEST_F(RecordsTest, ALevelWonWithTwoSoftItemsReportsTheLaterOne) {
    Drops reward;
    // Currency 1 appears twice, with 10 and then 25. The later item replaces the earlier one, so
    // the gain is 25 and not 35.
    reward.money = {MakeShared<MoneyDropItem>(1, 10), MakeShared<MoneyDropItem>(2, 3),
                    MakeShared<MoneyDropItem>(1, 25)};
    CompleteLevelData record(&reward, kRecordsDefault);
    EXPECT_EQ(record.soft_gain, 25u);
    EXPECT_EQ(record.hard_gain, 3u);
    EXPECT_EQ(record.status, "complete");
    // A null reward is allowed and reports no gain.
    CompleteLevelData none(nullptr, kRecordsDefault);
    EXPECT_EQ(none.soft_gain, 0u);
}

TEST_F(RecordsTest, MetaRecordsSumDropRecordsAndDropSets) {
    DropData coins;
    coins.id = DropItem::CURRENCY_DROP;
    // Here entries of the same currency are summed, unlike in the completed level record: 100 + 20
    // = 120 soft.
    coins.data.currency = std::vector<DropData::Currency>{{1, 100}, {2, 5}, {1, 20}};
    DropData boosts;
    boosts.id = DropItem::BOOST_DROP;
    // Boost 1 counts as clear, 2 as reverse and 3 as shuffle. The entry {9, 7} has none of these
    // ids and adds to none of the three totals.
    boosts.data.boost = std::vector<DropData::Boost>{{1, 1}, {3, 2}, {2, 4}, {9, 7}};
    boosts.data.lives = 2;
    boosts.data.unlLives = 30;
    boosts.data.decorSkin = std::vector<DropData::DecorSkin>{{501}};
    boosts.data.wardrobeSkin = std::vector<DropData::WardrobeSkin>{{77}};
    // Both drop records flow into one analytics record: currencies from the first, boosts, lives
    // and skins from the second. Plain lives and unlimited lives stay in separate fields, 2 and
    // 30.
    DropChangedMetaData fromRecords("bank", "bank_buy", kRecordsDefault, std::vector<DropData>{coins, boosts}, 12);
    EXPECT_EQ(fromRecords.soft_update, 120);
    EXPECT_EQ(fromRecords.hard_update, 5);
    EXPECT_EQ(fromRecords.boost_clear_update, 1);
    EXPECT_EQ(fromRecords.boost_reverse_update, 4);
    EXPECT_EQ(fromRecords.boost_shuffle_update, 2);
    EXPECT_EQ(fromRecords.life_update, 2);
    EXPECT_EQ(fromRecords.life_time_update, 30);
    EXPECT_EQ(fromRecords.decor_skin_update, (std::vector<std::int32_t>{501}));
    EXPECT_EQ(fromRecords.wardrobe_skin_update, (std::vector<std::int32_t>{77}));
    EXPECT_EQ(fromRecords.bank_id, 12);
    EXPECT_EQ(fromRecords.place, "bank");

    // The same fields are filled from a Drops set, whose items are objects of their own class
    // instead of library records.
    Drops set;
    set.money = {MakeShared<MoneyDropItem>(1, 40)};
    set.boosts = {MakeShared<BoostDropItem>(3, 1)};
    set.lives = MakeShared<LivesDropItem>(3);
    set.wardrobeSkins = {MakeShared<WardrobeSkinDropItem>(15)};
    DropChangedMetaData fromSet("reward_level", "reward", kRecordsDefault, set, 0);
    EXPECT_EQ(fromSet.soft_update, 40);
    EXPECT_EQ(fromSet.boost_shuffle_update, 1);
    EXPECT_EQ(fromSet.life_update, 3);
    EXPECT_EQ(fromSet.wardrobe_skin_update, (std::vector<std::int32_t>{15}));

    // The two lists are paired by position, ids first and amounts second. Boost 2 stands at the
    // second and fourth position, so reverse is 1 + 5 = 6. Negative amounts are kept as they are,
    // and this constructor takes no place, so the field stays empty.
    DropChangedMetaData amounts("boost_use", kRecordsDefault, 0, -30, 0, {1, 2, 3, 2}, {-1, 1, 2, 5});
    EXPECT_EQ(amounts.hard_update, -30);
    EXPECT_EQ(amounts.boost_clear_update, -1);
    EXPECT_EQ(amounts.boost_reverse_update, 6);
    EXPECT_EQ(amounts.boost_shuffle_update, 2);
    EXPECT_EQ(amounts.place, "");
}

TEST_F(RecordsTest, ActivationNeedsAPlayerPastLevelFourteen) {
    // With no player there is no level to judge by, and activation stays 0.
    DropChangedMetaData withoutPlayer("boost_use", kRecordsDefault, 0, 0, 0, {}, {});
    EXPECT_EQ(withoutPlayer.activation, 0);
}

TEST_F(RecordsTest, RecordsWithAPlaceOfTheirOwnAreReadWithThatPlace) {
    CloseWindowMetaData close("rate_window", "after_level", 3, GameEventName::CloseWindowMeta, kRecordsDefault);
    MysteryCaseMetaData mystery("paid", 30, 2, GameEventName::MysteryCaseEventData, "bank_ads", "bank_ads");
    OfferActivityMeta offer("main_location", 4, "bank_available", 61, GameEventName::OfferActivityMeta,
                            kRecordsDefault);
    struct Case {
        // A reference to the base class lets one loop take three record classes without slicing
        // them; the records outlive the loop because they are locals of the test.
        const GameEventData& record;
        std::string place;
    };
    for (const auto& c : {Case{close, "after_level"}, Case{mystery, "bank_ads"}, Case{offer, "main_location"}}) {
        auto data = DataOf(c.record);
        EXPECT_EQ(Text(data, "place"), c.place) << c.record.Name();
        auto json = c.record.GetJson<GameEventData>();
        // The first and last position of the key are equal only when it is not written twice, as
        // could happen if the common fields and the record's own both wrote a place. A missing key
        // would pass here, but the value check above catches that.
        EXPECT_EQ(json.find("\"place\""), json.rfind("\"place\"")) << "one place key in " << c.record.Name();
    }
    // The price is passed as 30 and recorded as -30, because it leaves the player's balance.
    EXPECT_EQ(mystery.hard_update, -30);
    EXPECT_EQ(mystery.BroadcastChannel(), 1);
    EXPECT_EQ(offer.bank_id, 61);
}

TEST_F(RecordsTest, UnknownServicesAndDressingKindsAreArgumentErrors) {
    std::vector<DropData> none;
    // The type comes from the social service alone: "reward" and "error" as second argument do not
    // change it. A service without a type, as Google below, throws instead of producing a record.
    EXPECT_EQ(
        Text(DataOf(CheckInMeta(ESocialService::Facebook, "reward", none, GameEventName::CheckInMeta, kRecordsDefault)),
             "type"),
        "fb_connection");
    EXPECT_EQ(
        Text(DataOf(CheckInMeta(ESocialService::Apple, "error", none, GameEventName::CheckInMeta, kRecordsDefault)),
             "type"),
        "apple_connection");
    EXPECT_THROW(CheckInMeta(ESocialService::Google, "reward", none, GameEventName::CheckInMeta, kRecordsDefault),
                 std::invalid_argument);
    using Action = DressingMetaData::ActionType;
    struct Case {
        DressingType dressing;
        Action action;
        std::string type;
    };
    // Place and Tap take the dressing kind as prefix, while SkinBuyAds keeps one name for both
    // kinds.
    for (const auto& c : {Case{DressingType::Wardrobe, Action::Place, "wardrobe_place"},
                          Case{DressingType::Makeup, Action::Tap, "makeup_tap"},
                          Case{DressingType::Makeup, Action::SkinBuyAds, "skin_buy_ads"}})
        EXPECT_EQ(DressingMetaData::GetType(c.dressing, c.action), c.type);
    // The casts make values for which GetPlace and GetType have no name, and both must throw
    // rather than return some text.
    EXPECT_THROW(DressingMetaData::GetPlace(static_cast<DressingType>(5)), std::invalid_argument);
    EXPECT_THROW(DressingMetaData::GetType(DressingType::Wardrobe, static_cast<Action>(9)), std::invalid_argument);
    // The dressing kind decides which field receives the id 21: for makeup it is npc_makeup_id,
    // and npc_wardrobe_id stays 0.
    DressingMetaData makeup(DressingType::Makeup, Action::Tap, 1, "Mia", "lips", 21, 150, "Var_lips", "Red", "",
                            GameEventName::Wardrobe, kRecordsDefault);
    EXPECT_EQ(makeup.npc_makeup_id, 21);
    EXPECT_EQ(makeup.npc_wardrobe_id, 0);
    EXPECT_EQ(makeup.place, "makeup");
}

TEST_F(RecordsTest, SessionsCountOnlyActiveBattlePasses) {
    struct Passes : IAnalyticsBattlePasses {
        // The second number is the level and the flag tells whether the pass is active. The
        // regular pass has level 5 but is off, so its fields below are all 0; the short one is on
        // and reports level 2.
        std::optional<AnalyticsBattlePass> Regular() const override { return AnalyticsBattlePass{3, 5, false}; }
        std::optional<AnalyticsBattlePass> Short() const override { return AnalyticsBattlePass{4, 2, true}; }
    };
    auto passes = MakeShared<Passes>();
    // The port is set before the session record is made, because the constructor reads the passes
    // from it.
    AnalyticsPorts::BattlePasses = passes;
    SessionsData session("start", kRecordsDefault);
    EXPECT_EQ(session.battle_pass, 0u);
    EXPECT_EQ(session.bpw, 1u);
    EXPECT_EQ(session.battlepass_level, 0u);
    EXPECT_EQ(session.battlepass_id, 0u);
    EXPECT_EQ(session.bpw_level, 2u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
