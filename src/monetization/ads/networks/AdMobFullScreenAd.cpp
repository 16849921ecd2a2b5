/*
 * Carries a full-screen advert from its request to the end of its show. PerformLoadAd sends the
 * request, OnLoadAnswer takes over the delivered advert and hooks its listener, and ShowAd hands
 * it to the SDK, whose callbacks then update ShowAdResult and notify the base class. NewBinding
 * separates the stages, so late answers are ignored. Subclasses decide what a close means and may
 * narrow IsUsable.
 */
#include "monetization/ads/networks/AdMobFullScreenAd.h"

#include "device/sdks/AdNetworkMainSdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdsController.h"

namespace Quorlin::Game {

AdMobFullScreenAd::AdMobFullScreenAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<Game::AdService> adService,
                                     Device::AdFormat format)
    : NetworkBoundAd(std::move(adApi), adType, std::move(adService)), _format(format) {}

AdMobFullScreenAd::~AdMobFullScreenAd() {
    if (_sdkAd) _sdkAd->Destroy();
}

bool AdMobFullScreenAd::PerformLoadAd() {
    const auto& data = AdsController::GameData();
    auto unitId = data->AdUnitIdData->GetUnitId(AdType);
    if (unitId.empty()) return false;
    auto sdk = Device::AdNetworkMainSdk::Current();
    sdk->SetTestDevices(data->AdTestDevicesData->GetTestDevices());
    LogInfo(Line("request"));
    QZ_LOG(Line("request"));
    NewBinding();  // an answer of an earlier request no longer counts
    auto answer = HandOff(&AdMobFullScreenAd::OnLoadAnswer);
    // The lambda only unpacks the SDK's error into message and code; the binding travels inside
    // answer.
    sdk->Load(_format, unitId,
              [answer](Core::Shared<Device::NetworkAd> ad, const Device::AdNetworkMainSdk::LoadError& error) {
                  answer(std::move(ad), error.message, error.code);
              });
    return true;
}

void AdMobFullScreenAd::OnLoadAnswer(Core::Shared<Device::NetworkAd> ad, const std::string& message, int code) {
    // A null advert is what marks a failure. An empty message only silences the log lines; the
    // failed load is still reported.
    if (!ad) {
        ShowAdResult.Status = EAdStatus::NotAvailable;
        NotifyCompleteAdLoading(false);
        if (!message.empty()) {
            auto line = FailureLine("OnAdFailedToLoad", message, code);
            LogWarning(line);
            QZ_LOG_WARNING(line);
        }
        return;
    }
    // The previous advert is destroyed only now that its replacement is here; a failed load leaves
    // it in place.
    DropSdkAd();
    _sdkAd = std::move(ad);
    // Listeners go on before the success is announced, so a show started from that notification
    // already reports back.
    AddListeners();
    ShowAdResult.Status = EAdStatus::Available;
    NotifyCompleteAdLoading(true);
    LogInfo(Line("OnAdLoaded"));
}

void AdMobFullScreenAd::AddListeners() {
    // Virtual: for a rewarded advert this also stops a pending wait for its reward.
    PerformClear();
    if (!_sdkAd) return;
    NewBinding();
    Device::NetworkAd::Listener listener;
    listener.onOpened = HandOff(&AdMobFullScreenAd::OnOpened);
    listener.onFailedToShow = HandOff(&AdMobFullScreenAd::OnFailedToShow);
    listener.onClosed = HandOff(&AdMobFullScreenAd::OnClosed);
    listener.onRewarded = HandOff(&AdMobFullScreenAd::OnRewarded);
    listener.onPaid = HandOff(&AdMobFullScreenAd::OnPaid);
    _sdkAd->SetListener(std::move(listener));
    LogInfo(Line("AddListeners slog"));
    QZ_LOG(Line("AddListeners"));
}

void AdMobFullScreenAd::DetachListeners() {
    if (_sdkAd) _sdkAd->SetListener({});
    // Runs without an SDK advert too, so clearing during a load also voids the answer still to
    // come.
    NewBinding();
    LogInfo(Line("DetachListeners slog"));
    QZ_LOG(Line("DetachListeners"));
}

void AdMobFullScreenAd::PerformClear() {
    LogInfo(Line("PerformClear slog"));
    QZ_LOG(Line("PerformClear"));
    DetachListeners();
}

void AdMobFullScreenAd::DropSdkAd() {
    if (auto ad = std::exchange(_sdkAd, {})) ad->Destroy();
}

void AdMobFullScreenAd::ShowAd(const std::string& source) {
    BaseAd::ShowAd(source);
    if (!IsUsable()) {
        // Nothing to show: end the show at once rather than leave the caller waiting.
        ShowAdResult.Status = EAdStatus::Failed;
        PerformOnAdFailedToShow();
        return;
    }
    // No null check here: every override of IsUsable must imply that _sdkAd is set.
    _sdkAd->Show();
}

void AdMobFullScreenAd::OnOpened() {
    ShowAdResult.Status = EAdStatus::Started;
    PerformOnAdOpening();
    LogInfo(Line("OnAdOpening"));
}

void AdMobFullScreenAd::OnFailedToShow(const std::string& message, int code) {
    ShowAdResult.Status = EAdStatus::Failed;
    PerformOnAdFailedToShow();
    if (!message.empty()) LogWarning(FailureLine("OnAdFailedToShow", message, code));
}

void AdMobFullScreenAd::OnPaid(const Device::AdValue& value) {
    PaidAdResult.Status = ShowAdResult.Status;
    PaidAdResult.AdRevenue = AdRevenueData{value.valueMicros, 0, value.precision, value.currencyCode,
                                           _sdkAd ? _sdkAd->MediationAdapterClassName() : std::string()};
    PerformOnAdPaidEvent();
    LogInfo(Line("OnPaidEvent"));
}

std::string AdMobFullScreenAd::FailureLine(const std::string& what, const std::string& message, int code) const {
    // With message "no fill" and code 3 the line ends in " message: no fill", followed by " code:
    // 3" if LogsCodes is true.
    auto line = Line(what) + " message: " + message;
    if (LogsCodes()) line += " code: " + std::to_string(code);
    return line;
}

// Looks only at the unit id, not at an advert already held; the app-open ad adds that check
// itself.
bool AdMobFullScreenAd::CanRequestLoad() const {
    return !AdsController::GameData()->AdUnitIdData->GetUnitId(AdType).empty();
}

}  // namespace Quorlin::Game
