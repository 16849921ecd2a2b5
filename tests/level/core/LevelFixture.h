#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/rules/RulesFixture.h"

namespace Quorlin::Engines {
class CompositeLevel;
}

namespace Quorlin::Game::Testing {

/// Makes the engine registry when there is none; true (a member initialiser can call it first).
bool EnsureRegistry();

/// A page whose tiles lie side by side, uncovered, carrying the given marks (ids from `firstId`).
Engines::Testing::LevelPlan RowPage(const std::vector<int>& marks, int firstId = 1);

/// Imports one level file text per page into `level` the way the level screen prepares it.
void ImportPages(Engines::CompositeLevel& level, const std::vector<Engines::Testing::LevelPlan>& pages, int levelId,
                 int seed = 5);

/// Loads a data set with the tile records given as JSON members ("tile":[...]) and nothing else.
void LoadLibrary(const std::string& members);
void ClearLibrary();

}  // namespace Quorlin::Game::Testing
