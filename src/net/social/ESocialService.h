#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The social sign-in services.
enum class ESocialService : std::int32_t { None = 0, Apple = 1, Facebook = 2, Google = 3 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::ESocialService, None, Apple, Facebook, Google);
