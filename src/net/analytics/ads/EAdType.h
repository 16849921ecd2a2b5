#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The kinds of advert; their names go into ad records in lower case.
enum class EAdType : std::int32_t { None = 0, Rewarded = 1, Banner = 2, Interstitial = 4, AppOpen = 8, Survey = 16 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EAdType, None, Rewarded, Banner, Interstitial, AppOpen, Survey);
