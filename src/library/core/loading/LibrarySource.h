#pragma once

#include "base/Enum.h"

namespace Quorlin::Game {

/// Where the current data set came from.
enum class LibrarySource { Undefined = 0, Server = 1, Cache = 2, Embed = 3 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::LibrarySource, Undefined, Server, Cache, Embed);
