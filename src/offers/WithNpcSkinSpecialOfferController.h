#pragma once

#include "offers/WithAdditionalFactoriesSpecialOfferController.h"

namespace Quorlin::Game {

/// An offer that sells character skins: it waits for the bundle of every skin it gives.
class WithNpcSkinSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;

protected:
    bool TryAddAdditionalFactories() override;
};

}  // namespace Quorlin::Game
