#pragma once

#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// The game's adapter for a mediator: the main network for AdMob (and Unknown), the secondary
/// one for YandexMobile, nothing for the rest.
class GameAdMediatorFactory : public IAdMediatorFactory {
public:
    Core::Shared<IAdApi> Create(EAdMediator mediator) override;
};

}  // namespace Quorlin::Game
