/*
 * Keeps the state of one advert through its load and show, and passes each step on to the
 * subscribed handlers. LoadAd hands over to the adapter's PerformLoadAd, and
 * NotifyCompleteAdLoading ends that load. ShowAd opens a show, which only PerformOnAdClosed or
 * PerformOnAdFailedToShow ends; both mark the ad unloaded and put its format back in the load
 * queue. Clear during an open show is postponed until EndShow.
 */
#include "monetization/ads/BaseAd.h"

#include <algorithm>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "monetization/ads/AdGameData.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsController.h"

namespace Quorlin::Game {
namespace {

// Ads whose set was rebuilt while their show was open: kept until that show ends. Never destroyed,
// so an adapter going at exit finds it still there.
std::vector<Core::Shared<BaseAd>>& Retiring() {
    static auto* ads = new std::vector<Core::Shared<BaseAd>>();
    return *ads;
}

template <class List, class... A>
void RaiseAll(const List& list, const A&... args) {
    auto snapshot = list;  // a handler may clear the ad
    for (const auto& callback : snapshot) callback(args...);
}

}  // namespace

BaseAd::BaseAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<Game::AdService> adService)
    : AdService(std::move(adService)), AdApi(std::move(adApi)), AdType(adType) {
    ShowAdResult.AdType = adType;
    PaidAdResult.AdType = adType;
}

BaseAd::~BaseAd() = default;

void BaseAd::AddOnAdFailedToShow(AdResultCallback callback) {
    // Empties the list first, so the newest handler replaces the earlier one and the list never
    // holds more than one.
    CheckOnAdFailedToShowExist();
    _onAdFailedToShow.push_back(std::move(callback));
}

void BaseAd::CheckOnAdFailedToShowExist() {
    if (_onAdFailedToShow.empty()) return;
    Core::Debug::LogErrorFormat("### BaseAd adType {0} OnAdFailedToShow != null already, it's not allow",
                                std::string(Core::EnumName(AdType)));
    _onAdFailedToShow.clear();
}

bool BaseAd::LoadAd(Core::Callback<void(bool)> onDone) {
    if (_isLoading || IsLoaded()) return false;
    _onLoaded = std::move(onDone);
    // Set before PerformLoadAd, so an adapter that reports its result from inside that call finds
    // the load already open.
    _isLoading = true;
    SetIsLoaded(false);
    if (PerformLoadAd()) return true;
    // Nothing to ask for (no unit id): the ad stays unloaded and the queue goes on.
    _isLoading = false;
    _onLoaded.Reset();
    return false;
}

void BaseAd::ShowAd(const std::string& source) {
    CreateCallbackId(source);
    _isShowing = true;
}

float BaseAd::LoadFailedDelay() const {
    const auto& data = AdsController::GameData();
    // Missing data and a configured value of zero or less both fall back to the default: 0 gives
    // 60, while 15 stays 15.
    float cooldown = data && data->AdCooldownData ? data->AdCooldownData->GetLoadFailedCooldown(AdType) : 0;
    return cooldown > 0 ? cooldown : LOAD_AD_FAILED_COOLDOWN;
}

void BaseAd::NotifyCompleteAdLoading(bool isAdReady) {
    _isLoading = false;
    SetIsLoaded(isAdReady);
    if (isAdReady) {
        _failedLoadDelay = 0;
        PerformOnAdLoaded();
    } else {
        _failedLoadDelay = LoadFailedDelay();
        PerformOnAdFailedToLoad();
        if (AdApi) AdApi->AddToLoad(AdType);
    }
    // The member is emptied before the call, so a callback that starts another load can store its
    // own onDone without this one wiping it afterwards.
    auto done = std::exchange(_onLoaded, {});
    done(isAdReady);
}

void BaseAd::PerformOnAdLoaded() { RaiseAll(_onAdLoaded, AdType); }

void BaseAd::PerformOnAdFailedToLoad() { RaiseAll(_onAdFailedToLoad, AdType); }

void BaseAd::PerformOnAdOpening() { RaiseAll(_onAdOpening, _callbackId, ShowAdResult); }

void BaseAd::PerformOnAdFailedToShow() {
    _isLoading = false;
    SetIsLoaded(false);
    _failedLoadDelay = LoadFailedDelay();
    RaiseAll(_onAdFailedToShow, _callbackId, ShowAdResult);
    if (AdApi) AdApi->AddToLoad(AdType);
    // Comes after the handlers: a Clear made by one of them still sees an open show, is postponed,
    // and is carried out here.
    EndShow();
}

void BaseAd::PerformOnAdClosed() {
    _isLoading = false;
    SetIsLoaded(false);
    if (AdApi) AdApi->AddToLoad(AdType);
    RaiseAll(_onAdClosed, _callbackId, ShowAdResult);
    EndShow();
}

void BaseAd::PerformOnAdPaidEvent() { RaiseAll(_onPaidEvent, _callbackId, PaidAdResult); }

void BaseAd::CreateCallbackId(const std::string& source) { _callbackId = MakeAdCallbackId(source, AdType); }

void BaseAd::Clear() {
    if (_isShowing) {
        // Repeated calls during one show must add the ad to the retiring list only once.
        if (!_clearWhenShowEnds) {
            _clearWhenShowEnds = true;
            Retiring().push_back(Core::Shared<BaseAd>(std::static_pointer_cast<BaseAd>(shared_from_this())));
        }
        return;
    }
    ClearNow();
}

void BaseAd::ClearNow() {
    _onAdLoaded.clear();
    _onAdFailedToLoad.clear();
    _onAdOpening.clear();
    _onAdFailedToShow.clear();
    _onAdClosed.clear();
    _onPaidEvent.clear();
    PerformClear();
}

void BaseAd::EndShow() {
    _isShowing = false;
    if (!std::exchange(_clearWhenShowEnds, false)) return;
    ClearNow();
    // Must stay the last statement: the list may hold the final reference, so this object can be
    // destroyed here and no member may be touched afterwards.
    std::erase_if(Retiring(), [this](const Core::Shared<BaseAd>& ad) { return ad.Get() == this; });
}

void BaseAd::LogInfo(const std::string& text) const {
    if (AdService && AdService->LogHandler) AdService->LogHandler->LogInfo(text);
}

void BaseAd::LogWarning(const std::string& text) const {
    if (AdService && AdService->LogHandler) AdService->LogHandler->LogWarning(text);
}

std::string BaseAd::Line(const std::string& what) const {
    return "Ad " + std::string(Core::EnumName(AdType)) + " " + what;
}

}  // namespace Quorlin::Game
