/*
 * Deals a level page once and reports the outcome as plain values. The text becomes a level
 * through the importer, the level takes the seed, and a new round loads from it.
 */
#include "engine/rules/level/LevelDealer.h"

#include <algorithm>

#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/round/LevelRound.h"

namespace Quorlin::Engines {

DealResult DealLevel(const std::string& text, const std::string& fileName, int seed) {
    JsonLevelImporter importer(text, fileName, 0);
    auto level = Core::MakeShared<Level>();
    level->Import(importer);
    importer.Dispose();
    // The round gets nothing but the level, so the seed has to be in it before the load below.
    level->LoadRandomSeed(seed);

    auto round = BaseLevelRound::Create<LevelRound>();
    DealResult result;
    result.loadingCode = round->Load(*level);
    if (result.loadingCode == 0) {
        for (const auto& tile : round->FindMech<MjBoardMech>()->Tiles())
            result.tiles.push_back(
                {tile->Id(), tile->LogicalPos().row, tile->LogicalPos().col, tile->LayerIndex(), tile->MarkId()});
        std::sort(result.tiles.begin(), result.tiles.end(),
                  [](const DealtTile& a, const DealtTile& b) { return a.id < b.id; });
    }
    // Reached after a failed load too; the result holds copied values, so it does not depend on
    // the round's tiles.
    round->Clear();
    return result;
}

}  // namespace Quorlin::Engines
