#include "monetization/purchasing/GamePurchasingService.h"

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/rewards/Drops.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "monetization/purchasing/stores/GooglePurchaseData.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/LevelData.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

Core::Ref<Player> CurrentPlayer() { return Player::Instance(); }

Core::Shared<BankLibItem> BankById(std::int32_t id) {
    auto library = BankLibrary::Instance();
    return library && id != 0 ? library->GetItem(id) : Core::Shared<BankLibItem>();
}

Core::Shared<BankLibItem> BankByStoreId(const std::string& storeId) {
    auto library = BankLibrary::Instance();
    return library ? library->GetItemByStoreId(storeId) : Core::Shared<BankLibItem>();
}

std::string OrderIdOf(const PurchasedProductInfo& info) {
    if (info.Receipt.empty()) return {};
    auto purchase = GooglePurchaseData(info.Receipt).Purchase();
    return purchase ? purchase->orderId : std::string();
}

}  // namespace

Core::Ref<GamePurchasingService> GamePurchasingService::Instance() {
    auto service = PurchasingService::Instance();
    auto* game = service ? dynamic_cast<GamePurchasingService*>(&*service) : nullptr;
    return game ? Core::Ref<GamePurchasingService>(game) : Core::Ref<GamePurchasingService>();
}

Core::Ref<GamePurchasingService> GamePurchasingService::InitPurchasingService(Core::Shared<IInAppPurchasing> backEnd) {
    if (auto existing = Instance()) return existing;
    auto service = Core::MakeShared<GamePurchasingService>(std::move(backEnd));
    PurchasingService::SetInstance(service);
    auto control = ControlLibrary::Instance();
    if (control && control->Client() && service->InApp())
        EngineInApp::SetReinitializationData(control->Client()->initIAPLimit, control->Client()->initIAPDelay);
    std::vector<Core::Shared<BillingProduct>> products;
    if (auto library = BankLibrary::Instance())
        for (const auto& bank : library->EnumerateItems())
            products.push_back(GameBillingProduct::Builder().WithBankLibItem(*bank).SetType(EProductType::Consumable));
    service->Initialize(products);
    if (auto player = CurrentPlayer(); player && player->GetData())
        service->SetPendingPayment(player->GetData()->billing->pendingPayment);
    service->SendBilling();
    return service;
}

GamePurchasingService::GamePurchasingService(Core::Shared<IInAppPurchasing> backEnd)
    : PurchasingService(std::move(backEnd)) {}

Core::Shared<Save::PendingPayment> GamePurchasingService::PendingPayment() const {
    // The document is replaced by syncs and by every new session's Player; the one in use
    // always holds the payment.
    if (auto player = CurrentPlayer(); player && player->GetData()) return player->GetData()->billing->pendingPayment;
    return PurchasingService::PendingPayment();
}

void GamePurchasingService::SetPendingPayment(Core::Shared<Save::PendingPayment> payment) {
    PurchasingService::SetPendingPayment(std::move(payment));
}

void GamePurchasingService::ClearPendingPayment(std::int32_t bankId) { PurchasingService::ClearPendingPayment(bankId); }

bool GamePurchasingService::InitiateAppPurchase(const BillingProduct& product) {
    // A paid purchase waiting for its grant keeps its place; one whose bank record is gone can
    // never be granted and must not close the shop for good (the store still keeps it).
    if (auto pending = PendingPayment(); pending && pending->IsPaid() && BankById(pending->bankId)) {
        Core::Debug::LogWarningFormat("GamePurchasingService: bank {0} is paid and waits to be granted; {1} is refused",
                                      pending->bankId, product.StoreId);
        return false;
    }
    SubscribeEndListeners();
    auto payment = Core::MakeShared<Save::PendingPayment>();
    payment->bankId = product.ClientBankId;
    payment->storeId = product.StoreId;
    payment->state = EPaymentState::Pending;
    if (auto ping = PingController::Instance()) payment->serverTimestamp = ping->LastRequestStamp();
    auto player = CurrentPlayer();
    if (player && player->GetData()) {
        payment->session = player->GetData()->sessionId;
        player->SetPendingPayment(payment);
    } else {
        SetPendingPayment(payment);
    }
    _purchaseRunning = true;
    _purchaseStoreId = product.StoreId;
    if (PurchasingPorts::LoadingOverlay) PurchasingPorts::LoadingOverlay->ShowSmthLoadingOverlay();
    return true;
}

EDeliveryRoad GamePurchasingService::ClaimDelivery(const std::string& storeId, const PurchasedProductInfo& info) {
    auto player = CurrentPlayer();
    if (!player || !player->GetData()) {
        Core::Debug::LogWarning("GamePurchasingService: a delivery of " + storeId + " waits for the player");
        return EDeliveryRoad::KeepUnclaimed;
    }
    const auto& billing = *player->GetData()->billing;
    // A grant whose confirmation was lost (the game stopped in between) comes again: it is done.
    if (const auto orderId = OrderIdOf(info); !orderId.empty())
        for (const auto& item : billing.items)
            if (item.googleOrderId == orderId) return EDeliveryRoad::AlreadyGranted;
    auto pending = PendingPayment();
    if (pending && pending->storeId == storeId) {
        const bool otherPaid = pending->IsPaid() && pending->productInfo.PurchaseToken != info.PurchaseToken;
        return otherPaid ? EDeliveryRoad::KeepUnclaimed : EDeliveryRoad::Keep;
    }
    if (pending && pending->IsPaid()) return EDeliveryRoad::KeepUnclaimed;
    auto bank = BankByStoreId(storeId);
    if (!bank) {
        Core::Debug::LogError("GamePurchasingService: no bank record sells " + storeId);
        return EDeliveryRoad::KeepUnclaimed;
    }
    player->SetPendingPayment(RebuildPendingPayment(*bank, info));
    return EDeliveryRoad::Keep;
}

