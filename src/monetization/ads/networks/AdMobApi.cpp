/*
 * Starts the network's SDK once a connection is available and keeps the banner's shown state.
 * InitAdsApi starts it at once when online; otherwise the subscription made in Prepare waits for
 * the online event and starts it then. Completion returns through AdsEventExecutor, so
 * OnSdkStarted runs on the main thread.
 */
#include "monetization/ads/networks/AdMobApi.h"

#include "device/sdks/AdNetworkMainSdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/BaseAd.h"

namespace Quorlin::Game {

AdMobApi::AdMobApi()
    : NetworkAdApi(LOGPREFIX, {EAdType::Rewarded, EAdType::Interstitial, EAdType::Banner, EAdType::AppOpen}) {}

AdMobApi::~AdMobApi() { Unsubscribe(); }

void AdMobApi::InitAdsApi(const Core::Shared<AdService>& adService, const std::string& /*sdkKey*/,
                          const std::string& /*userId*/) {
    _adService = adService;
    if (adService && adService->NetworkChecker && adService->NetworkChecker->IsConnectionAvailable()) StartSdk();
    Prepare(adService);
}

void AdMobApi::StartSdk() {
    // Initialisation is asynchronous, so the flag covers the time between the call and
    // OnSdkStarted, when IsAdsInitialized is still false.
    if (_sdkStarting || IsAdsInitialized()) return;
    _sdkStarting = true;
    // The SDK may answer after the adapter is gone; a weak reference neither keeps it alive nor
    // calls into it then.
    Core::Ref<AdMobApi> weak(this);
    Device::AdNetworkMainSdk::Current()->Initialize([weak] {
        AdsEventExecutor::ExecuteInUpdate([weak] {
            if (auto self = weak.Lock()) self->OnSdkStarted();
        });
    });
}

void AdMobApi::OnSdkStarted() {
    _sdkStarting = false;
    if (!IsAdsInitialized()) SetIsAdsInitialized(true);
}

void AdMobApi::Prepare(const Core::Shared<AdService>& adService) {
    NetworkAdApi::Prepare(adService);
    // Prepare can run again with another service; dropping the old subscription first keeps it to
    // one handler.
    Unsubscribe();
    if (adService && adService->NetworkChecker) {
        adService->NetworkChecker->OnOnlineStatusChange().Add(this, &AdMobApi::OnOnlineStatusChange);
        _subscribedService = adService;
    }
}

void AdMobApi::OnOnlineStatusChange(bool online) {
    if (IsAdsInitialized() || !online) return;
    Unsubscribe();
    StartSdk();
}

void AdMobApi::Unsubscribe() {
    // Uses the service that was subscribed to, since _adService may already be a different one.
    // The exchange makes a second call harmless.
    if (auto service = std::exchange(_subscribedService, {}); service && service->NetworkChecker)
        service->NetworkChecker->OnOnlineStatusChange().Remove(this, &AdMobApi::OnOnlineStatusChange);
}

void AdMobApi::ShowBannerAd(const std::string& source) {
    _needShowBanner = true;
    ShowBanner(source);
}

void AdMobApi::ShowBanner(const std::string& callbackId) {
    // Each ShowBannerAd request allows one show: the flag is used up here, so a direct call
    // without a request does nothing.
    if (!_needShowBanner) return;
    _isBannerShowing = true;
    _needShowBanner = false;
    if (auto banner = GetAd(EAdType::Banner))
        banner->ShowAd(callbackId);
    else
        Core::Debug::LogError("ShowBanner error");
    LogInfo("Ad Banner OnAdOpening");
}

void AdMobApi::HideBanner() {
    // Without a shown banner nothing is hidden and no closing line is logged.
    if (!_isBannerShowing) return;
    _isBannerShowing = false;
    _needShowBanner = false;
    if (auto banner = GetAd(EAdType::Banner)) banner->HideAd();
    LogInfo("Ad Banner OnAdClosed");
}

void AdMobApi::Clear() {
    QZ_LOG_WARNING("AdsApi(AdMob): Clear");
    Unsubscribe();
    NetworkAdApi::Clear();
}

}  // namespace Quorlin::Game
