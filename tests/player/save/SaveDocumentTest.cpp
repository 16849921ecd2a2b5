/*
 * Checks the player's save document: how it is written as JSON and read back, how one document is
 * copied over another, and the rules of its smaller records. Most tests fill a document, write it
 * with ToJson and read it again, then look at the fields or at the raw text, since key order and
 * spelling belong to the format too. Reading fills in missing and null parts but refuses a
 * document with a value of the wrong type. The last test damages a filled document at random and
 * demands that whatever still reads can be written and read once more.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "base/fields/Json.h"
#include "library/records/events/BattlePassType.h"
#include "library/rewards/DropData.h"
#include "player/save/ABTestData.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/events/BattlePassSaveData.h"
#include "player/save/events/EventItem.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/LevelRangeShowsData.h"
#include "player/save/shop/SpecialOfferData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game::Save {
namespace {

std::optional<Core::FieldTree> Tree(const PlayerData& data) { return Core::Json::ParseTree(data.ToJson()); }

// A refused text fails the test with the reader's reason but still returns null, because gtest's
// fatal assertions need a function returning void. Use it only for texts that are meant to parse,
// since callers use the result at once.
Shared<PlayerData> Read(const std::string& text) {
    std::string error;
    auto data = PlayerData::FromJson(text, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

TEST(SaveDocumentTest, ANewDocumentWrittenAtOnceHoldsTheStartingState) {
    PlayerData data;
    data.LoadInitialState(1);
    // The value needs more than 32 bits, and its last digits would change if it were written
    // rounded.
    data.stamp = 1'700'000'000'123;
    const std::string text = data.ToJson();
    auto back = Read(text);
    EXPECT_EQ(back->stamp, 1'700'000'000'123);
    EXPECT_EQ(back->sessionId, 1);
    EXPECT_EQ(back->levels->currentLevelOrder, 1u);
    EXPECT_EQ(back->lives->count, 5);
    ASSERT_EQ(back->moneyData->currencyCounts.size(), 4u);
    // Currency ids start at 1, so index 0 holds id 1 and index 3 holds id 4.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->moneyData->currencyCounts[i]->currencyId, i + 1);
        EXPECT_EQ(back->moneyData->currencyCounts[i]->count, 0);
    }
    // This is the four-letter text "null", not a JSON null.
    EXPECT_EQ(back->adTestData->libver, "null");
    EXPECT_EQ(back->quests->currentChapterOrder, 0);
    // Every key, in the document's order, every time.
    const std::string keys[] = {"\"timeHack\"",
                                "\"quests\"",
                                "\"skinAdProgresses\"",
                                "\"billing\"",
                                "\"LevelRangeShowsData\"",
                                "\"battlePass\"",
                                "\"whellOfFortuneEventItem\"",
                                "\"lastBattlePassId\""};
    // Each search starts where the previous key was found, so a key that moved ahead of its
    // predecessor is not found and fails the test. The keys are spelled as stored, odd spellings
    // included, and correcting one would cut off the values in existing saves.
    std::size_t at = 0;
    for (const auto& key : keys) {
        const auto found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
}

TEST(SaveDocumentTest, MissingKeysKeepDefaultsAndAbsentRecordsAreWrittenAsDefaults) {
    auto data = Read(R"({"sessionId": 7, "levels": {"currentLevelOrder": 12}, "unknownKey": [1, 2]})");
    EXPECT_EQ(data->sessionId, 7);
    EXPECT_EQ(data->levels->currentLevelOrder, 12u);
    EXPECT_EQ(data->lives->count, 5);
    EXPECT_FALSE(data->battlePass->regularBattlePass);
    EXPECT_TRUE(data->battlePass->finishedRegularBattlePasses.empty());
    EXPECT_FALSE(data->billing->pendingPayment);
    // The list itself can be absent, which is not the same as empty in memory. Written out, both
    // become an empty array.
    EXPECT_FALSE(data->LevelRangeShowsData->levelRangeShowItems);

    auto tree = Tree(*data);
    ASSERT_TRUE(tree);
    const auto text = data->ToJson();
    // The regular battle pass is null in memory, as checked above, yet the text holds an object
    // with state 0, id 0 and type 0. The writer puts a default record in place of an absent one
    // instead of leaving out the key.
    EXPECT_NE(text.find(R"("regularBattlePass":{"state":0,"id":0,"type":0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("shortBattlePass":{"state":0)"), std::string::npos);
    EXPECT_NE(text.find(R"("pendingPayment":{"bankId":0,"storeId":"","price":0,"state":0)"), std::string::npos);
    EXPECT_NE(text.find(R"("plannedLevel":{"LevelId":0,"LevelType":0})"), std::string::npos);
    EXPECT_NE(text.find(R"("LevelRangeShowsData":{"levelRangeShowItems":[]})"), std::string::npos);
    EXPECT_NE(text.find(R"("type":"")"), std::string::npos);
}

TEST(SaveDocumentTest, AbsentPendingPaymentReadsBackAsNone) {
    PlayerData data;
    // The text holds a default payment object although no payment exists, so the reader must take
    // such an object as none. Otherwise one save and load would leave the player with a payment
    // that was never begun.
    auto back = Read(data.ToJson());
    EXPECT_FALSE(back->billing->pendingPayment);

    PendingPayment payment;
    // With these fields set the payment differs from the default one, so it has to survive
    // reading.
    payment.bankId = 31;
    payment.storeId = "pack_31";
    payment.state = EPaymentState::Pending;
    payment.serverTimestamp = 1'700'000'000'000ULL;
    data.billing->SetPendingPayment(payment);
    back = Read(data.ToJson());
    ASSERT_TRUE(back->billing->pendingPayment);
    EXPECT_EQ(*back->billing->pendingPayment, payment);
}

TEST(SaveDocumentTest, ExplicitNullsNeverLeaveARecordEmpty) {
    auto data = Read(R"({"quests": null, "lives": null, "billing": {"items": null, "pendingPayment": null},
                          "decorData": {"decorItems": [null, {"decorPath": "a"}]}, "battlePass": null,
                          "LevelRangeShowsData": {"levelRangeShowItems": null}, "rewards": null})");
    EXPECT_EQ(data->lives->count, 5);
    EXPECT_EQ(data->quests->currentChapterId, -1);
    EXPECT_TRUE(data->billing->items.empty());
    // A null in a list keeps its place and becomes a default item, so the size is 2 and the item
    // with path "a" stays at index 1. Code that walks the list can then use each entry without a
    // null check.
    ASSERT_EQ(data->decorData->decorItems.size(), 2u);
    EXPECT_TRUE(data->decorData->decorItems[0]);
    EXPECT_EQ(data->decorData->decorItems[1]->decorPath, "a");
    EXPECT_TRUE(data->battlePass);
    EXPECT_NO_THROW(data->ToJson());
}

TEST(SaveDocumentTest, TextsThatAreNotDocumentsAreRefused) {
    // The texts are, in order, an empty one, an array at the root, an object cut short, a number
    // for a record, text for a number, and a negative number for an unsigned field. Null is
    // forgiven by the reader, but one wrong type refuses the whole document.
    for (const char* text :
         {"", "[]", "{", R"({"quests": 5})", R"({"sessionId": "seven"})", R"({"levels": {"currentLevelOrder": -1}})"}) {
        std::string error;
        EXPECT_FALSE(PlayerData::FromJson(text, &error)) << text;
    }
}

TEST(SaveDocumentTest, CyrillicOfferKeyRoundTripsAndTheLatinSpellingIsIgnored) {
    // The bytes D0 A1 are the UTF-8 form of the Cyrillic letter that looks like a Latin C, and the
    // stored key contains that letter. Of the two spellings below, the Cyrillic one gives 40 and
    // the Latin one with 99 is ignored. Changing the key to the Latin letter would lose the value
    // in existing saves.
    const std::string cyrillic = "prev\xD0\xA1rystalsInMoneyBox";
    auto data = Read(R"({"specialOfferData": {"offers": [{"type": 7, ")" + cyrillic +
                     R"(": 40, "prevCrystalsInMoneyBox": 99}], "v": 1}})");
    ASSERT_EQ(data->specialOfferData->offers.size(), 1u);
    EXPECT_EQ(data->specialOfferData->offers[0]->prevCrystalsInMoneyBox, 40);
    const auto text = data->ToJson();
    EXPECT_NE(text.find("\"" + cyrillic + "\":40"), std::string::npos);
    EXPECT_EQ(text.find("prevCrystalsInMoneyBox"), std::string::npos);
}

TEST(SaveDocumentTest, EnumerationsAreWrittenAsNumbersAndReadBack) {
    PlayerData data;
    data.quests->completedQuests.push_back(MakeShared<QuestItem>(3, QuestState::After));
    // The record is null in a new document, so it must be made before its fields are set.
    data.battlePass->shortBattlePass = MakeShared<BattlePassData>();
    data.battlePass->shortBattlePass->state = BattlePassState::Active;
    data.battlePass->shortBattlePass->type = BattlePassType::Short;
    DropData drop;
    drop.id = 1;
    data.battlePass->pendingBattlePassDrops.push_back(drop);
    data.mysteryCaseEventItem->unclaimedDrop.push_back(drop);
    const auto text = data.ToJson();
    // QuestState::After is stored as 5. Saves hold the number and not the name, so renumbering the
    // enumeration would change what existing saves mean.
    EXPECT_NE(text.find(R"({"id":3,"state":5,"selectedVariantName":""})"), std::string::npos) << text;
    auto back = Read(text);
    EXPECT_EQ(back->quests->completedQuests[0]->state, QuestState::After);
    EXPECT_EQ(back->battlePass->shortBattlePass->type, BattlePassType::Short);
    EXPECT_EQ(back->battlePass->pendingBattlePassDrops.size(), 1u);
    EXPECT_EQ(back->mysteryCaseEventItem->unclaimedDrop.size(), 1u);
}

TEST(SaveDocumentTest, CopyKeepsTheTargetsOwnFactsAndReportQueue) {
    PlayerData source, target;
    source.sessionId = 9;
    source.daysGone = 4;
    source.timeHack = 600;
    source.type = "admin";
    source.levels->currentLevelOrder = 30;
    source.levels->lastUsualEaseName = "hard";
    source.isStarterVideoWatched = true;
    BillingCallbackData report;
    report.purchaseToken = "theirs";
    source.billing->pendingItems.push_back(report);
    source.quests->currentQuests.push_back(MakeShared<QuestItem>(5, QuestState::During));
    // Source and target hold different values, here and in the report queue, so the checks can
    // tell a kept value from a copied one.
    target.levels->lastUsualEaseName = "easy";
    report.purchaseToken = "mine";
    target.billing->pendingItems.push_back(report);

    target.CopyFrom(source);
    EXPECT_EQ(target.type, "admin");
    EXPECT_EQ(target.levels->currentLevelOrder, 30u);
    EXPECT_EQ(target.levels->lastUsualEaseName, "easy");
    // The target keeps its own starting values here: session 1 and not 9, day 0 and not 4, time
    // hack 0 and not 600.
    EXPECT_EQ(target.sessionId, 1);
    EXPECT_EQ(target.daysGone, 0);
    EXPECT_EQ(target.timeHack, 0);
    EXPECT_FALSE(target.isStarterVideoWatched);
    // The queue is neither replaced nor merged: the source's report "theirs" does not arrive, and
    // the size stays 1.
    ASSERT_EQ(target.billing->pendingItems.size(), 1u);
    EXPECT_EQ(target.billing->pendingItems[0].purchaseToken, "mine");
    // Entries are copied: changing the source later does not reach the target.
    source.quests->currentQuests[0]->state = QuestState::After;
    EXPECT_EQ(target.quests->currentQuests[0]->state, QuestState::During);

    // Of the facts held back above, the time hack is copied when the second argument is true.
    target.CopyFrom(source, true);
    EXPECT_EQ(target.timeHack, 600);
}

TEST(SaveDocumentTest, EventCopiesTakeTheEventsOwnFieldsAndKeepTheCommonOnes) {
    PlayerData source, target;
    source.mysteryCaseEventItem->bankId = 41;
    source.mysteryCaseEventItem->stateEndServerTime = 900;
    source.mysteryCaseEventItem->freeAttemptIsAvailable = true;
    source.mysteryCaseEventItem->lastFreeAttemptTimestamp = 77;
    source.whellOfFortuneEventItem->isActiveState = true;
    source.whellOfFortuneEventItem->showAdsCount = 3;
    source.whellOfFortuneEventItem->needToShowEventWindow = true;
    target.mysteryCaseEventItem->bankId = 12;
    target.whellOfFortuneEventItem->beginEventDate = 500;

    target.CopyFrom(source);
    // The reference is taken after the copy and stays on the same object, so the checks at the end
    // see what the second copy writes into it.
    const auto& mystery = *target.mysteryCaseEventItem;
    EXPECT_EQ(mystery.bankId, 12);
    EXPECT_EQ(mystery.stateEndServerTime, 0);
    EXPECT_TRUE(mystery.freeAttemptIsAvailable);
    EXPECT_EQ(mystery.lastFreeAttemptTimestamp, 77);
    const auto& wheel = *target.whellOfFortuneEventItem;
    EXPECT_FALSE(wheel.isActiveState);
    EXPECT_EQ(wheel.beginEventDate, 500);
    EXPECT_EQ(wheel.showAdsCount, 3);
    EXPECT_TRUE(wheel.needToShowEventWindow);

    // The common fields have a copy of their own.
    static_cast<EventItem&>(*target.mysteryCaseEventItem).CopyFrom(*source.mysteryCaseEventItem);
    // The cast selects the base class's own copy, which brings the fields that the document's copy
    // left alone: bankId goes from 12 to 41 and the end time from 0 to 900.
    EXPECT_EQ(mystery.bankId, 41);
    EXPECT_EQ(mystery.stateEndServerTime, 900);
}

TEST(SaveDocumentTest, APurchaseReportIsWrittenWithItsEmptySignatureInPlace) {
    BillingCallbackData report;
    report.purchaseToken = "t";
    report.bankId = 3;
    const std::string text = Core::Json::ToJson(report);
    const auto token = text.find("\"purchaseToken\"");
    // The signature must be written even when it is empty, and between its two neighbours, so the
    // positions in the text are compared as well.
    const auto signature = text.find("\"signature\":\"\"");
    const auto subscription = text.find("\"subscription\"");
    ASSERT_NE(signature, std::string::npos) << text;
    EXPECT_LT(token, signature);
    EXPECT_LT(signature, subscription);
}

TEST(SaveDocumentTest, PurchaseTotalsAndReports) {
    BillingData billing;
    BillingItem first{1000, "and", 31, 0.99, 1.5, "A"};
    BillingItem second{2000, "and", 32, 1.99, 2.25, "B"};
    EXPECT_TRUE(billing.AddItem(first));
    EXPECT_TRUE(billing.AddItem(second));
    // This purchase equals the first one in its leading three values, so it is refused although
    // its prices and last text differ. Its 50s must not reach the totals: 0.99 + 1.99 gives 2.98,
    // and 1.5 + 2.25 gives 3.75.
    EXPECT_FALSE(billing.AddItem(BillingItem{1000, "and", 31, 50, 50, "again"}));
    EXPECT_EQ(billing.count, 2);
    EXPECT_DOUBLE_EQ(billing.paid, 2.98);
    EXPECT_DOUBLE_EQ(billing.max, 1.99);
    EXPECT_DOUBLE_EQ(billing.paidV2, 3.75);
    EXPECT_DOUBLE_EQ(billing.maxV2, 2.25);

    BillingCallbackData report;
    report.purchaseToken = "t1";
    EXPECT_TRUE(billing.AddPending(report));
    report.bankId = 5;
    // The purchase token alone marks a report as a duplicate: another bankId under "t1" is still
    // refused.
    EXPECT_FALSE(billing.AddPending(report));
    EXPECT_EQ(billing.pendingItems.size(), 1u);

    // Both values sit on the edge of rounding to two places. 1.005 is stored slightly below its
    // decimal value and goes down to 1.0, while 0.125 is exact and its tie goes to the even digit,
    // giving 0.12 where rounding half up would give 0.13.
    billing.max = 1.005;
    billing.items[0].price = 0.125;
    billing.paid = 2.987;
    billing.RoundItems();
    EXPECT_DOUBLE_EQ(billing.max, 1.0);
    EXPECT_DOUBLE_EQ(billing.items[0].price, 0.12);
    // The running total is left as it is; rounding would have made it 2.99.
    EXPECT_DOUBLE_EQ(billing.paid, 2.987);
}

TEST(SaveDocumentTest, LevelRangeShowRecords) {
    LevelRangeShowsData shows;
    // -1 means that there is no record for the bank, as opposed to 0 for a record not shown yet.
    EXPECT_EQ(shows.GetBankShows(31), -1);
    // Updating the range of an unknown bank does nothing; it does not even create the list.
    shows.UpdateCurrentMinMax(31, 1, 10);
    EXPECT_FALSE(shows.levelRangeShowItems);
    shows.AddNewLevelRangeShowItem(31, 1, 10, 0);
    shows.UpdateRangeShowItemShowCount(31);
    shows.UpdateRangeShowItemShowCount(31);
    EXPECT_EQ(shows.GetBankShows(31), 2);
    // A changed range starts its count over, so the two shows from the range 1 to 10 drop to 0.
    shows.UpdateCurrentMinMax(31, 20, 30);
    EXPECT_EQ(shows.GetBankShows(31), 0);
    EXPECT_EQ(shows.Find(31)->currentMin, 20);

    LevelRangeShowsData copy;
    copy.CopyFrom(shows);
    // CopyFrom shares the records between the two objects: counting one show through the copy
    // raises the original from 0 to 1. Code that needs separate counts cannot rely on this copy.
    copy.UpdateRangeShowItemShowCount(31);
    EXPECT_EQ(shows.GetBankShows(31), 1);
}

TEST(SaveDocumentTest, AbTestModeReportsChanges) {
    ABTestData ab;
    // The first call reports a change, so a new object does not count as being in main mode yet.
    EXPECT_TRUE(ab.SetMainMode());
    EXPECT_FALSE(ab.SetMainMode());
    EXPECT_TRUE(ab.SetAbMode(4, "v4", "b", "test"));
    EXPECT_FALSE(ab.SetAbMode(4, "v4", "b", "test"));
    // One changed text, here "b" to "c", is enough to report a change under the same id.
    EXPECT_TRUE(ab.SetAbMode(4, "v4", "c", "test"));
    EXPECT_TRUE(ab.SetMainMode());
    EXPECT_EQ(ab.id, 0);
    EXPECT_EQ(ab.libver, "null");
}

/// Saves from storage or from the server may be damaged: each is read whole or refused, and a
/// document that was read writes and reads again. LUMORA_SAVE_MUTATIONS sets the count.
TEST(SaveDocumentTest, DamagedTextsAreReadWholeOrRefused) {
    PlayerData rich;
    rich.LoadInitialState(1);
    rich.quests->completedQuests.push_back(MakeShared<QuestItem>(3, QuestState::After));
    rich.decorData->decorItems.push_back(MakeShared<DecorItem>("Room/Bench", "Var_1"));
    rich.decorData->decorItems.back()->skins = {"Var_1", "Var_2"};
    rich.billing->AddItem(BillingItem{1000, "and", 31, 0.99, 1.5, "A"});
    PendingPayment payment;
    // Without a field set, the payment would read back as none and its record would not be
    // exercised.
    payment.bankId = 4;
    rich.billing->SetPendingPayment(payment);
    rich.LevelRangeShowsData->AddNewLevelRangeShowItem(8, 1, 10, 2);
    rich.specialOfferData->offers.push_back(MakeShared<SpecialOfferItem>());
    rich.battlePass->regularBattlePass = MakeShared<BattlePassData>();
    const std::string original = rich.ToJson();

    const char* values[] = {"null", "\"x\"", "[]", "{}", "-1", "1e300", "true", "[null]", "{\"a\":null}"};
    // Text that is not a number gives 0 from atoi. The loop then does nothing and the final check
    // on `read` fails, so a mistyped setting does not pass unnoticed.
    const int count = std::getenv("LUMORA_SAVE_MUTATIONS") ? std::atoi(std::getenv("LUMORA_SAVE_MUTATIONS")) : 3000;
    // The fixed seed gives the same texts on each run, so a failure can be repeated. A larger
    // count continues the same sequence and keeps its beginning.
    std::mt19937 random(20261228);
    int read = 0;
    for (int i = 0; i < count; ++i) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(random() % 3);
        // An erase can use up the text, and the position below is taken modulo its size, so an
        // empty text has to end the edits.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 128);
                    break;
                case 1:
                    text.erase(at, 1 + random() % 12);
                    break;
                default: {
                    // A value swapped for one of another type.
                    const auto colon = text.find(':', at);
                    // This break leaves only the switch: with no colon after the position the edit
                    // is dropped and the next one goes on.
                    if (colon == std::string::npos) break;
                    const auto end = text.find_first_of(",}]", colon + 1);
                    // In {"id":3,"state":5} with the colon at 5 and the comma at 7, one character
                    // is replaced, the 3. When no end is found, nothing is removed and the new
                    // value is inserted after the colon. The 9 must match the number of entries in
                    // `values`.
                    text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1, values[random() % 9]);
                }
            }
        }
        auto data = PlayerData::FromJson(text);
        // Refusing a damaged text is a valid result; only texts that were read go on to the second
        // round.
        if (!data) continue;
        ++read;
        const std::string again = data->ToJson();
        ASSERT_TRUE(PlayerData::FromJson(again)) << text;
    }
    // If each text were refused, the assertion in the loop would never run, so at least one must
    // have been read.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace Quorlin::Game::Save
