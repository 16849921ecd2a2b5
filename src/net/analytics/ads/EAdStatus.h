#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// What happened to an advert; the name goes into ad records in lower case.
enum class EAdStatus : std::int32_t {
    NotAvailable = 0,
    Available = 1,
    Started = 2,
    Failed = 3,
    Skipped = 4,
    Watched = 5
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EAdStatus, NotAvailable, Available, Started, Failed, Skipped, Watched);
