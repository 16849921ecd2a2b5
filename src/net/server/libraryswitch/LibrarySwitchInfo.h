#pragma once

#include <cstdint>
#include <string>

#include "player/Player.h"

namespace Quorlin::Game {

/// One candidate content library of the A/B and library check: the mode it puts the player in,
/// its version and the path of its file on the static content host, and the A/B test it belongs
/// to. In a candidate list the last one is the most preferred.
struct LibrarySwitchInfo {
    Player::LibraryMode mode = Player::LibraryMode::Undefined;
    std::string libver;
    std::string url;
    std::int32_t abId = 0;
    std::string abTrack;
    std::string abName;
};

}  // namespace Quorlin::Game
