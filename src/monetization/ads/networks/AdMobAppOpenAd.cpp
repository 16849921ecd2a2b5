/*
 * Adds an expiry to the full-screen flow: the arrival of an advert is stamped, and its age then
 * decides whether it counts as loaded, may be shown or blocks a new request. A failed show and a
 * close both destroy the advert before they are reported, so it can't hold back the next request.
 */
#include "monetization/ads/networks/AdMobAppOpenAd.h"

#include "framework/util/TimeUtil.h"

namespace Quorlin::Game {

AdMobAppOpenAd::AdMobAppOpenAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : AdMobFullScreenAd(std::move(adApi), EAdType::AppOpen, std::move(adService), Device::AdFormat::AppOpen) {}

bool AdMobAppOpenAd::IsUsable() const {
    // Strictly less: an advert 14,399,999 ms old is still usable, one of 14,400,000 ms is not.
    return _sdkAd && Core::Utils::TimeUtil::GetTimestampInMilliseconds() - _loadTime < kUsableMilliseconds;
}

bool AdMobAppOpenAd::IsLoaded() const { return BaseAd::IsLoaded() && IsUsable(); }

bool AdMobAppOpenAd::PerformLoadAd() {
    if (IsUsable()) return false;
    return AdMobFullScreenAd::PerformLoadAd();
}

void AdMobAppOpenAd::OnLoadAnswer(Core::Shared<Device::NetworkAd> ad, const std::string& message, int code) {
    if (ad) _loadTime = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    AdMobFullScreenAd::OnLoadAnswer(std::move(ad), message, code);
}

// Both run on the main thread, like every other state change of the ads.
void AdMobAppOpenAd::OnFailedToShow(const std::string& message, int code) {
    DropSdkAd();
    AdMobFullScreenAd::OnFailedToShow(message, code);
}

void AdMobAppOpenAd::OnClosed() {
    DropSdkAd();
    ShowAdResult.Status = EAdStatus::Watched;
    PerformOnAdClosed();
    LogInfo(Line("OnAdClosed"));
}

}  // namespace Quorlin::Game
