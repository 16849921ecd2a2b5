#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// How a reward overlay treats the set it shows: All credits it, Fake only moves the displayed
/// counters (the set was credited already), None does neither.
enum class DropManagement : std::int32_t { All = 0, Fake = 1, None = 2 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::DropManagement, All, Fake, None);
