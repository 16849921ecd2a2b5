#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

enum class BankType;
class BaseSpecialOfferController;

namespace Save {
class SpecialOfferItem;
}

/// Makes the offer of a bank type over its saved entry.
class SpecialOfferControllerFactory {
public:
    /// Throws "can't create offer controller for type: {0}" for a type without an offer kind.
    static Core::Shared<BaseSpecialOfferController> CreateSpecialOfferController(
        BankType offerType, Core::Shared<Save::SpecialOfferItem> offerData);
};

}  // namespace Quorlin::Game
