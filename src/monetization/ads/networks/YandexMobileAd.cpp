/*
 * Runs the life of a full-screen advert: PerformLoadAd creates a fresh SDK object, binds its
 * listeners and requests it, and ShowAd displays it. The results come back through HandOff on the
 * main thread, where each handler sets the status first and then notifies. Subclasses decide what
 * a dismissal and a reward mean.
 */
#include "monetization/ads/networks/YandexMobileAd.h"

#include "device/sdks/AdNetworkSecondarySdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/networks/YandexMobileILRDData.h"

namespace Quorlin::Game {

YandexMobileAd::YandexMobileAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<Game::AdService> adService,
                               Device::AdFormat format)
    : NetworkBoundAd(std::move(adApi), adType, std::move(adService)), _format(format) {}

YandexMobileAd::~YandexMobileAd() {
    if (_sdkAd) _sdkAd->Destroy();
}

// False means no request was made because the format has no unit id. True means only that one was
// sent; the outcome arrives later in OnLoaded or OnFailedToLoad.
bool YandexMobileAd::PerformLoadAd() {
    auto blockId = AdsController::GameData()->AdUnitIdData->GetUnitId(AdType);
    if (blockId.empty()) return false;
    if (auto old = std::exchange(_sdkAd, {})) old->Destroy();
    _sdkAd = Device::AdNetworkSecondarySdk::Current()->CreateAd(_format, blockId);
    // Listeners go in before Load, so that an early answer of the SDK is not missed.
    AddListeners();
    _sdkAd->Load();
    LogInfo(Line("request"));
    return true;
}

void YandexMobileAd::AddListeners() {
    if (!_sdkAd) return;
    // Must come before the HandOff calls, which capture the current binding number. Raised after
    // them, it would make every new callback look outdated and be dropped.
    NewBinding();
    Device::NetworkAd::Listener listener;
    listener.onLoaded = HandOff(&YandexMobileAd::OnLoaded);
    listener.onFailedToLoad = HandOff(&YandexMobileAd::OnFailedToLoad);
    listener.onOpened = HandOff(&YandexMobileAd::OnShown);
    listener.onFailedToShow = HandOff(&YandexMobileAd::OnFailedToShow);
    // OnDismissed, OnRewarded and OnShown are virtual, so these method pointers reach the override
    // of the subclass.
    listener.onClosed = HandOff(&YandexMobileAd::OnDismissed);
    listener.onRewarded = HandOff(&YandexMobileAd::OnRewarded);
    // Only the text is taken on the network's thread; it is read on the main thread, where a
    // report that does not parse gives revenue 0 instead of an exception.
    listener.onImpression = HandOff(&YandexMobileAd::OnImpression);
    _sdkAd->SetListener(std::move(listener));
}

// The empty listener stops further callbacks, and the new binding drops those already queued for
// the main thread. The SDK object itself stays until the next load or the destructor.
void YandexMobileAd::DetachListeners() {
    if (_sdkAd) _sdkAd->SetListener({});
    NewBinding();
}

void YandexMobileAd::PerformClear() { DetachListeners(); }

void YandexMobileAd::ShowAd(const std::string& source) {
    BaseAd::ShowAd(source);
    // Without an SDK object no callback would ever come, so the failure is reported here directly.
    if (!_sdkAd) {
        ShowAdResult.Status = EAdStatus::Failed;
        PerformOnAdFailedToShow();
        return;
    }
    _sdkAd->Show();
}

void YandexMobileAd::OnLoaded() {
    ShowAdResult.Status = EAdStatus::Available;
    NotifyCompleteAdLoading(true);
    LogInfo(Line("OnAdLoaded"));
}

void YandexMobileAd::OnFailedToLoad(const std::string& message, int /*code*/) {
    ShowAdResult.Status = EAdStatus::NotAvailable;
    NotifyCompleteAdLoading(false);
    if (!message.empty()) LogWarning(Line("OnAdFailedToLoad message: " + message));
}

void YandexMobileAd::OnShown() {
    ShowAdResult.Status = EAdStatus::Started;
    PerformOnAdOpening();
}

void YandexMobileAd::OnFailedToShow(const std::string& message, int /*code*/) {
    ShowAdResult.Status = EAdStatus::Failed;
    PerformOnAdFailedToShow();
    LogWarning(Line("OnAdFailedToShow message: " + message));
}

void YandexMobileAd::OnImpression(const std::string& impressionJson) {
    // Takes the status the show has at this moment, so a report handled after a reward or a close
    // can carry a different one than a report handled before.
    PaidAdResult.Status = ShowAdResult.Status;
    PaidAdResult.AdRevenue = YandexMobileILRDData::ToRevenue(impressionJson);
    PerformOnAdPaidEvent();
    LogInfo(Line("OnPaidEvent"));
}

bool YandexMobileAd::CanRequestLoad() const {
    return !AdsController::GameData()->AdUnitIdData->GetUnitId(AdType).empty();
}

}  // namespace Quorlin::Game
