/*
 * Loads the adverts of one adapter in turn, from a queue that a frame-stepped routine works
 * through. Routines start only in LoadAds, and each start replaces the one before; a load's
 * answer, the SDK's start, a returning connection and AddToLoad all lead back there. The routine
 * ends when the queue is empty or when it has subscribed to an event that will call LoadAds again.
 * _generation tells a routine that it was replaced, and _taken keeps the ad it is waiting with
 * from being lost.
 */
#include "monetization/ads/Ads.h"

#include <algorithm>

#include "monetization/ads/AdService.h"
#include "monetization/ads/BaseAd.h"

namespace Quorlin::Game {

Ads::Ads(Core::Ref<IAdApi> adApi, Core::Shared<AdService> adService, const std::vector<EAdType>& adTypes)
    : _adApi(std::move(adApi)), _adService(std::move(adService)) {
    auto api = _adApi.Lock();
    for (auto type : adTypes) {
        auto ad = _adService && _adService->AdFactory ? _adService->AdFactory->GetAd(api, type, _adService) : nullptr;
        // A format without an ad is left out, and a repeated format keeps its first ad.
        if (!ad || _ads.contains(type)) continue;
        _ads[type] = ad;
        // The map sorts by format; this keeps the order of adTypes, in which ForEach visits the
        // ads.
        _order.push_back(type);
        _loadQueue.push_back(ad);
    }
}

Ads::~Ads() { StopRoutine(); }

void Ads::LoadAds() {
    StopRoutine();
    PutBackTaken();
    if (!_adService || !_adService->CoroutineHandler) return;
    ++_generation;
    _loadCoroutine = _adService->CoroutineHandler->StartCoroutine(LoadRoutine(Core::Ref<Ads>(this), _generation));
}

Core::Routine Ads::LoadRoutine(Core::Ref<Ads> self, std::uint64_t generation) {
    // Asked again after each wait: false once the Ads object is gone or a later start or stop has
    // raised _generation.
    auto current = [&] { return self && self->_generation == generation; };
    while (current()) {
        auto& ads = *self;
        if (ads._loadQueue.empty() || !ads._loadQueue.front()) co_return;
        // LoadAds may run while a subscription is still open, for example through AddToLoad.
        // Dropping it first keeps a handler from being added twice.
        ads.Unsubscribe();
        auto api = ads._adApi.Lock();
        if (!api || !api->IsAdsInitialized()) {
            if (api) api->OnAdsInitialized.Add(&ads, &Ads::OnInitialized);
            ads._subscribedInitialized = api != nullptr;
            ads.LogWarning("LoadAds: waiting for initialize ads)");
            co_return;
        }
        const auto& checker = ads._adService->NetworkChecker;
        if (checker && !checker->IsConnectionAvailable()) {
            checker->OnOnlineStatusChange().Add(&ads, &Ads::OnOnlineStatusChange);
            ads._subscribedOnline = true;
            ads.LogWarning("LoadAds: waiting for internet connection)");
            co_return;
        }
        // The shortest delay goes first, so an ad that failed does not hold up the others; equal
        // delays keep their order. Delays of 20, 0 and 0 put the second ad first, then the third,
        // then the first.
        std::stable_sort(ads._loadQueue.begin(), ads._loadQueue.end(),
                         [](const auto& a, const auto& b) { return a->FailedLoadDelay() < b->FailedLoadDelay(); });
        auto head = ads._loadQueue.front();
        ads._loadQueue.pop_front();
        // Nothing to ask for (no unit id, already loading or loaded): go on at once.
        if (head->IsLoading() || head->IsLoaded() || !head->CanRequestLoad()) continue;
        ads._taken = head;
        // After a failure delay of 10 seconds the wait is 10 + 1 = 11 seconds.
        co_await Core::WaitSeconds{ads._taken->FailedLoadDelay() + kLoadWaitSeconds};
        if (!current()) co_return;
        // _taken is emptied before the load starts, so a restart from here on does not queue an ad
        // that is already loading.
        auto ad = std::exchange(self->_taken, {});
        auto weakAd = Core::Ref<BaseAd>(ad);
        bool started = ad->LoadAd(Core::Callback<void(bool)>(self.Get(), [owner = self, weakAd](bool loaded) {
            if (owner) owner->OnLoadDone(weakAd.Lock(), loaded);
        }));
        // A refused load (already loading or loaded, nothing to load) does not hold up the rest.
        if (!started || !current()) continue;
        // An answer replaces this routine during the wait, through OnLoadDone and LoadAds. Only 30
        // seconds of silence lead on to the next ad; the silent one is not queued again unless its
        // late answer is a failure.
        co_await Core::WaitSeconds{kStalledLoadSeconds};
        if (!current()) co_return;
        self->LogWarning("LoadAds: a load gives no answer, going on with the others)");
    }
}

void Ads::OnLoadDone(const Core::Shared<BaseAd>& ad, bool loaded) {
    if (!loaded && ad) Enqueue(ad);
    LoadAds();
}

void Ads::OnInitialized() {
    Unsubscribe();
    LogWarning("LoadAds: ads initialized)");
    LoadAds();
}

// Going offline needs no action, since the routine asks the checker itself before it takes an ad.
void Ads::OnOnlineStatusChange(bool online) {
    if (!online) return;
    LogWarning("LoadAds: internet connection now available)");
    Unsubscribe();
    LoadAds();
}

void Ads::Unsubscribe() {
    if (std::exchange(_subscribedInitialized, false))
        if (auto api = _adApi.Lock()) api->OnAdsInitialized.Remove(this, &Ads::OnInitialized);
    if (std::exchange(_subscribedOnline, false) && _adService && _adService->NetworkChecker)
        _adService->NetworkChecker->OnOnlineStatusChange().Remove(this, &Ads::OnOnlineStatusChange);
}

// The ad in _taken counts as queued, so AddToLoad during its wait neither adds it twice nor starts
// the wait anew.
bool Ads::IsQueued(const Core::Shared<BaseAd>& ad) const {
    return ad == _taken || std::find(_loadQueue.begin(), _loadQueue.end(), ad) != _loadQueue.end();
}

void Ads::Enqueue(const Core::Shared<BaseAd>& ad) {
    if (!IsQueued(ad)) _loadQueue.push_back(ad);
}

// _taken is emptied before IsQueued looks; otherwise IsQueued would find the ad there and it would
// not go back.
void Ads::PutBackTaken() {
    if (auto ad = std::exchange(_taken, {}); ad && !IsQueued(ad)) _loadQueue.push_front(ad);
}

void Ads::AddToLoad(EAdType adType) {
    auto ad = GetAd(adType);
    if (!ad || IsQueued(ad)) return;
    _loadQueue.push_back(ad);
    LoadAds();
}

Core::Shared<BaseAd> Ads::GetAd(EAdType adType) const {
    auto found = _ads.find(adType);
    return found == _ads.end() ? nullptr : found->second;
}

// The raised generation ends a routine at its next check even when there is no handler to stop it.
void Ads::StopRoutine() {
    ++_generation;
    if (auto handle = std::exchange(_loadCoroutine, std::nullopt); handle && _adService && _adService->CoroutineHandler)
        _adService->CoroutineHandler->StopCoroutine(*handle);
}

void Ads::Clear() {
    Unsubscribe();
    StopRoutine();
    _taken.Reset();
    // The members are emptied before the ads are cleared, so a call back into this object finds no
    // ads. Only the constructor fills _ads, so the set stays empty afterwards.
    auto ads = std::exchange(_ads, {});
    _order.clear();
    _loadQueue.clear();
    for (auto& [type, ad] : ads) ad->Clear();
}

template <class F>
void Ads::ForEach(F&& function) {
    for (auto type : _order)
        if (auto ad = GetAd(type)) function(*ad);
}

void Ads::AddOnAdLoadedListener(AdTypeCallback callback) {
    ForEach([&](BaseAd& ad) { ad.AddOnAdLoaded(callback); });
}

void Ads::AddOnAdFailedToLoadListener(AdTypeCallback callback) {
    ForEach([&](BaseAd& ad) { ad.AddOnAdFailedToLoad(callback); });
}

void Ads::AddOnAdOpeningListener(AdResultCallback callback) {
    ForEach([&](BaseAd& ad) { ad.AddOnAdOpening(callback); });
}

void Ads::AddOnAdFailedToShowListener(AdResultCallback callback) {
    ForEach([](BaseAd& ad) { ad.CheckOnAdFailedToShowExist(); });
    ForEach([&](BaseAd& ad) { ad.AddOnAdFailedToShow(callback); });
}

void Ads::AddOnAdClosedListener(AdResultCallback callback) {
    ForEach([&](BaseAd& ad) { ad.AddOnAdClosed(callback); });
}

void Ads::AddOnAdPaidEventListener(AdPaidCallback callback) {
    ForEach([&](BaseAd& ad) { ad.AddOnPaidEvent(callback); });
}

std::vector<EAdType> Ads::QueuedTypes() const {
    std::vector<EAdType> types;
    if (_taken) types.push_back(_taken->AdType);
    for (const auto& ad : _loadQueue) types.push_back(ad->AdType);
    return types;
}

void Ads::LogWarning(const std::string& text) const {
    if (_adService && _adService->LogHandler) _adService->LogHandler->LogWarning(text);
}

}  // namespace Quorlin::Game
