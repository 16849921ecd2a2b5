/*
 * Turns the stored method text into the enum by exact comparison, so an empty or differently cased
 * text throws.
 */
#include "library/rewards/PaidSettings.h"

#include <stdexcept>

namespace Quorlin::Game {

PaidSettings::EPaidType PaidSettings::PaidType() const {
    const auto& type = paidData.paidMethod.type;
    if (type == ADS_METHOD) return EPaidType::Ads;
    if (type == COINS_METHOD) return EPaidType::Coins;
    throw std::runtime_error("unknown paid method type name: " + type);
}

}  // namespace Quorlin::Game
