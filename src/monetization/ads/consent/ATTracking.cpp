/*
 * Answers what the tracking permission is and asks for it, through one implementation chosen on
 * first use. Where the device has no tracking service that implementation is null, and both paths
 * then report NotDetermined instead of failing. DeviceATTracking forwards to the device service
 * and deals in plain numbers, which ATTracking turns into the enum.
 */
#include "monetization/ads/consent/ATTracking.h"

#include "device/sdks/TrackingAuthorizationSdk.h"

namespace Quorlin::Game {

namespace {

/// The first system version that asks apps to request tracking permission.
constexpr float kTrackingPromptVersion = 14.5f;

}  // namespace

Core::Shared<ITrackingAuthorization> ATTrackingFactory::Create() {
    if (!Device::TrackingAuthorizationSdk::Current()) return {};
    return Core::MakeShared<DeviceATTracking>();
}

const Core::Shared<ITrackingAuthorization>& ATTracking::Implementation() {
    // A null result is kept as well, so a service that appears after the first call is not picked
    // up.
    static const Core::Shared<ITrackingAuthorization> implementation = ATTrackingFactory::Create();
    return implementation;
}

EAuthorizationStatus ATTracking::Status() {
    const auto& implementation = Implementation();
    return implementation ? static_cast<EAuthorizationStatus>(implementation->AuthorizationStatus())
                          : EAuthorizationStatus::NotDetermined;
}

void ATTracking::RequestTrackingAuthorization(std::function<void(EAuthorizationStatus status)> callback) {
    Request(Implementation(), std::move(callback));
}

void ATTracking::Request(const Core::Shared<ITrackingAuthorization>& implementation,
                         std::function<void(EAuthorizationStatus status)> callback) {
    if (!implementation) {
        // A platform without the service has nobody to ask: what has not been asked is undetermined,
        // and a caller waiting for the answer goes on.
        if (callback) callback(EAuthorizationStatus::NotDetermined);
        return;
    }
    // The request goes out even when the caller's callback is empty; only the report is skipped.
    // The status is cast without a range check, so 2 arrives as Denied.
    implementation->RequestTrackingAuthorization([callback = std::move(callback)](std::uint32_t status) {
        if (callback) callback(static_cast<EAuthorizationStatus>(status));
    });
}

bool ATTracking::NeedsRequestAtStart(bool isIPhone, float systemVersion, bool requestedBefore, bool rewardEnabled,
                                     bool noRewardWindowEnabled) {
    // With the other conditions met, 14.4 gives false and 14.5 gives true.
    return isIPhone && systemVersion >= kTrackingPromptVersion && !requestedBefore && !rewardEnabled &&
           !noRewardWindowEnabled;
}

std::uint32_t DeviceATTracking::AuthorizationStatus() const {
    // Current is used unchecked because the factory makes this class only when the service exists.
    return Device::TrackingAuthorizationSdk::Current()->AuthorizationStatus();
}

void DeviceATTracking::RequestTrackingAuthorization(std::function<void(std::uint32_t status)> callback) {
    Device::TrackingAuthorizationSdk::Current()->RequestTrackingAuthorization(std::move(callback));
}

}  // namespace Quorlin::Game
