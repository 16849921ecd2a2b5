/*
 * Stands between the game and one network adapter shared by the whole process. InitAdsApi makes
 * and starts the adapter, or reloads a started one, and connects this controller's Handle methods
 * to it. ShowAd files the caller's callbacks under a key of place and format, and the adapter's
 * events find them by that key. Opening leaves the show callback filed, while closing or failing
 * removes it, so a show ends once. A refused show files nothing and gets its Failed result through
 * AdsEventExecutor. Adapter, started flag and network data live in State(); the filed callbacks
 * belong to each controller.
 */
#include "monetization/ads/AdsController.h"

#include "base/Enum.h"
#include "framework/Debug.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/IAdApi.h"

namespace Quorlin::Game {
namespace {

// isInitialized can be false while currentMediator is set: after Dispose with a network other than
// AdMob, or when the adapter supports no format.
struct ProcessState {
    bool isInitialized = false;
    Core::Shared<IAdApi> currentMediator;
    Core::Shared<AdGameData> gameData = Core::MakeShared<AdGameData>();
};

// Never destroyed: the adapter must not be torn down after the frame hub it runs on is gone.
ProcessState& State() {
    static auto* state = new ProcessState();
    return *state;
}

std::string Name(EAdType type) { return std::string(Core::EnumName(type)); }
std::string Name(EAdStatus status) { return std::string(Core::EnumName(status)); }

}  // namespace

const Core::Shared<AdGameData>& AdsController::GameData() { return State().gameData; }

// Null brings back the default data, so GameData() does not hand out a null pointer.
void AdsController::SetGameData(Core::Shared<AdGameData> data) {
    State().gameData = data ? std::move(data) : Core::MakeShared<AdGameData>();
}

Core::Shared<IAdApi> AdsController::CurrentMediator() { return State().currentMediator; }

void AdsController::ResetProcessState() {
    // The adapter leaves the state before its Clear runs, so calls made from there find no
    // adapter.
    if (auto api = std::exchange(State().currentMediator, {})) api->Clear();
    State() = ProcessState();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
}

void AdsController::InitAdsApi(const Core::Shared<AdService>& adService, const std::string& sdkKey,
                               const std::string& userId) {
    // The networks' answers reach the game only through the executor.
    AdsEventExecutor::Initialize();
    auto& state = State();
    // A started adapter is kept even when adService names another mediator; sdkKey and userId are
    // then not used.
    if (state.isInitialized) {
        ReloadAdsApi(adService);
        return;
    }
    state.currentMediator =
        adService && adService->MediatorFactory ? adService->MediatorFactory->Create(adService->Mediator) : nullptr;
    if (!state.currentMediator) {
        Core::Debug::LogWarning("AdsController: InitAdsApi: Unexpected mediator type");
        return;
    }
    // An adapter without a supported format stays in the state, so ApiExist() is true, but it is
    // neither started nor wired. The next InitAdsApi makes a new one.
    if (!state.currentMediator->IsAnyAdTypeSupportedByApi()) {
        state.isInitialized = false;
        return;
    }
    state.currentMediator->InitAdsApi(adService, sdkKey, userId);
    WireHandlers();
    state.isInitialized = true;
}

void AdsController::ReloadAdsApi(const Core::Shared<AdService>& adService) {
    auto& state = State();
    if (!state.currentMediator) {
        Core::Debug::LogError("AdsController: ReloadAdsApi: currentAd is null");
        return;
    }
    if (!state.isInitialized) {
        Core::Debug::LogError("AdsController: ReloadAdsApi: currentAd not initialized");
        return;
    }
    state.currentMediator->ReloadAdsApi(adService);
    WireHandlers();
}

// Runs after the adapter's own init or reload, because Ads passes a listener on only to the ads it
// already holds. Both callers have checked that the adapter exists.
void AdsController::WireHandlers() {
    auto& api = *State().currentMediator;
    api.AddOnAdLoadedListener(AdTypeCallback(this, &AdsController::HandleAdLoaded));
    api.AddOnAdFailedToLoadListener(AdTypeCallback(this, &AdsController::HandleAdFailedToLoad));
    api.AddOnAdOpeningListener(AdResultCallback(this, &AdsController::HandleAdOpening));
    api.AddOnAdFailedToShowListener(AdResultCallback(this, &AdsController::HandleAdFailedToShow));
    api.AddOnAdClosedListener(AdResultCallback(this, &AdsController::HandleAdClosed));
    api.AddOnAdPaidEventListener(AdPaidCallback(this, &AdsController::HandlePaidEvent));
}

// With AdMob the started flag survives, so the next InitAdsApi reloads the same adapter; with
// another network it creates a new one. Clear runs in both cases.
void AdsController::Dispose() {
    auto& state = State();
    if (!state.currentMediator || state.currentMediator->EName() != EAdMediator::AdMob) state.isInitialized = false;
    Clear();
}

// Pending callbacks are dropped without being called. The two load events are static, so listeners
// added by users of another controller go too.
void AdsController::Clear() {
    // With ads disabled no adapter was ever made.
    if (auto api = State().currentMediator) api->Clear();
    _showAdDelegates.clear();
    _paidAdDelegates.clear();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
}

bool AdsController::IsAdsInitialized() const {
    const auto& api = State().currentMediator;
    return api && api->IsAdsInitialized();
}

bool AdsController::IsBannerShowing() const {
    // Banners are a separate interface; for an adapter without it, or no adapter, the cast gives
    // null and the answer is false.
    auto* banner = dynamic_cast<IAdApiBanner*>(State().currentMediator.Get());
    return banner && banner->IsBannerShowing();
}

bool AdsController::ApiExist() const { return State().currentMediator != nullptr; }

bool AdsController::IsAdLoaded(EAdType adType) const {
    const auto& api = State().currentMediator;
    return api && api->IsAdLoaded(adType);
}

void AdsController::RefuseShow(ShowAdCallback callback, EAdType adType) {
    // The caller waits for an end (a curtain, a locked window): give it one, never inside its call.
    AdsEventExecutor::Initialize();
    // The executor is initialized above because a show can be refused before InitAdsApi has run.
    AdsEventExecutor::ExecuteInUpdate([callback = std::move(callback), adType] {
        callback(ShowAdResult{adType, EAdStatus::Failed});
    });
}

void AdsController::ShowAd(const std::string& place, EAdType adType, ShowAdCallback onCompletedShowAd,
                           PaidAdCallback onCompletedPaidEvent) {
    // This copy keeps the adapter alive for the whole call, even if the state lets go of it
    // meanwhile.
    auto api = State().currentMediator;
    if (!api) {
        Core::Debug::LogWarning("Can't ShowAd, _currentMediator is null");
        RefuseShow(std::move(onCompletedShowAd), adType);
        return;
    }
    auto callbackId = MakeAdCallbackId(place, adType);
    if (!api->IsAdLoaded(adType)) {
        Core::Debug::LogWarningFormat("Can't ShowAd with callbackId={0}, it is not loaded", callbackId);
        RefuseShow(std::move(onCompletedShowAd), adType);
        return;
    }
    // While a Banner for "shop" is filed, a second one is refused, but a Banner for "menu" has its
    // own key and may go on.
    if (_showAdDelegates.contains(callbackId)) {
        Core::Debug::LogWarningFormat(
            "Can't ShowAd with callbackId={0}, an ad with the same key is already in progress", callbackId);
        RefuseShow(std::move(onCompletedShowAd), adType);
        return;
    }
    // Both are filed before the adapter is called, so an event raised during that call already
    // finds them. A paid callback left from an earlier show under this key is replaced.
    _showAdDelegates[callbackId] = std::move(onCompletedShowAd);
    _paidAdDelegates[callbackId] = std::move(onCompletedPaidEvent);
    api->ShowAd(place, adType);
    if (adType == EAdType::Banner) OnBannerShowed.Raise();
}

// Takes a finished key such as "shop_Banner", where HideBanner takes the place and builds the key.
// No callbacks are filed here.
void AdsController::ShowBanner(const std::string& callbackId) {
    if (auto* banner = dynamic_cast<IAdApiBanner*>(State().currentMediator.Get())) banner->ShowBanner(callbackId);
    OnBannerShowed.Raise();
}

void AdsController::HideBanner(const std::string& place) {
    auto callbackId = MakeAdCallbackId(place, EAdType::Banner);
    // Erased before the adapter hides the banner, so events raised meanwhile find no callback, and
    // the key is free for the next show.
    _showAdDelegates.erase(callbackId);
    _paidAdDelegates.erase(callbackId);
    if (auto* banner = dynamic_cast<IAdApiBanner*>(State().currentMediator.Get())) banner->HideBanner();
    OnBannerHided.Raise();
}

// Ends a show in the adapter's place. If the adapter's own close event follows, it finds no entry
// and the caller is not told twice.
void AdsController::ForceInvokeOnAdClosed(const std::string& callbackId, ShowAdResult result) {
    Core::Debug::LogWarning("ForceInvokeOnAdClosed");
    HandleAdClosed(callbackId, result);
}

void AdsController::HandleAdLoaded(EAdType adType) {
    Core::Debug::LogWarning("AdsController HandleAdLoaded: " + Name(adType));
    OnAdLoaded.Raise(adType);
}

void AdsController::HandleAdFailedToLoad(EAdType adType) {
    Core::Debug::LogWarning("AdsController HandleAdFailedToLoad: " + Name(adType));
    OnAdFailedToLoad.Raise(adType);
}

void AdsController::HandleAdOpening(const std::string& callbackId, const ShowAdResult& result) {
    Core::Debug::LogWarningFormat(" AdsController HandleAdOpening cId={0} adType={1} status={2}", callbackId,
                                  Name(result.AdType), Name(result.Status));
    auto found = _showAdDelegates.find(callbackId);
    if (found == _showAdDelegates.end()) return;
    auto callback = found->second;  // the callback may show again under the same key
    callback(result);
}

void AdsController::HandleAdFailedToShow(const std::string& callbackId, const ShowAdResult& result) {
    Core::Debug::LogFormat(" AdsController HandleAdFailedToShow cId={0} adType={1} status={2}", callbackId,
                           Name(result.AdType), Name(result.Status));
    auto found = _showAdDelegates.find(callbackId);
    if (found == _showAdDelegates.end()) return;
    // Moved out and erased before the call, so the callback may show again under the same key.
    // Erasing afterwards could remove the entry of that new show.
    auto callback = std::move(found->second);
    _showAdDelegates.erase(found);
    callback(result);
}

void AdsController::HandleAdClosed(const std::string& callbackId, const ShowAdResult& result) {
    Core::Debug::LogFormat(" AdsController HandleAdClosed cId={0} adType={1} status={2}", callbackId,
                           Name(result.AdType), Name(result.Status));
    // When a failure was already reported for this show, the entry is gone and the close is only
    // logged.
    auto found = _showAdDelegates.find(callbackId);
    if (found == _showAdDelegates.end()) return;
    auto callback = std::move(found->second);
    _showAdDelegates.erase(found);
    callback(result);
}

void AdsController::HandlePaidEvent(const std::string& callbackId, const PaidAdResult& paid) {
    Core::Debug::LogFormat(" AdsController HandlePaidEvent cId={0} source={1} adType={2} status={3}", callbackId,
                           paid.Source, Name(paid.AdType), Name(paid.Status));
    if (callbackId.empty()) return;
    // Closing a show leaves the paid callback filed, so a revenue report that comes after the
    // close is still delivered. The erase below keeps a second report from reaching it.
    auto found = _paidAdDelegates.find(callbackId);
    if (found == _paidAdDelegates.end()) return;
    auto callback = std::move(found->second);
    _paidAdDelegates.erase(found);
    callback(paid);
}

}  // namespace Quorlin::Game
