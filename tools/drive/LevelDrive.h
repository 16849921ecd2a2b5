#pragma once

#include <glm/vec2.hpp>

#include "base/Ref.h"

namespace Quorlin::Game {
class LumoraLevelRound;
}

namespace Quorlin::Game::Drive {

class Session;

/// The page of the level being played, or none between levels and once the round has ended.
Core::Ref<LumoraLevelRound> CurrentPage();
/// A level is being played.
bool LevelPlaying();
/// The round takes a tap now: input open, no drop-in or reel running, the tile layer slid in, and
/// either room to spare in the bar or every tile at rest.
bool ReadyForTap();
/// The window point over a board tile's centre, through the board camera.
glm::vec2 TilePoint(int tileId);
/// Wins the level being played by taps on the tiles of a plan (Session::Tap); a ScriptError when
/// a page cannot be won or a tap is not taken. With `onePage` it stops once the page being played
/// has had its last tile picked.
void SolveLevel(Session& session, bool onePage = false);

}  // namespace Quorlin::Game::Drive
