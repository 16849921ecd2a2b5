/*
 * Drives three store back ends by hand against the desktop store. Outside the editor test, a
 * purchase is started, Choose picks the buyer's answer and Pump delivers it. The result comes back
 * either through the static purchase events, which the fixture counts in successes and errors, or
 * through callbacks that need further frames. The store's Kept list shows which payments are still
 * unconsumed, so the tests use it to tell paid from finished.
 */
#include <gtest/gtest.h>

#include <optional>

#include "device/DataFolder.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StandInDialogs.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/PurchasingService.h"
#include "monetization/purchasing/stores/HuaweiSdk.h"
#include "monetization/purchasing/stores/SamsungInApp.h"
#include "monetization/purchasing/stores/SmallStoreBackEnds.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr const char* ProductId = "lumora.store.crystals.1";

/// The back ends nothing creates, over the desktop store.
class BackEndsTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The data folder is set before the store is created, so that the store works in this
        // test's temporary folder.
        Device::DataFolder::Set(dataFolder.Path());
        desk = MakeShared<Device::DesktopStore>();
        storeOverride.emplace(desk);
        listener = MakeShared<Listener>();
        Events::OnSuccess_Purchase.Add(&*listener, [this](const PurchaseEventArgs&) { ++successes; });
        Events::OnError_Purchase.Add(&*listener, [this](const PurchaseEventArgs&) { ++errors; });
    }
    void TearDown() override {
        // The handlers capture this and the events are static, so they are cleared while the
        // fixture still exists.
        Events::ClearAll();
        HuaweiSdk::Reset();
        Device::StandInDialogs::Reset();
        storeOverride.reset();
        Device::DataFolder::Set({});
        HubTest::TearDown();
    }
    static Shared<BillingProduct> Product() {
        return BillingProduct::Builder().WithStoreId(ProductId).WithClientBankId(2000);
    }
    struct Listener : Core::Object {};

    Quorlin::Testing::TempFolder dataFolder;
    Shared<Device::DesktopStore> desk;
    std::optional<Device::StoreSdk::Override> storeOverride;
    Shared<Listener> listener;
    int successes = 0, errors = 0;
};

TEST_F(BackEndsTest, TheEditorSellsAtOnceAndNoOtherBackEndCountsAsTheEngineStore) {
    auto service = MakeShared<PurchasingService>(MakeShared<EditorInApp>());
    std::vector<PurchasingResult> results;
    service->OnCompleted_PurchaseProcess.Add(&*listener, [&](const PurchasingResult& r) { results.push_back(r); });
    service->Initialize({Product()});
    EXPECT_FALSE(service->IsInitialized());  // only the engine store counts
    EXPECT_FALSE(service->InApp());
    // Initialize skips an initialised back end: the bus is not heard, the editor still raises it.
    service->InitiatePurchase(Product());
    // No dialog is answered and no frame runs, so the success must have been raised inside
    // InitiatePurchase.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(results.empty());
    service->Dispose();
}

TEST_F(BackEndsTest, TheSamsungStoreConsumesWhatIsPaidAndWhatWasOwned) {
    {
        // An earlier run paid and never consumed.
        Device::StoreSdk::Listener keep;
        // Pending tells the store that the game has not finished with the payment, which is what
        // leaves it in Kept.
        keep.processPurchase = Callback<Device::StoreSdk::ProcessResult(
            const Device::StoreSdk::Product&, const Device::StoreSdk::Transaction&)>::Unowned([](const auto&,
                                                                                                 const auto&) {
            return Device::StoreSdk::ProcessResult::Pending;
        });
        auto shared = MakeShared<Device::DesktopStore>();
        // The override lasts for this block; after it the back end under test works with the
        // fixture's desk.
        Device::StoreSdk::Override use(shared);
        shared->Initialize({{ProductId, Device::StoreSdk::ProductType::Consumable}}, keep);
        shared->InitiatePurchase(ProductId, "2000");
        Device::StandInDialogs::Choose("store", "pay");
        Device::StandInDialogs::Pump();
        ASSERT_EQ(shared->Kept().size(), 1u);
    }
    auto samsung = MakeShared<SamsungInApp>();
    samsung->Initialize({Product()});
    EXPECT_TRUE(samsung->IsInitialized());
    EXPECT_EQ(samsung->Products().size(), 1u);
    EXPECT_TRUE(desk->Kept().empty());  // the owned item was consumed at the start

    samsung->InitiatePurchase(*Product());
    Device::StandInDialogs::Choose("store", "cancel");
    Device::StandInDialogs::Pump();
    EXPECT_EQ(errors, 1);
    samsung->InitiatePurchase(*Product());
    Device::StandInDialogs::Choose("store", "pay");
    Device::StandInDialogs::Pump();
    // One, not two: consuming the item owned from the earlier run raised no success, as nothing
    // was bought then.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(desk->Kept().empty());
}

TEST_F(BackEndsTest, HuaweiAnswersOnTheMainThreadAndEachCallbackOnce) {
    HuaweiSdk::Initialize();
    int signedIn = 0, refused = 0;
    // The refusal comes inside the call, without a frame, unlike the sign-in answer below.
    HuaweiSdk::CheckIapAvailability([&] { FAIL(); }, [&] { ++refused; });  // not signed in yet
    EXPECT_EQ(refused, 1);
    HuaweiSdk::SignIn([&] { ++signedIn; }, [&] { FAIL(); });
    EXPECT_EQ(signedIn, 0);  // handed to the next frame
    Frames(1);
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(HuaweiSdk::IsSignedIn());

    std::vector<Huawei::ProductInfoResult> products;
    HuaweiSdk::ObtainProductInfo(
        {ProductId}, {}, {}, [&](const auto& results) { products = results; }, [] {});
    Frames(1);
    // Three id lists were passed and three results are expected, the empty lists included. Both
    // checks are fatal because buy indexes these lists.
    ASSERT_EQ(products.size(), 3u);
    ASSERT_EQ(products[0].productInfoList.size(), 1u);

    std::vector<std::int32_t> codes;
    int bought = 0;
    Huawei::PurchaseResultInfo purchase;
    const auto buy = [&] {
        HuaweiSdk::BuyProduct(
            products[0].productInfoList[0], "test",
            [&](const Huawei::PurchaseResultInfo& p) { ++bought, purchase = p; },
            [&](std::int32_t code) { codes.push_back(code); });
    };
    buy();
    Device::StandInDialogs::Choose("store", "cancel");
    Device::StandInDialogs::Pump();
    Frames(2);
    buy();
    Device::StandInDialogs::Choose("store", "pay");
    Device::StandInDialogs::Pump();
    Frames(2);
    // Comparing the whole list also shows that the cancel was reported once and that the paid
    // purchase added no error code.
    EXPECT_EQ(codes, std::vector<std::int32_t>{Huawei::OrderStateCanceled});
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(purchase.purchaseToken.empty());
    // No answer is chosen here: the paid but unconsumed product is refused by itself, and its code
    // is appended after the cancel code.
    buy();  // owned until consumed
    Frames(2);
    EXPECT_EQ(codes.back(), Huawei::OrderProductOwned);
    HuaweiSdk::ConsumePurchase(purchase);
    EXPECT_TRUE(desk->Kept().empty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
