#pragma once

#include <vector>

namespace Quorlin::Engines {
class LevelRound;
}

namespace Quorlin::Game::Drive {

/// A board tile as the plan sees it: its id, its mark, the tiles that lie on it (by index) and its
/// layer (higher layers are tried first: they free the tiles beneath).
struct PlanTile {
    int id = 0;
    int mark = 0;
    std::vector<int> above;
    int layer = 0;
};

/// The picks that win a page from where it stands, as tile ids in order: a search over the board
/// at rest, as a player plays it. A tile can be picked when nothing left on the board lies on
/// it; three equal marks leave the bar; a bar that fills its open slots without three equal
/// loses. Empty when no win is found within `budget` steps (or nothing is left to pick).
std::vector<int> PlanPicks(const std::vector<PlanTile>& board, std::vector<int> barMarks, int openSlots,
                           int budget = 200000);

/// The same for a live page round: its board's tiles, the marks in its bar (three equal ones
/// about to vanish count as gone) and its open slots.
std::vector<int> PlanPicks(const Engines::LevelRound& round, int budget = 200000);

}  // namespace Quorlin::Game::Drive
