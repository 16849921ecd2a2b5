/*
 * Carries the choice of network and the objects the ads layer calls through, filled in two steps:
 * the constructor takes the mediator and both factories, SetHandlers the rest. Until then the
 * three handlers are null, which is why Ads tests each one before use.
 */
#pragma once

#include "base/Ref.h"
#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// The chosen advert network with the factories and handlers the game plugs into the ads layer.
class AdService : public Core::Object {
public:
    AdService(EAdMediator mediator, Core::Shared<IAdMediatorFactory> mediatorFactory,
              Core::Shared<IAdFactory> adFactory)
        : Mediator(mediator), MediatorFactory(std::move(mediatorFactory)), AdFactory(std::move(adFactory)) {}

    // Replaces all three together; a null argument clears that handler. Without a coroutine
    // handler, Ads::LoadAds starts nothing.
    void SetHandlers(Core::Shared<IAdCoroutineHandler> coroutineHandler, Core::Shared<IAdNetworkChecker> networkChecker,
                     Core::Shared<IAdLogHandler> logHandler) {
        CoroutineHandler = std::move(coroutineHandler);
        NetworkChecker = std::move(networkChecker);
        LogHandler = std::move(logHandler);
    }

    EAdMediator Mediator = EAdMediator::Unknown;
    Core::Shared<IAdMediatorFactory> MediatorFactory;
    Core::Shared<IAdFactory> AdFactory;
    Core::Shared<IAdCoroutineHandler> CoroutineHandler;
    Core::Shared<IAdNetworkChecker> NetworkChecker;
    Core::Shared<IAdLogHandler> LogHandler;
};

}  // namespace Quorlin::Game
