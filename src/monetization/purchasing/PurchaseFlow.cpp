#include "monetization/purchasing/PurchaseFlow.h"

#include <array>
#include <string_view>

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/records/BankLibItem.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "monetization/purchasing/PurchasingService.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"

namespace Quorlin::Game {
namespace {

constexpr std::array<std::string_view, 3> LevelMetaPlaceTags = {"bank_start_level", "bank_inside_level",
                                                                "bank_fail_level"};
constexpr const char* BankBuyType = "bank_buy";

}  // namespace

Core::Shared<PurchaseFlow> PurchaseFlow::Create() { return Core::MakeShared<PurchaseFlow>(); }

bool PurchaseFlow::IsLevelMetaPlaceTag(const std::string& metaPlaceTag) {
    for (auto tag : LevelMetaPlaceTags)
        if (metaPlaceTag == tag) return true;
    return false;
}

bool PurchaseFlow::Matches(const PurchasingResult& result, const std::string& storeId) {
    const auto& info = result.ProductInfo;
    if (info.Id == storeId || info.StoreId == storeId) return true;
    return !result.Succeeded() && info.Id.empty() && info.StoreId.empty();
}

void PurchaseFlow::Attach() {
    if (_attached) return;
    auto service = PurchasingService::Instance();
    if (!service) return;
    service->OnCompleted_PurchaseProcess.Add(this, &PurchaseFlow::OnCompleted_PurchaseProcess);
    _attached = true;
}

void PurchaseFlow::Detach() {
    if (!_attached) return;
    _attached = false;
    if (auto service = PurchasingService::Instance())
        service->OnCompleted_PurchaseProcess.Remove(this, &PurchaseFlow::OnCompleted_PurchaseProcess);
}

PurchaseFlow::EStart PurchaseFlow::Buy(const Core::Shared<BankLibItem>& bank, const Settings& settings,
                                       EProductType type) {
    if (!bank) return EStart::NotInitialized;
    return Buy(bank, Drops(bank->drop), settings, type);
}

PurchaseFlow::EStart PurchaseFlow::Buy(const Core::Shared<BankLibItem>& bank, const Drops& goods,
                                       const Settings& settings, EProductType type) {
    if (!bank) return EStart::NotInitialized;
    Core::Shared<BillingProduct> product = GameBillingProduct::Builder().WithBankLibItem(*bank).SetType(type);
    return BuyProduct(product, bank, goods, settings);
}

PurchaseFlow::EStart PurchaseFlow::BuyProduct(const Core::Shared<BillingProduct>& product,
                                              const Core::Shared<BankLibItem>& bank, const Drops& goods,
                                              const Settings& settings) {
    if (IsBusy()) return EStart::Busy;
    auto service = PurchasingService::Instance();
    if (!service || !service->IsInitialized() || !product || !bank) return EStart::NotInitialized;
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        if (PurchasingPorts::Alerts) PurchasingPorts::Alerts->OpenInternetAlertWindow(settings.queueInternetAlert, {});
        return EStart::Offline;
    }
    Attach();
    _transactionId = NoTransaction;
    _bank = bank;
    _storeId = product->StoreId;
    _goods = goods;
    _settings = settings;
    Core::Debug::LogFormat(settings.buyClickLog, product->StoreId, bank->id);
    OnLock.Raise();
    // The result may come before this returns (a refusal): the state above is set already.
    service->InitiatePurchase(product);
    return EStart::Started;
}

void PurchaseFlow::OnCompleted_PurchaseProcess(const PurchasingResult& result) {
    if (!IsBusy() || result.IsRestoredProcessCompleted) return;
    if (!Matches(result, _storeId)) {
        Core::Debug::Log("PurchaseFlow: a result of " + result.ProductInfo.StoreId + " is not the purchase of " +
                         _storeId);
        return;
    }
    if (result.Succeeded())
        Succeed(result);
    else
        Fail(result);
}

void PurchaseFlow::Succeed(const PurchasingResult& result) {
    Core::Debug::Log("OnCompleted_PurchaseProcess storeId: " + result.ProductInfo.StoreId);
    auto bank = _bank;
    auto goods = _goods;
    OnGranting.Raise(bank, result);
    auto player = Player::Instance();
    if (player) {
        // Credited in the same save as the billing record, before the store is told; won skins
        // are put on, as every shop's reward does.
        if (_settings.creditGoods)
            if (auto drop = player->Drop()) {
                if (_settings.grant == EGrant::Animated)
                    _transactionId = drop->ApplyAnimatedDrop(goods);
                else
                    drop->ApplyRealDrops(goods, true, true);
            }
        player->NotifyCompleteBilling(bank, result.ProductInfo);
    }
    LogAnalytics(*bank, result);
    Finish();
    OnBought.Raise(bank, result, goods);
    OnUnlock.Raise();
}

void PurchaseFlow::Fail(const PurchasingResult& result) {
    Core::Debug::Log("OnCompleted_PurchaseProcess failure: " + std::string(Core::EnumName(result.FailureReason)));
    const bool alert = result.FailureReason == EFailureReason::Error && _settings.alertOnError;
    Finish();
    if (alert && PurchasingPorts::Alerts && !PurchasingPorts::Alerts->HasUnqueuedBuyCancelAlert())
        PurchasingPorts::Alerts->OpenBuyCancelAlertWindow();
    OnFailed.Raise(result);
    OnUnlock.Raise();
}

void PurchaseFlow::LogAnalytics(const BankLibItem& bank, const PurchasingResult& result) const {
    GameAnalyticsController::LogBankEvent(_settings.bankEventPlace, result.ProductInfo, &bank,
                                          _settings.bankEventSubtype);
    if (IsLevelMetaPlaceTag(_settings.metaPlaceTag))
        GameAnalyticsController::LogEvent(
            BankBuyLevelData(_settings.bankPlaceTag, static_cast<std::uint32_t>(bank.id), EBroadcastChannel::Default));
    GameAnalyticsController::LogEvent(DropChangedMetaData(_settings.dropChangedPlace, BankBuyType,
                                                          static_cast<std::int16_t>(bank.type),
                                                          EBroadcastChannel::Default, bank.drop, bank.id));
}

void PurchaseFlow::Finish() {
    _bank.Reset();
    _storeId.clear();
    _goods = Drops();
}

}  // namespace Quorlin::Game
