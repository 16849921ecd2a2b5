/*
 * Loads, shows and hides one SDK banner. A load replaces the old view with a new hidden one, hooks
 * its listener and starts the request; the SDK's answers come back through HandOff callbacks,
 * which set ShowAdResult first and then notify the base class. Showing is separate from loading,
 * so a finished load does not put the banner on screen by itself.
 */
#include "monetization/ads/networks/AdMobBannerAd.h"

#include "device/sdks/AdNetworkMainSdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsController.h"

namespace Quorlin::Game {

AdMobBannerAd::AdMobBannerAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : NetworkBoundAd(std::move(adApi), EAdType::Banner, std::move(adService)) {}

AdMobBannerAd::~AdMobBannerAd() { ClearBanner(); }

bool AdMobBannerAd::PerformLoadAd() {
    const auto& data = AdsController::GameData();
    auto unitId = data->AdUnitIdData->GetUnitId(EAdType::Banner);
    if (unitId.empty()) return false;
    if (AdService && AdService->NetworkChecker && !AdService->NetworkChecker->IsConnectionAvailable()) {
        QZ_LOG_WARNING("AdsApi(AdMob) LoadBannerAd: break load, no internet available");
        // Ends as a failed load in the next frame, so the queue tries again after its delay.
        Core::Ref<AdMobBannerAd> weak(this);
        AdsEventExecutor::ExecuteInUpdate([weak] {
            if (auto self = weak.Lock()) self->FailOffline();
        });
        // True although the SDK got no request: the load counts as started, and FailOffline
        // delivers its failure later.
        return true;
    }
    CreateBanner(unitId);
    Device::AdNetworkMainSdk::Current()->SetTestDevices(data->AdTestDevicesData->GetTestDevices());
    // The listener goes on before Load, so that a quick answer is not missed.
    AddListeners();
    _bannerView->Load();
    QZ_LOG(Line("request"));
    return true;
}

void AdMobBannerAd::FailOffline() {
    // If the ad is no longer loading when the queued call runs, no failure is reported.
    if (!IsLoading()) return;
    ShowAdResult.Status = EAdStatus::NotAvailable;
    NotifyCompleteAdLoading(false);
}

void AdMobBannerAd::CreateBanner(const std::string& unitId) {
    ClearBanner();
    _bannerView = Device::AdNetworkMainSdk::Current()->CreateBanner(unitId);
    _bannerView->Hide();
}

void AdMobBannerAd::ClearBanner() {
    // The member is emptied before Destroy runs, so a callback arriving meanwhile finds no view,
    // and a second call has nothing left to destroy.
    if (auto view = std::exchange(_bannerView, {})) view->Destroy();
    NewBinding();
}

void AdMobBannerAd::AddListeners() {
    if (!_bannerView) return;
    // Has to come before the HandOff calls: callbacks belong to the binding current at their
    // making, and a later NewBinding makes them void.
    NewBinding();
    Device::NetworkBanner::Listener listener;
    listener.onLoaded = HandOff(&AdMobBannerAd::OnLoaded);
    listener.onFailedToLoad = HandOff(&AdMobBannerAd::OnFailedToLoad);
    listener.onOpened = HandOff(&AdMobBannerAd::OnOpened);
    listener.onClosed = HandOff(&AdMobBannerAd::OnClosed);
    listener.onPaid = HandOff(&AdMobBannerAd::OnPaid);
    _bannerView->SetListener(std::move(listener));
}

void AdMobBannerAd::DetachListeners() {
    if (_bannerView) _bannerView->SetListener({});
    NewBinding();
}

// Unhooks the callbacks but keeps the SDK view, which lives until ClearBanner runs.
void AdMobBannerAd::PerformClear() { DetachListeners(); }

void AdMobBannerAd::ShowAd(const std::string& source) {
    // A banner stays up until hidden: it is no show that ends.
    CreateCallbackId(source);
    if (_bannerView) _bannerView->Show();
}

void AdMobBannerAd::HideAd() {
    if (_bannerView) _bannerView->Hide();
}

void AdMobBannerAd::OnLoaded() {
    ShowAdResult.Status = EAdStatus::Available;
    NotifyCompleteAdLoading(true);
    QZ_LOG_WARNING("AdsApi(AdMob): loaded adBanner");
    if (_bannerView)
        QZ_LOG_WARNING_FORMAT("Ad Height: {0}, width: {1}", _bannerView->HeightPixels(), _bannerView->WidthPixels());
    LogInfo(Line("OnAdLoaded"));
}

void AdMobBannerAd::OnFailedToLoad(const std::string& message, int /*code*/) {
    ShowAdResult.Status = EAdStatus::NotAvailable;
    NotifyCompleteAdLoading(false);
    LogWarning(Line("OnAdFailedToLoad message: " + message));
}

void AdMobBannerAd::OnOpened() {
    ShowAdResult.Status = EAdStatus::Started;
    PerformOnAdOpening();
}

void AdMobBannerAd::OnClosed() {
    ShowAdResult.Status = EAdStatus::Watched;
    PerformOnAdClosed();
}

void AdMobBannerAd::OnPaid(const Device::AdValue& value) {
    // A payment carries the status the show has at this moment, for example Started while the
    // banner is open.
    PaidAdResult.Status = ShowAdResult.Status;
    PaidAdResult.AdRevenue = AdRevenueData{value.valueMicros, 0, value.precision, value.currencyCode,
                                           _bannerView ? _bannerView->MediationAdapterClassName() : std::string()};
    PerformOnAdPaidEvent();
}

bool AdMobBannerAd::CanRequestLoad() const {
    // Without a unit id a request could not start, as PerformLoadAd returns false for an empty
    // one.
    return !AdsController::GameData()->AdUnitIdData->GetUnitId(AdType).empty();
}

}  // namespace Quorlin::Game
