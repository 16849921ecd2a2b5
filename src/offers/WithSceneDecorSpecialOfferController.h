#pragma once

#include "offers/WithAdditionalFactoriesSpecialOfferController.h"

namespace Quorlin::Game {

/// An offer that sells a room decor: while a location is shown it waits for the bundle of the
/// first decor skin it gives.
class WithSceneDecorSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;

    /// The first decor skin's bundle, when its decor stands in the shown location (also used by
    /// the decor plus skin offers).
    static bool TryAddSceneDecorFactory(WithAdditionalFactoriesSpecialOfferController& offer, const Drops& drops,
                                        std::int32_t bankId);

protected:
    bool AdditionallyCheck() override;
    bool TryAddAdditionalFactories() override;
};

}  // namespace Quorlin::Game
