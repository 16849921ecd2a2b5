/*
 * Keeps the round's live core tiles, hands out their ids, and saves and restores them with the
 * generator state. Init gives the round, Load then finds the board, and Clear drops the board and
 * the tile list. A tile holds its own position in the list, so hasNode may be true only while that
 * position is valid.
 */
#include "engine/core/mech/BaseMechApi.h"

#include "engine/core/M3Exception.h"
#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/board/BaseTile.h"

namespace Quorlin::Engines {

int BaseMechApi::LevelRoundPassedTime() const { return TimeLine().PassedTime(); }

GridRect BaseMechApi::BoardArea() const { return _boardMech->Area(); }

void BaseMechApi::Init(BaseLevelRound& levelRound) { _levelRound = Core::Ref<BaseLevelRound>(&levelRound); }

void BaseMechApi::Load() { _boardMech = GetLevelRound().FindMech<BaseBoardMech>(); }

void BaseMechApi::Clear() {
    _boardMech.Reset();
    // Clearing the list invalidates each stored position, so the flags go first. The tiles are not
    // released to their pools here.
    for (const auto& tile : _existentTiles) tile->hasNode = false;
    _existentTiles.clear();
    _tileIdCounter = 0;
}

Core::Shared<BaseTile> BaseMechApi::CreateTile(BaseMech& parentMech, const Core::Shared<BaseTilePool>& tilePool,
                                               int colorId) {
    auto tile = tilePool->GetItem();
    tile->isInPool = false;
    ++_tileIdCounter;
    tile->Load(_tileIdCounter, parentMech, tilePool, *this, colorId);
    // Listed only after the tile's Load succeeds. A list iterator survives other insertions and
    // erasures, which lets ReleaseTile erase without a search.
    _existentTiles.push_back(tile);
    tile->node = std::prev(_existentTiles.end());
    tile->hasNode = true;
    return tile;
}

void BaseMechApi::ReleaseTile(BaseTile& tile, BaseTilePool& tilePool) {
    if (tile.isInPool) throw M3Exception(this, "tile already released!");
    // Holds the tile through the erase, which may drop the last other reference to it.
    auto owned = std::static_pointer_cast<BaseTile>(tile.shared_from_this());
    if (!_existentTilesIsLocked && tile.hasNode) {
        _existentTiles.erase(tile.node);
        tile.hasNode = false;
    }
    tile.isInPool = true;
    tilePool.ReleaseItem(Core::Shared<BaseTile>(std::move(owned)));
}

Core::Shared<BaseMechApiState> BaseMechApi::CreateState() { return PerformCreateState(); }

void BaseMechApi::SaveState(BaseMechApiState& state) {
    _random.SaveState(state);
    state.tileIdCounter = _tileIdCounter;
    state.existentTiles.clear();
    for (const auto& tile : _existentTiles) {
        // The snapshot stays on the tile until CleanupAfterSaveState, so later steps of the save
        // can reach it.
        tile->tempState = tile->CreateSavedState();
        state.existentTiles.push_back(tile->tempState);
    }
    PerformSaveState(state);
}

void BaseMechApi::LoadState(const BaseMechApiState& state) {
    _random.LoadState(state);
    // With 12 saved, the next CreateTile gives id 13.
    _tileIdCounter = state.tileIdCounter;
    // Released while locked, so the list is not changed under the loop.
    _existentTilesIsLocked = true;
    try {
        for (const auto& tile : _existentTiles) {
            tile->hasNode = false;
            if (!tile->isInPool) tile->Release();
        }
    } catch (...) {
        _existentTilesIsLocked = false;
        throw;
    }
    _existentTilesIsLocked = false;
    _existentTiles.clear();
    for (const auto& tileState : state.existentTiles) {
        auto tile = tileState->CreateLoadedTile();
        // Lets PerformLoadState find the new tile from its saved record; CleanupAfterLoadState
        // drops the link.
        tileState->tempTile = tile;
        _existentTiles.push_back(tile);
        tile->node = std::prev(_existentTiles.end());
        tile->hasNode = true;
    }
    PerformLoadState(state);
}

void BaseMechApi::CleanupAfterSaveState() {
    for (const auto& tile : _existentTiles) tile->tempState.Reset();
}

void BaseMechApi::CleanupAfterLoadState(const BaseMechApiState& state) {
    for (const auto& tileState : state.existentTiles) tileState->tempTile.Reset();
}

}  // namespace Quorlin::Engines
