/*
 * Deals marks from the pool to the tiles in list order, keeping marks already set at the start and
 * overwriting them all for the boost.
 */
#include "engine/rules/marks/RandomShuffleHelper.h"

#include "engine/core/M3Randomizer.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

int RandomShuffleHelper::PerformGenerateTileMarksForStart() {
    for (auto* tile : _processingTiles) {
        if (tile->MarkId() == 0) {
            tile->SetMarkId(_processingMarkIds.front());
            _processingMarkIds.erase(_processingMarkIds.begin());
        } else {
            // A tile with a fixed mark uses up one copy from the pool, so that copy is not dealt
            // again.
            RemoveFirst(_processingMarkIds, tile->MarkId());
            Randomizer().ShuffleList(_processingMarkIds);
        }
    }
    return 0;
}

void RandomShuffleHelper::PerformShuffleTileMarksForBoostAction() {
    // Tiles and marks pair by index, so the pool must hold at least as many marks as there are
    // tiles.
    for (std::size_t i = 0; i < _processingTiles.size(); ++i) _processingTiles[i]->SetMarkId(_processingMarkIds[i]);
}

}  // namespace Quorlin::Engines
