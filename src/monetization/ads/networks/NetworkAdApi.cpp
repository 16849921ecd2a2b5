/*
 * Holds the ad set of one network and passes loads, shows, queries and listeners on to it. Prepare
 * creates the set and replaces it on every reload. Until Prepare has run there is no set, so the
 * forwarding calls do nothing, GetAd returns null and IsAdLoaded returns false.
 */
#include "monetization/ads/networks/NetworkAdApi.h"

#include <algorithm>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/Ads.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/BaseAd.h"

namespace Quorlin::Game {

NetworkAdApi::NetworkAdApi(std::string logPrefix, std::vector<EAdType> supportedAdTypes)
    : _logPrefix(std::move(logPrefix)), _apiSupportedAdTypes(std::move(supportedAdTypes)) {}

NetworkAdApi::~NetworkAdApi() {
    if (_ads) _ads->Clear();
}

// Needs both a format listed by the adapter and a unit id in the current game data, so the answer
// can change when that data is replaced. YandexMobileApi lists no banner, for example, and gets
// false for it whatever ids are configured.
bool NetworkAdApi::IsAdTypeSupported(EAdType adType) const {
    if (std::find(_apiSupportedAdTypes.begin(), _apiSupportedAdTypes.end(), adType) == _apiSupportedAdTypes.end())
        return false;
    return !AdsController::GameData()->AdUnitIdData->GetUnitId(adType).empty();
}

bool NetworkAdApi::IsAnyAdTypeSupportedByApi() const {
    return std::any_of(_apiSupportedAdTypes.begin(), _apiSupportedAdTypes.end(),
                       [this](EAdType type) { return IsAdTypeSupported(type); });
}

void NetworkAdApi::SetIsAdsInitialized(bool initialized) {
    // The flag is stored before the event, so a handler that asks IsAdsInitialized already gets
    // true. Passing false changes the flag silently.
    _isAdsInitialized = initialized;
    if (initialized) OnAdsInitialized.Raise();
}

void NetworkAdApi::Prepare(const Core::Shared<AdService>& adService) {
    // Stored first because LogInfo below reaches the log handler through it.
    _adService = adService;
    // AdSet hands out shared ownership, so the old set may outlive this replacement and is cleared
    // explicitly.
    if (_ads) _ads->Clear();
    _ads = Core::MakeShared<Ads>(Core::Ref<IAdApi>(this), adService, _apiSupportedAdTypes);
    LogInfo(_logPrefix + ": Prepare");
    _ads->LoadAds();
}

void NetworkAdApi::ShowAd(const std::string& source, EAdType adType) {
    auto ad = GetAd(adType);
    if (!ad) {
        Core::Debug::LogErrorFormat("{0}: showAd Unexpected ad type {1}", _logPrefix,
                                    std::string(Core::EnumName(adType)));
        return;
    }
    // Set before the show starts, so a paid event raised during the show already carries its
    // source.
    ad->PaidAdResult.Source = source;
    if (adType == EAdType::Banner)
        ShowBannerAd(source);
    else
        ad->ShowAd(source);
    LogInfo("Ad " + std::string(Core::EnumName(adType)) + " show");
}

// Does nothing unless an adapter overrides it: ShowAd routes banners here and never to the ShowAd
// of the banner object.
void NetworkAdApi::ShowBannerAd(const std::string& /*source*/) {}

bool NetworkAdApi::IsAdLoaded(EAdType adType) const {
    auto ad = GetAd(adType);
    return ad && ad->IsLoaded();
}

void NetworkAdApi::LoadAds() {
    if (_ads) _ads->LoadAds();
}

void NetworkAdApi::AddToLoad(EAdType adType) {
    if (_ads) _ads->AddToLoad(adType);
}

Core::Shared<BaseAd> NetworkAdApi::GetAd(EAdType adType) const { return _ads ? _ads->GetAd(adType) : nullptr; }

void NetworkAdApi::Clear() {
    if (_ads) _ads->Clear();
}

void NetworkAdApi::AddOnAdLoadedListener(AdTypeCallback callback) {
    if (_ads) _ads->AddOnAdLoadedListener(std::move(callback));
}

void NetworkAdApi::AddOnAdFailedToLoadListener(AdTypeCallback callback) {
    if (_ads) _ads->AddOnAdFailedToLoadListener(std::move(callback));
}

void NetworkAdApi::AddOnAdOpeningListener(AdResultCallback callback) {
    if (_ads) _ads->AddOnAdOpeningListener(std::move(callback));
}

void NetworkAdApi::AddOnAdFailedToShowListener(AdResultCallback callback) {
    if (_ads) _ads->AddOnAdFailedToShowListener(std::move(callback));
}

void NetworkAdApi::AddOnAdClosedListener(AdResultCallback callback) {
    if (_ads) _ads->AddOnAdClosedListener(std::move(callback));
}

void NetworkAdApi::AddOnAdPaidEventListener(AdPaidCallback callback) {
    if (_ads) _ads->AddOnAdPaidEventListener(std::move(callback));
}

// Drops the text silently while no service or no log handler is set.
void NetworkAdApi::LogInfo(const std::string& text) const {
    if (_adService && _adService->LogHandler) _adService->LogHandler->LogInfo(text);
}

void NetworkAdApi::LogWarning(const std::string& text) const {
    if (_adService && _adService->LogHandler) _adService->LogHandler->LogWarning(text);
}

}  // namespace Quorlin::Game
