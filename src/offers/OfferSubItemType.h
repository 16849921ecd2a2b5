#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The part of an offer set: one of its bank items, or its market item.
enum class OfferSubItemType : std::int32_t { Bank = 0, Market = 1 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::OfferSubItemType, Bank, Market);