Core::Shared<Save::PendingPayment> GamePurchasingService::RebuildPendingPayment(const BankLibItem& bank,
                                                                                const PurchasedProductInfo&) const {
    auto payment = Core::MakeShared<Save::PendingPayment>();
    payment->bankId = bank.id;
    payment->storeId = bank.StoreIdentifier();
    payment->state = EPaymentState::Pending;
    if (auto ping = PingController::Instance()) payment->serverTimestamp = ping->LastRequestStamp();
    if (auto player = CurrentPlayer(); player && player->GetData()) payment->session = player->GetData()->sessionId;
    return payment;
}

void GamePurchasingService::OnPendingPaymentPaid() {
    // The token is what lets a later start grant the purchase: it is written at once.
    if (auto player = CurrentPlayer()) player->ForcedSave();
}

void GamePurchasingService::SubscribeEndListeners() {
    UnsubscribeEndListeners();
    Events::OnSuccess_Purchase.Add(this, &GamePurchasingService::OnSuccess_Purchase);
    Events::OnError_Purchase.Add(this, &GamePurchasingService::OnError_Purchase);
    Events::OnCancel_Purchase.Add(this, &GamePurchasingService::OnCancel_Purchase);
    Events::OnRestored_Purchases.Add(this, &GamePurchasingService::OnPurchaseEnd);
    Events::OnPending_Purchase.Add(this, &GamePurchasingService::OnPurchaseEnd);
}

void GamePurchasingService::UnsubscribeEndListeners() {
    Events::OnSuccess_Purchase.Remove(this, &GamePurchasingService::OnSuccess_Purchase);
    Events::OnError_Purchase.Remove(this, &GamePurchasingService::OnError_Purchase);
    Events::OnCancel_Purchase.Remove(this, &GamePurchasingService::OnCancel_Purchase);
    Events::OnRestored_Purchases.Remove(this, &GamePurchasingService::OnPurchaseEnd);
    Events::OnPending_Purchase.Remove(this, &GamePurchasingService::OnPurchaseEnd);
}

bool GamePurchasingService::IsAnotherPurchase(const PurchaseEventArgs& args) const {
    const auto* failure = dynamic_cast<const EngineErrorPurchase*>(&args);
    const auto named = failure ? failure->Product.definition.id : ProductInfoOf(args).Id;
    return !named.empty() && !_purchaseStoreId.empty() && named != _purchaseStoreId;
}

// A delivery of another product (one that settled late, or came again) does not end the
// purchase under way: its sheet is still open.
void GamePurchasingService::OnSuccess_Purchase(const PurchaseEventArgs& args) {
    if (IsAnotherPurchase(args)) return;
    if (auto player = CurrentPlayer()) player->SetPendingPaymentState(EPaymentState::Success);
    FinalizePurchase();
}

void GamePurchasingService::OnError_Purchase(const PurchaseEventArgs& args) {
    if (!IsAnotherPurchase(args)) FinalizePurchase();
}

void GamePurchasingService::OnCancel_Purchase(const PurchaseEventArgs&) { FinalizePurchase(); }

void GamePurchasingService::OnPurchaseEnd(const PurchaseEventArgs& args) {
    if (!IsAnotherPurchase(args)) FinalizePurchase();
}

void GamePurchasingService::FinalizePurchase() {
    UnsubscribeEndListeners();
    _purchaseRunning = false;
    _purchaseStoreId.clear();
    if (PurchasingPorts::LoadingOverlay) PurchasingPorts::LoadingOverlay->HideSmthLoadingOverlay(nullptr);
}

void GamePurchasingService::RestorePurchases() { PurchasingService::RestorePurchases(); }

void GamePurchasingService::Dispose() {
    UnsubscribeEndListeners();
    _reportsOut.clear();
    PurchasingService::Dispose();
}

void GamePurchasingService::LogPurchase(const std::string& productStoreSpecificId, const std::string& packageName,
                                        const std::string& purchaseToken, const std::string& signature,
                                        bool subscription, std::int32_t hwAccountFlag) {
    auto player = CurrentPlayer();
    if (!player || !player->GetData()) {
        Core::Debug::LogError("LogPurchase player.instance == null");
        return;
    }
    // The report names the bank record of the delivered product, whatever payment is pending.
    auto pending = PendingPayment();
    auto bank = pending && pending->storeId == productStoreSpecificId ? BankById(pending->bankId)
                                                                      : BankByStoreId(productStoreSpecificId);
    if (!bank || bank->id == 0) return;
    Save::BillingCallbackData report;
    report.productStoreSpecificId = productStoreSpecificId;
    report.packageName = packageName;
    report.purchaseToken = purchaseToken;
    report.signature = signature;
    report.subscription = subscription;
    report.hwAccountFlag = hwAccountFlag;
    report.bankId = bank->id;
    player->AddBillingCallbackData(report);
    // Written before it is sent, so a stop before the answer sends it again at the next start.
    player->ForcedSave();
    SendBilling();
}

void GamePurchasingService::LogPurchase(const BillingProduct&) {
    if (!CurrentPlayer()) Core::Debug::LogError("LogPurchase player.instance == null");
}

}  // namespace Quorlin::Game
