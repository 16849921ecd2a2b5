/*
 * Makes a new adapter on each call. Unknown shares the main network's case, so only the default
 * branch gives null, which callers must expect.
 */
#include "monetization/ads/networks/GameAdMediatorFactory.h"

#include "monetization/ads/networks/AdMobApi.h"
#include "monetization/ads/networks/YandexMobileApi.h"

namespace Quorlin::Game {

Core::Shared<IAdApi> GameAdMediatorFactory::Create(EAdMediator mediator) {
    switch (mediator) {
        case EAdMediator::Unknown:
        case EAdMediator::AdMob:
            return Core::MakeShared<AdMobApi>();
        case EAdMediator::YandexMobile:
            return Core::MakeShared<YandexMobileApi>();
        default:
            return nullptr;
    }
}

}  // namespace Quorlin::Game
