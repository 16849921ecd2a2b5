#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "monetization/ads/AdTypes.h"

namespace Quorlin::Game {

/// The unit id of each advert format of the chosen network.
class IAdUnitIdData {
public:
    virtual ~IAdUnitIdData() = default;
    virtual std::string GetUnitId(EAdType adType) const = 0;
};

/// The test devices announced to the chosen network.
class IAdTestDevicesData {
public:
    virtual ~IAdTestDevicesData() = default;
    virtual std::vector<std::string> GetTestDevices() const = 0;
};

/// How long a failed load waits before the next try, per format.
class IAdCooldownData {
public:
    virtual ~IAdCooldownData() = default;
    /// Seconds; 0 or less means the layer's own default.
    virtual float GetLoadFailedCooldown(EAdType adType) const = 0;
};

/// Tells the chosen network whether the user consented to personalised adverts.
class IAdPrivacyOptions {
public:
    virtual ~IAdPrivacyOptions() = default;
    virtual void SetUserConsent(bool consent) = 0;
};

/// Base unit ids: empty for every format.
class AdUnitIdData : public IAdUnitIdData {
public:
    std::string GetUnitId(EAdType) const override { return {}; }
};

/// Base test devices: none.
class AdTestDevicesData : public IAdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() const override { return {}; }
};

/// Base cooldown: 0 for every format.
class AdCooldownData : public IAdCooldownData {
public:
    float GetLoadFailedCooldown(EAdType) const override { return 0; }
};

/// The network data the ads layer reads: unit ids, test devices and load cooldowns.
struct AdGameData {
    Core::Shared<IAdUnitIdData> AdUnitIdData = Core::MakeShared<Game::AdUnitIdData>();
    Core::Shared<IAdTestDevicesData> AdTestDevicesData = Core::MakeShared<Game::AdTestDevicesData>();
    Core::Shared<IAdCooldownData> AdCooldownData = Core::MakeShared<Game::AdCooldownData>();
};

}  // namespace Quorlin::Game
