/*
 * Holds the board's tiles in one list ordered from bottom to top and derives from that order which
 * tiles cover which. Providers add their tiles during post-load, TryPostLoad checks the whole set,
 * and from then on RemoveTile, ReceiveTile and UndoRemoveTile change the list, the map from tile
 * id to provider and the covering together. Each removal leaves an undo record, and undo plays the
 * records back newest first. While an undone tile flies, the covering events are held back through
 * _undoCoveringChangeList and sent on landing.
 */
#include "engine/rules/board/MjBoardMech.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/M3Exception.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/core/round/BaseLevelRound.h"
#include "engine/rules/InterfaceRef.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/IMjBoardTileProvideMech.h"
#include "engine/rules/level/MjBoardLevelMech.h"

namespace Quorlin::Engines {

using Covering = MjTile::LogicalCoveringType;
using Intersection = MjTile::LogicalIntersectionType;

void MjBoardMech::Load(BaseLevel& level) {
    _tileProvideMechs.clear();
    for (auto& provider : api->GetMechsOfType<IMjBoardTileProvideMech>()) _tileProvideMechs.push_back(provider);
    const auto* record = level.GetMech<MjBoardLevelMech>(false);
    _variationCount = record->VariationCount();
    _customVariationsMode = record->CustomVariationsMode();
}

// Each tile is appended, so the order of calls becomes the stacking order. Covering is left to
// TryPostLoad, which needs the complete list.
Core::Shared<MjTile> MjBoardMech::AddTileByPostLoad(IMjBoardTileProvideMech& provideMech, int tileId,
                                                    GridPoint logicalPos, GridPoint visualPos, int layerIndex) {
    Core::Shared<MjTile> tile = api->GetTileById(tileId);
    tile->SetLogicalPos(logicalPos);
    tile->InitVisualPos(visualPos);
    tile->SetLayerIndex(layerIndex);
    _tiles.push_back(tile);
    _tileProvideMechsByTileId.Insert(tileId, InterfaceRef(provideMech));
    return tile;
}

int MjBoardMech::TryPostLoad(BaseLevel& level) {
    // Providers place their tiles in their own post-load, so checking before all of them are done
    // would judge a partial board.
    for (const auto& provider : _tileProvideMechs) {
        const auto* mech = dynamic_cast<const BaseMech*>(provider.Get());
        if (mech && !mech->isPostLoaded) return BaseLevelLoadingResultCode::NOT_READY;
    }
    if (!_customVariationsMode && _variationCount == 0) return LevelLoadingResultCode::VARIATION_COUNT_NOT_DEFINED;
    if (_tiles.empty()) return LevelLoadingResultCode::TILES_NOT_FOUND;
    // Tiles leave the bar in triples, so 9 tiles pass and 10 do not.
    if (_tiles.size() % MechApi::TILE_MATCH_SIZE != 0) return LevelLoadingResultCode::INVALID_TILE_COUNT;
    // Custom mode needs a mark on each tile and whole triples per mark: 4 tiles of one mark and 5
    // of another pass the total of 9 above but fail here. In the other mode each mark must still
    // be 0.
    if (_customVariationsMode) {
        Core::InsertionMap<int, int> countsByMark;
        for (const auto& tile : _tiles) {
            if (tile->MarkId() == 0) return LevelLoadingResultCode::NON_CUSTOM_VARIATIONS_NOT_SUPPORTED;
            ++countsByMark[tile->MarkId()];
        }
        for (const auto& [mark, count] : countsByMark)
            if (count % MechApi::TILE_MATCH_SIZE != 0) return LevelLoadingResultCode::INVALID_CUSTOM_TILES_COUNT;
    } else {
        for (const auto& tile : _tiles)
            if (tile->MarkId() != 0) return LevelLoadingResultCode::CUSTOM_VARIATIONS_NOT_SUPPORTED;
    }
    UpdateAllCoverStates(true);
    return BaseMechT<MechApi>::TryPostLoad(level);
}

// Asks the map, not the list: while OnProvidedTileRemovedFromBoard runs, the tile has left the
// list but this still returns true.
bool MjBoardMech::HasTile(const MjTile& tile) const { return _tileProvideMechsByTileId.contains(tile.Id()); }

void MjBoardMech::UpdateTilesCoverStates(const MjTileList& tiles, bool suppressEvents, MjTileList* outputChangeList) {
    const std::size_t count = tiles.size();
    // Positions are read once: a moving tile's position costs a look at the round clock.
    std::vector<GridPoint> positions;
    positions.reserve(count);
    for (const auto& tile : tiles) positions.push_back(tile->GetCurrentVisualPos());
    for (std::size_t i = 0; i < count; ++i) {
        MjTile& tile = *tiles[i];
        Covering covering = Covering::None;
        bool visuallyCovered = false;
        const GridPoint pos = positions[i];
        // Only later tiles are looked at, so a list in any order but bottom to top would give
        // wrong covering.
        for (std::size_t j = i + 1; j < count; ++j) {
            const MjTile& above = *tiles[j];
            Intersection intersection = MjTile::GetTilesLogicalIntersectionType(tile, above);
            // The cast relies on both enums giving matching kinds the same value. A later partial
            // overlap replaces an earlier one, while a full one ends the search and therefore
            // stands.
            if (intersection != Intersection::None) covering = static_cast<Covering>(intersection);
            // The drawn positions must be exactly equal; a tile drawn slightly off hides nothing
            // visually, whatever its logical overlap.
            if (positions[j].row == pos.row && positions[j].col == pos.col) visuallyCovered = true;
            if (intersection == Intersection::Full) break;
        }
        bool changed = false;
        if (covering != tile.LogicalCovering()) {
            tile.SetLogicalCovering(covering, suppressEvents);
            changed = true;
            if (outputChangeList) outputChangeList->push_back(tiles[i]);
        }
        if (visuallyCovered != tile.IsVisualFullyCovered()) {
            tile.SetIsVisualFullyCovered(visuallyCovered, suppressEvents);
            // A tile whose logical covering changed as well was appended above.
            if (outputChangeList && !changed) {
                // The list may hold the tile from an earlier call (undo collects over a flight).
                if (std::find(outputChangeList->begin(), outputChangeList->end(), tiles[i]) == outputChangeList->end())
                    outputChangeList->push_back(tiles[i]);
            }
        }
    }
}

void MjBoardMech::UpdateAllCoverStates(bool suppressEvents, MjTileList* outputChangeList) {
    UpdateTilesCoverStates(_tiles, suppressEvents, outputChangeList);
}

Core::Ref<IMjBoardTileProvideMech> MjBoardMech::ProviderOf(const MjTile& tile) const {
    const auto* provider = _tileProvideMechsByTileId.Find(tile.Id());
    return provider ? *provider : Core::Ref<IMjBoardTileProvideMech>();
}

Core::Ref<IMjBoardTileProvideMech> MjBoardMech::ProviderById(int mechId) const {
    for (const auto& provider : _tileProvideMechs)
        if (provider->Id() == mechId) return provider;
    return {};
}

void MjBoardMech::RemoveTile(MjTile& tile) {
    auto provider = ProviderOf(tile);
    auto it = std::find_if(_tiles.begin(), _tiles.end(), [&](const auto& each) { return each.Get() == &tile; });
    if (it == _tiles.end() || !provider)
        throw M3Exception(this, fmt::format("tile id{0} is not on the board", tile.Id()));
    // Keeps the tile alive while the list drops its reference and the provider reacts.
    Core::Shared<MjTile> kept = *it;
    // Recorded before the erase, while the iterator still yields the index.
    _undoInfos.push_back(
        {static_cast<int>(it - _tiles.begin()), tile.Id(), provider->Id(), tile.GetCurrentVisualPos()});
    _tiles.erase(it);
    // The provider is told while the map still links it to the tile. Covering is recomputed last
    // and with events, so the tiles this pick uncovers are reported.
    provider->OnProvidedTileRemovedFromBoard(tile);
    _tileProvideMechsByTileId.erase(tile.Id());
    UpdateAllCoverStates(false);
}

void MjBoardMech::ReceiveTile(IMjBoardTileProvideMech& provideMech, MjTile& tile, GridPoint logicalPos,
                              GridPoint visualPos) {
    // The layer is worked out from the new logical position, so that must be set first.
    tile.SetLogicalPos(logicalPos);
    tile.SetLayerIndex(LayerAboveTilesUnder(tile));
    // The end of the list is the top of the stack. The tiles below are covered from this moment,
    // without events, although the flight has yet to begin.
    _tiles.push_back(api->GetTileById(tile.Id()));
    _tileProvideMechsByTileId.Insert(tile.Id(), InterfaceRef(provideMech));
    UpdateAllCoverStates(true);
    tile.MoveVisualTo(visualPos, MjTile::MOVE_SPEED, MjTile::DoneHandler(this, &MjBoardMech::OnReceivedTileLanded));
}

// The mark generator tells lower tiles from higher ones by layer: a tile laid on top must not
// keep the layer of its old place (a tile sent to an extra stack may come from a lower layer
// than the tile it now covers), or a boost shuffle deals as if the stack stood upside down.
int MjBoardMech::LayerAboveTilesUnder(const MjTile& tile) const {
    // Overlapped tiles on layers 0 and 2 give layer 3.
    int layer = 0;
    for (const auto& under : _tiles)
        if (under.Get() != &tile && MjTile::GetTilesLogicalIntersectionType(tile, *under) != Intersection::None)
            layer = std::max(layer, under->LayerIndex() + 1);
    return layer;
}

void MjBoardMech::OnReceivedTileLanded(MjTile& tile) {
    if (auto provider = ProviderOf(tile)) provider->OnProvidedTileLanded(tile);
}

// Needs at least one undo record. Taking the newest first keeps the indices valid: after picks at
// index 5 and then 3, one tile returns to 3 before the other returns to 5.
void MjBoardMech::UndoRemoveTile() {
    _undoInProgress = true;
    UndoInfo info = _undoInfos.back();
    _undoInfos.pop_back();
    Core::Shared<MjTile> tile = api->GetTileById(info.tileId);
    _tiles.insert(_tiles.begin() + info.insertIndex, tile);
    // The removal erased the entry by tile id, so the provider is found by its mech id and entered
    // again before it is called.
    auto provider = ProviderById(info.provideMechId);
    _tileProvideMechsByTileId.Insert(info.tileId, provider);
    provider->UndoOnTileRemovedFromBoard();
    // The new covering is in force at once, but its events wait for the landing; the list
    // remembers which tiles changed.
    UpdateAllCoverStates(true, &_undoCoveringChangeList);
    tile->MoveVisualTo(info.destVisualPos, MjTile::MOVE_SPEED,
                       MjTile::DoneHandler(this, &MjBoardMech::OnUndoneTileLanded));
    provider->OnProvidedTileUndoMovingStart(*tile);
}

void MjBoardMech::OnUndoneTileLanded(MjTile& tile) {
    // The tile is now drawn at its place, so the visual covering can differ from the one computed
    // at take-off.
    UpdateAllCoverStates(true);
    // Emptied before the events go out, so an undo started by a listener collects into a fresh
    // list.
    MjTileList changed = std::move(_undoCoveringChangeList);
    _undoCoveringChangeList.clear();
    for (const auto& each : changed) each->ForceCoveringEvents();
    if (auto provider = ProviderOf(tile)) provider->OnProvidedTileUndoMovingFinish(tile);
    // Reset last: the handlers called above still see UndoInProgress as true.
    _undoInProgress = false;
}

// A provider is told once per record, so two picks of its tiles mean two calls.
void MjBoardMech::ClearUndoPickTileFromBoardData() {
    for (const auto& info : _undoInfos)
        if (auto provider = ProviderById(info.provideMechId)) provider->ClearUndoPickTileFromBoardData();
    _undoInfos.clear();
}

// The collected changes are dropped without their events. The tile stays on the board, because
// UndoRemoveTile put it back in the list before the flight.
void MjBoardMech::BreakUndoProcess() {
    _undoCoveringChangeList.clear();
    _undoInProgress = false;
}

void MjBoardMech::RefreshTilesAfterShuffle() {
    MjTileList tiles = _tiles;  // a provider's view may react by asking the board
    // A tile picked off the board during the loop has no provider any more and is skipped.
    for (const auto& tile : tiles)
        if (auto provider = ProviderOf(*tile)) provider->OnProvidedTileChangedAfterShuffle(*tile);
}

}  // namespace Quorlin::Engines
