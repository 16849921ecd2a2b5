#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "net/analytics/PurchasedProductInfo.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game {

/// Numbers as stored and compared.
enum class EProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
using EPaymentState = Save::EPaymentState;
enum class EFailureReason : std::int32_t { None = 0, Error = 1, Canceled = 2 };

/// What one store outcome means for the shops: handed to `OnCompleted_PurchaseProcess`.
struct PurchasingResult {
    PurchasedProductInfo ProductInfo;
    EFailureReason FailureReason = EFailureReason::None;
    bool IsRestoredProcessCompleted = false;

    bool Succeeded() const { return FailureReason == EFailureReason::None; }
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EProductType, Consumable, NonConsumable, Subscription);
ENUM_NAMES(Quorlin::Game::EFailureReason, None, Error, Canceled);
