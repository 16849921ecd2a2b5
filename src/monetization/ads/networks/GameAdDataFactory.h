#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "monetization/ads/AdGameData.h"

namespace Quorlin::Game {

/// Unit ids of the main network from the control record (`admob`); AppOpen and the rest: empty.
class AdMobAdUnitIdData : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) const override;
};
/// Block ids of the secondary network from the control record (`yandexmobile`).
class YandexMobileAdUnitIdData : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) const override;
};
/// Unit ids under `applovin`; kept for the records that name them, nothing creates it.
class ApplovinAdUnitIdData : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) const override;
};

class AdMobAdTestDevicesData : public AdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() const override;
};
class YandexMobileAdTestDevicesData : public AdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() const override;
};

/// `ads.loadAdFailedCooldown` for every format.
class AdMobAdCooldownData : public AdCooldownData {
public:
    float GetLoadFailedCooldown(EAdType adType) const override;
};
class YandexMobileAdCooldownData : public AdMobAdCooldownData {};
class ApplovinAdCooldownData : public AdMobAdCooldownData {};

/// Forwards consent to the networks that the main network mediates.
class AdMobPrivacyOptions : public IAdPrivacyOptions {
public:
    void SetUserConsent(bool consent) override;
};
/// Forwards consent to the secondary network.
class YandexMobilePrivacyOptions : public IAdPrivacyOptions {
public:
    void SetUserConsent(bool consent) override;
};

/// The network data of a mediator, read from the content library's control record.
namespace GameAdDataFactory {
Core::Shared<IAdUnitIdData> GetUnitIdData(EAdMediator mediator);
Core::Shared<IAdTestDevicesData> GetTestDevicesData(EAdMediator mediator);
Core::Shared<IAdCooldownData> GetCooldownData(EAdMediator mediator);
/// Nothing for a mediator without consent forwarding.
Core::Shared<IAdPrivacyOptions> GetPrivacyOptions(EAdMediator mediator);
}  // namespace GameAdDataFactory

}  // namespace Quorlin::Game
