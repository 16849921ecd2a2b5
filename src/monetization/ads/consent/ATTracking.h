#pragma once

#include <functional>

#include "base/Ref.h"
#include "monetization/ads/consent/ITrackingAuthorization.h"

namespace Quorlin::Game {

/// Makes the tracking permission's implementation: the device's service when it has one.
class ATTrackingFactory {
public:
    static Core::Shared<ITrackingAuthorization> Create();
};

/// The game's entry to the system's permission to track the user across apps. The
/// implementation is made on first use and kept for the process.
class ATTracking {
public:
    /// NotDetermined without an implementation.
    static EAuthorizationStatus Status();
    /// Asks through the implementation of the process (`Request`).
    static void RequestTrackingAuthorization(std::function<void(EAuthorizationStatus status)> callback);
    /// Asks through `implementation`; without one the answer is NotDetermined, at once.
    static void Request(const Core::Shared<ITrackingAuthorization>& implementation,
                        std::function<void(EAuthorizationStatus status)> callback);

    /// Whether the player's start asks for the permission: only on an iPhone from system 14.5
    /// on, once, and only when neither rewarded nor windowed requests are configured.
    static bool NeedsRequestAtStart(bool isIPhone, float systemVersion, bool requestedBefore, bool rewardEnabled,
                                    bool noRewardWindowEnabled);

private:
    static const Core::Shared<ITrackingAuthorization>& Implementation();
};

/// The tracking permission of the device's own service (Device::TrackingAuthorizationSdk).
class DeviceATTracking : public ITrackingAuthorization {
public:
    std::uint32_t AuthorizationStatus() const override;
    void RequestTrackingAuthorization(std::function<void(std::uint32_t status)> callback) override;
};

}  // namespace Quorlin::Game
