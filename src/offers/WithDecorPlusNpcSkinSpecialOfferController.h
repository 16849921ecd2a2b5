#pragma once

#include "offers/WithAdditionalFactoriesSpecialOfferController.h"

namespace Quorlin::Game {

class NpcSkinLibItem;
class NpcLibItem;

/// An offer that sells a room decor together with a character skin; its art waits as a decor
/// offer's does.
class WithDecorPlusNpcSkinSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;

protected:
    bool AdditionallyCheck() override;
    bool TryAddAdditionalFactories() override;

    Core::Shared<NpcSkinLibItem> _npcSkinLibItem;
    Core::Shared<NpcLibItem> _npcLibItem;
};

}  // namespace Quorlin::Game
