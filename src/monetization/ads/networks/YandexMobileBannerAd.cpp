/*
 * Loads a banner view, keeps it hidden once loaded, and shows or hides it on request. Each load
 * replaces the view and its binding, so callbacks of an earlier view are dropped. Load results and
 * revenue arrive through HandOff on the main thread, while the opening is reported by ShowAd
 * itself.
 */
#include "monetization/ads/networks/YandexMobileBannerAd.h"

#include "device/sdks/AdNetworkSecondarySdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsController.h"

namespace Quorlin::Game {

YandexMobileBannerAd::YandexMobileBannerAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : NetworkBoundAd(std::move(adApi), EAdType::Banner, std::move(adService)) {}

YandexMobileBannerAd::~YandexMobileBannerAd() { DestroyBanner(); }

bool YandexMobileBannerAd::PerformLoadAd() {
    auto blockId = AdsController::GameData()->AdUnitIdData->GetUnitId(EAdType::Banner);
    if (blockId.empty()) return false;
    // The check runs before DestroyBanner, so a banner that is already there survives a load
    // attempted offline.
    if (AdService && AdService->NetworkChecker && !AdService->NetworkChecker->IsConnectionAvailable()) {
        QZ_LOG_WARNING(Line("LoadBannerAd: break load, no internet available"));
        Core::Ref<YandexMobileBannerAd> weak(this);
        // The failure is queued rather than reported from inside this call, so that it arrives
        // after PerformLoadAd has returned, as an SDK result would. The weak reference covers an
        // ad destroyed in the meantime.
        AdsEventExecutor::ExecuteInUpdate([weak] {
            if (auto self = weak.Lock()) self->FailOffline();
        });
        // Counts as a started load although nothing was requested, because FailOffline will
        // deliver its result.
        return true;
    }
    DestroyBanner();
    _bannerView = Device::AdNetworkSecondarySdk::Current()->CreateBanner(blockId);
    // The callbacks below capture this number, so it has to be raised before they are made.
    NewBinding();
    Device::NetworkBanner::Listener listener;
    listener.onLoaded = HandOff(&YandexMobileBannerAd::OnLoaded);
    listener.onFailedToLoad = HandOff(&YandexMobileBannerAd::OnFailedToLoad);
    listener.onPaid = HandOff(&YandexMobileBannerAd::OnPaid);
    _bannerView->SetListener(std::move(listener));
    _bannerView->Load();
    LogInfo(Line("request"));
    return true;
}

void YandexMobileBannerAd::FailOffline() {
    // The load may have ended between queueing and this call; a second result must not be reported
    // for it.
    if (!IsLoading()) return;
    ShowAdResult.Status = EAdStatus::NotAvailable;
    NotifyCompleteAdLoading(false);
}

void YandexMobileBannerAd::DestroyBanner() {
    // The member is emptied before Destroy runs, so code reached from Destroy no longer finds the
    // view.
    if (auto view = std::exchange(_bannerView, {})) view->Destroy();
    NewBinding();
}

// Silences the view but keeps it, so ShowAd and HideAd still act on it until the next load or the
// destructor.
void YandexMobileBannerAd::PerformClear() {
    if (_bannerView) _bannerView->SetListener({});
    NewBinding();
}

void YandexMobileBannerAd::OnLoaded() {
    if (_bannerView) _bannerView->Hide();
    ShowAdResult.Status = EAdStatus::Available;
    NotifyCompleteAdLoading(true);
    LogInfo(Line("OnAdLoaded"));
}

void YandexMobileBannerAd::OnFailedToLoad(const std::string& message, int /*code*/) {
    ShowAdResult.Status = EAdStatus::NotAvailable;
    NotifyCompleteAdLoading(false);
    if (!message.empty()) LogWarning(Line("OnAdFailedToLoad message: " + message));
}

void YandexMobileBannerAd::ShowAd(const std::string& source) {
    CreateCallbackId(source);
    // Without a view the call ends with no event, unlike YandexMobileAd::ShowAd, which reports a
    // failed show.
    if (!_bannerView) return;
    _bannerView->Show();
    // The banner has no opening event of its own.
    ShowAdResult.Status = EAdStatus::Started;
    PerformOnAdOpening();
}

void YandexMobileBannerAd::HideAd() {
    if (_bannerView) _bannerView->Hide();
}

void YandexMobileBannerAd::OnPaid(const Device::AdValue& value) {
    PaidAdResult.Status = ShowAdResult.Status;
    // The SDK value is already in micros and is passed on unscaled; the last field, which
    // ToRevenue fills with the adapter name, stays empty.
    PaidAdResult.AdRevenue = AdRevenueData{value.valueMicros, 0, value.precision, value.currencyCode, {}};
    PerformOnAdPaidEvent();
}

bool YandexMobileBannerAd::CanRequestLoad() const {
    return !AdsController::GameData()->AdUnitIdData->GetUnitId(AdType).empty();
}

}  // namespace Quorlin::Game
