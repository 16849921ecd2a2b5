/*
 * Runs the simple two-pack offer window against a live offer and checks what loading, locking,
 * disposal and the set bonus do. The fixture starts the player at level 20, runs offer checks
 * until the simple offer is active, and then builds the window from a small markup template. Tests
 * that need a bound offer call Load before Lock, and they watch the panel's lock counter and the
 * closed counter. The last two tests use the window class's static functions on bank records
 * instead of the window itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/shop/BankType.h"
#include "offers/ui/OfferWindowFixture.h"
#include "offers/ui/windows/SimpleSpecialOfferWindow.h"
#include "offers/ui/windows/TwoPackOfferWindow.h"
#include "player/controllers/DecorController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

/// The simple two-pack window with its lock in a test's hands.
class TwoPackProbe : public SimpleSpecialOfferWindow {
    STAGE_COMPONENT(TwoPackProbe)

public:
    using TwoPackOfferWindow::IsLocked;
    using TwoPackOfferWindow::Lock;
    using TwoPackOfferWindow::Unlock;
};

// The template below names this class as an element, so the registered name and the markup must
// stay the same.
STAGE_REGISTER(TwoPackProbe);

/// The window with the hard-currency panel it locks, and no pack views, art or motion.
const char* const TwoPackTemplate =
    "<Node name=\"TwoPack\" size=\"600 400\"><CanvasGroup/><UiTransition/><WindowDummy/>"
    "<TwoPackProbe hardCurrencyPanel=\"#crystals\"/>"
    "<Node name=\"crystals\"><HardCurrencyPanel currencyCountText=\"#crystals/count\" "
    "addCurrencyButton=\"#crystals/add\" hudReceiver=\"#crystals/receiver\"/>"
    "<Node name=\"count\"><Text/></Node><Node name=\"add\" size=\"100 100\"><Image sprite=\"kit/white\"/><Button/>"
    "<DummyButton/></Node><Node name=\"receiver\"/></Node></Node>";

constexpr int SmallPack = 4040;  // 89.1, 1000 coins and a boost
constexpr int LargePack = 4041;  // 179.1, 120 crystals and two boosts
constexpr int DecorPart = 4050;  // 89.1, 800 coins and the fountain's decor (with-image)
constexpr int CrystalPart = 4051;

class TwoPackWindowTest : public OfferWindowFixture {
protected:
    // A failed ASSERT in here ends the setup, and gtest then skips the test body, so the tests may
    // use window without a null check.
    void SetUp() override {
        OfferWindowFixture::SetUp();
        Serve("TwoPack", TwoPackTemplate);
        StartAtLevel(20);
        ASSERT_TRUE(Offers()->AddOffer(BankType::SimpleOffer));
        // Room for every offer: one starts at each check.
        Control().maxSlotsOffer = 8;
        Offers()->SetCurrentActiveOfferCount(8);
        // At most seven checks, t = 1 to 7, stopping as soon as the simple offer runs; other
        // offers may take the earlier starts.
        for (int t = 1; t < 8 && !IsRunning(BankType::SimpleOffer); ++t) CheckAt(t);
        ASSERT_TRUE(IsRunning(BankType::SimpleOffer));
        window = Make<TwoPackProbe>("TwoPack");
        ASSERT_TRUE(window);
        // The same node that hardCurrencyPanel="#crystals" names in the template, so the lock
        // counts read here are those the window changes.
        panel = window->GetNode().Find("crystals")->GetComponent<HardCurrencyPanel>();
    }
    // The callback captures the fixture and counts its calls in closed, which lets a test tell a
    // kept callback from a dropped one.
    Core::Callback<void()> Counting() {
        return Core::Callback<void()>(window.Get(), [this] { ++closed; });
    }
    int Available() { return Misses("bank_available"); }

    Ref<TwoPackProbe> window;
    Ref<HardCurrencyPanel> panel;
    int closed = 0;
};

// The entry is shortened in place and the offer rebound to it, so Load meets a single pack. The
// second half restores the pair and shows that the same window can still load after a refusal.
TEST_F(TwoPackWindowTest, AnOfferOfOnePackOpensNothingAndLogsNothing) {
    auto entry = Entry(BankType::SimpleOffer);
    ASSERT_EQ(entry->bankIds.size(), 2u);
    // A copy, because the resize below drops the second id and the restore needs both.
    const auto both = entry->bankIds;
    entry->bankIds.resize(1);
    Offer(BankType::SimpleOffer)->Rebind(entry);
    EXPECT_FALSE(window->Load(Counting()));
    EXPECT_EQ(Available(), 0) << "the packs are counted before the offer is bound or logged";
    EXPECT_FALSE(window->Offer());
    // Raised by hand: had the failed Load kept the callback, closed would now be 1.
    window->OnClosed.Raise(Ref<BaseWindow>(window.Get()));
    EXPECT_EQ(closed, 0) << "nor is the callback kept";

    entry->bankIds = both;
    Offer(BankType::SimpleOffer)->Rebind(entry);
    ASSERT_TRUE(window->Load(Counting()));
    EXPECT_EQ(Available(), 1);
    EXPECT_EQ(BankItemIds(window->BankLibItems()), (std::vector<int>{SmallPack, LargePack}));
}

// Lock and Unlock are called twice each, so a plain counter without a locked flag would end at
// before + 2 here. The comparison is with a baseline since the panel may already hold a lock of
// its own.
TEST_F(TwoPackWindowTest, ABuyLocksTheHardCurrencyPanelOnceAndItsEndFreesItOnce) {
    ASSERT_TRUE(window->Load(Counting()));
    const int before = panel->InteractionLockCount();  // the panel's own while it is hidden
    window->Lock();
    window->Lock();
    EXPECT_TRUE(window->IsLocked());
    EXPECT_EQ(panel->InteractionLockCount(), before + 1) << "a second lock changes nothing";
    const auto& history = panel->InteractionLockHistory();
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const std::string& line) {
        return line.find("SimpleSpecialOfferWindow::Lock") != std::string::npos;
    }));
    window->Unlock();
    window->Unlock();
    EXPECT_FALSE(window->IsLocked());
    EXPECT_EQ(panel->InteractionLockCount(), before) << "nor does a second unlock";
}

// No Unlock is called: disposing the window has to give back the lock it took, or the panel would
// stay blocked after the window is gone.
TEST_F(TwoPackWindowTest, AWindowGoneMidPurchaseLeavesThePanelFree) {
    ASSERT_TRUE(window->Load(Counting()));
    const int before = panel->InteractionLockCount();
    window->Lock();
    window->Dispose(false);
    EXPECT_EQ(panel->InteractionLockCount(), before);
}

TEST_F(TwoPackWindowTest, TheSetsBonusIsTheDecorOfItsCheapestPartAndThePartsCreditNoDecor) {
    // Passed with the dearer part first, so returning the input order unchanged would fail the
    // next check.
    const auto parts = TwoPackOfferWindow::LibraryRecordsCheapestFirst({Bank(CrystalPart), Bank(DecorPart)});
    EXPECT_EQ(BankItemIds(parts), (std::vector<int>{DecorPart, CrystalPart}));
    const auto bonus = TwoPackOfferWindow::CompletionBonusOf(parts);
    ASSERT_EQ(bonus.decorSkins.size(), 1u);
    EXPECT_TRUE(bonus.money.empty() && bonus.boosts.empty()) << "the decor alone";
    // A set whose cheapest part carries no decor has an empty bonus.
    EXPECT_TRUE(TwoPackOfferWindow::CompletionBonusOf({Bank(CrystalPart)}).IsEmpty());
    const auto goods = TwoPackOfferWindow::GoodsWithoutDecor(*Bank(DecorPart));
    EXPECT_TRUE(goods.decorSkins.empty());
    EXPECT_FALSE(goods.IsEmpty()) << "the coins stay";
}

TEST_F(TwoPackWindowTest, TheBonusIsGrantedOnlyWithThePartThatCompletesTheSet) {
    const auto bonus = TwoPackOfferWindow::CompletionBonusOf({Bank(DecorPart)});
    auto skin = DecorSkinLibrary::Instance()->GetItem(bonus.decorSkins.front()->id);
    ASSERT_TRUE(skin && skin->Decor());
    // Asks the player again at each call, so it shows the state before and after each grant.
    const auto owned = [&] { return player->Decor()->HasSkin(skin->Decor()->scenePath, skin->systemId); };
    ASSERT_FALSE(owned());
    // The refusal comes first; after a real grant the skin would be owned and this check could
    // prove nothing.
    TwoPackOfferWindow::GrantCompletionBonus(false, bonus);
    EXPECT_FALSE(owned());
    TwoPackOfferWindow::GrantCompletionBonus(true, bonus);
    EXPECT_TRUE(owned());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
