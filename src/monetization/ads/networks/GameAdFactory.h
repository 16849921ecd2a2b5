#pragma once

#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// The game's ad object of a format, chosen by the service's mediator.
class GameAdFactory : public IAdFactory {
public:
    Core::Shared<BaseAd> GetAd(const Core::Shared<IAdApi>& adApi, EAdType adType,
                               const Core::Shared<AdService>& adService) override;
};

}  // namespace Quorlin::Game
