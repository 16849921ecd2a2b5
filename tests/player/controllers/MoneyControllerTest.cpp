/*
 * Exercises the two sets of currency counts: the real ones in the saved document and the displayed
 * copy shown by the HUD. The fixture builds the controller over that document and counts the
 * announcements of displayed changes. The tests move one side or both, realign with SyncDatas or
 * reload, then compare counts, document entries and announcements.
 */
#include <gtest/gtest.h>

#include "library/rewards/PriceItem.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/MoneyController.h"
#include "player/save/MoneyData.h"

namespace Quorlin::Game::Testing {
namespace {

class MoneyControllerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        money = Make<MoneyController>();
        // Added after Make, so anything announced during set-up stays out of the count.
        money->OnFakeChanged.Add(money.Get(), [this] { ++fakeChanges; });
    }
    Shared<MoneyController> money;
    int fakeChanges = 0;
};

TEST_F(MoneyControllerTest, RealCountsStopAtZeroWhileDisplayedOnesGoBelow) {
    // Both sides rise to 30 with one announcement. The real -100 then stops at 0 and announces
    // nothing, while the displayed one gives 30 - 100 = -70 and the second announcement.
    money->ChangeMoneyDatas(1, 30);
    money->ChangeRealMoneyData(1, -100);
    money->ChangeFakeMoneyData(1, -100);
    EXPECT_EQ(money->GetSoftCount(), 0);
    EXPECT_EQ(money->GetFakeSoftCount(), -70);
    EXPECT_EQ(document->moneyData->currencyCounts[0]->count, 0);
    EXPECT_EQ(fakeChanges, 2);
    money->ChangeFakeMoneyData(1, 0);
    EXPECT_EQ(fakeChanges, 3) << "a displayed change of 0 is announced too";
}

TEST_F(MoneyControllerTest, CurrencyWithoutEntry) {
    EXPECT_TRUE(money->HasEnough(9, 0));
    EXPECT_FALSE(money->HasEnough(9, 1));
    EXPECT_EQ(money->GetCurrencyCount(9), 0);
    // A change to a currency without an entry adds one at the back, and 0 - 5 is held at 0.
    money->ChangeRealMoneyData(9, -5);
    ASSERT_EQ(document->moneyData->currencyCounts.size(), 5u);
    EXPECT_EQ(document->moneyData->currencyCounts.back()->currencyId, 9);
    EXPECT_EQ(document->moneyData->currencyCounts.back()->count, 0);
    EXPECT_TRUE(money->HasEnough(MoneyPriceItem(9, 0)));
    EXPECT_FALSE(money->HasEnough(MoneyPriceItem(9, 1)));
}

TEST_F(MoneyControllerTest, DisplayedCopyNeverSharesEntriesWithTheDocument) {
    money->ChangeMoneyDatas(2, 50);
    money->ChangeFakeMoneyData(2, -10);
    EXPECT_EQ(money->GetHardCount(), 50);
    EXPECT_EQ(money->GetFakeHardCount(), 40);

    money->SyncDatas();
    EXPECT_EQ(money->GetFakeHardCount(), 50);
    // If SyncDatas shared the document's entries instead of copying their counts, this would lower
    // the real 50 too.
    money->ChangeFakeMoneyData(2, -10);
    EXPECT_EQ(money->GetHardCount(), 50) << "a displayed change after realigning touches the display only";
    EXPECT_EQ(money->GetFakeHardCount(), 40);
}

TEST_F(MoneyControllerTest, RealigningAnnouncesOnlyWhenACountMoved) {
    money->ChangeRealMoneyData(1, 25);
    const int before = fakeChanges;
    money->SyncDatas();
    EXPECT_EQ(money->GetFakeSoftCount(), 25);
    EXPECT_EQ(fakeChanges, before + 1) << "the HUD must hear of the realigned count";
    money->SyncDatas();
    EXPECT_EQ(fakeChanges, before + 1) << "equal counts change nothing";
}

TEST_F(MoneyControllerTest, ReloadRebuildsTheDisplayFromTheDocument) {
    money->ChangeFakeMoneyData(1, 500);
    money->Clear();
    money->ReloadData(document);
    EXPECT_EQ(money->GetFakeSoftCount(), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
