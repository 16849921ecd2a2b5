/*
 * Adds the page's picture table, replay-skip flag and golden shell counts to the engine round's
 * load and clear. The base load runs first, because the table is built from the board mech found
 * through this round.
 */
#include "level/LumoraLevelRound.h"

#include "engine/rules/level/Level.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Game {

LumoraLevelRound::LumoraLevelRound() : _marksInfo(std::make_unique<LumoraLevelRoundMarksInfo>(*this)) {}

int LumoraLevelRound::LoadLevel(Engines::BaseLevel& level) {
    const int result = LevelRound::LoadLevel(level);
    // A failed base load returns its code before the table or the flag is touched.
    if (result != 0) return result;
    _marksInfo->Load();
    if (auto* page = dynamic_cast<Engines::Level*>(&level)) needSkipForReplay = page->needSkipForReplay;
    return result;
}

void LumoraLevelRound::Clear() {
    _marksInfo->Clear();
    needSkipForReplay = false;
    LevelRound::Clear();
}

int LumoraLevelRound::GetTotalGoldenShellCount() const {
    auto shells = FindMech<Engines::GoldenShellMech>();
    // A round without the golden shell mech counts as 0.
    return shells ? shells->CollectionProgress().TotalCount() : 0;
}

int LumoraLevelRound::GetCollectedGoldenShellCount() const {
    auto shells = FindMech<Engines::GoldenShellMech>();
    return shells ? shells->CollectionProgress().CurrentCount() : 0;
}

}  // namespace Quorlin::Game
