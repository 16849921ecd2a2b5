/*
 * Carries a core tile from its loading through moves and colour changes to its return to the pool.
 * Saving copies the tile's fields into a state object, and such a state can later draw a tile from
 * the same pool and fill it again. Moves and colour changes are reported to one optional listener
 * each, while loading a state sets the fields directly and reports nothing.
 */
#include "engine/core/board/BaseTile.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/BaseM3.h"
#include "engine/core/M3Math.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/mech/BaseMechApi.h"

namespace Quorlin::Engines {

Core::Shared<BaseTile> BaseTileState::CreateLoadedTile() {
    auto tile = parentPool->GetItem();
    // Not part of the saved values, so LoadState would leave the flag as the pool had it.
    tile->isInPool = false;
    tile->LoadState(*this);
    return tile;
}

GridCell BaseTile::NearestGridCell() const { return {M3Math::Round(_pos.row), M3Math::Round(_pos.col)}; }

void BaseTile::Load(int id, BaseMech& parentMech, const Core::Shared<BaseTilePool>& parentPool, BaseMechApi& api,
                    int colorId) {
    _id = id;
    _parentMech = Core::Ref<BaseMech>(&parentMech);
    _parentPool = parentPool;
    _api = Core::Ref<BaseMechApi>(&api);
    _colorId = colorId;
}

void BaseTile::Move(GridPoint pos) {
    // Stored before the call, so a listener that reads Pos gets the new position.
    _pos = pos;
    if (auto* watcher = positionListener.Get()) watcher->OnTilePositionChanged();
}

void BaseTile::ChangeColor(int newColorId) {
    _colorId = newColorId;
    if (auto* watcher = colorListener.Get()) watcher->OnTileColorChanged();
}

void BaseTile::Release() {
    // Both are taken before Clear, which resets these members; read afterwards they would be null
    // and the tile would not go back.
    auto api = _api.Lock();
    auto pool = _parentPool.Lock();
    Clear();
    // If the API or the pool is gone, the tile is only cleared.
    if (api && pool) api->ReleaseTile(*this, *pool);
}

std::string BaseTile::ToString() const {
    std::string color = "noColor";
    if (_colorId >= 1) {
        const auto registry = BaseM3::Instance();
        const auto* descriptor = registry ? registry->FindColorById(_colorId) : nullptr;
        // A colour id that is not registered leaves the name empty, as in "(id7,,1.000,2.000)".
        color = descriptor ? descriptor->Name() : std::string();
    }
    // fmt writes a fixed three decimals whatever the locale.
    return fmt::format("(id{},{},{:.3f},{:.3f})", _id, color, _pos.row, _pos.col);
}

void BaseTile::Clear() {
    _id = 0;
    _parentMech.Reset();
    _colorId = 0;
    isOnBoard = false;
    positionListener.Reset();
    _parentPool.Reset();
    _api.Reset();
}

void BaseTile::SaveState(BaseTileState& state) {
    state.id = _id;
    state.parentMech = _parentMech;
    state.colorId = _colorId;
    state.isOnBoard = isOnBoard;
    state.pos = _pos;
    state.parentPool = _parentPool;
    state.api = _api;
}

void BaseTile::LoadState(const BaseTileState& state) {
    _id = state.id;
    _parentMech = state.parentMech;
    _colorId = state.colorId;
    isOnBoard = state.isOnBoard;
    _pos = state.pos;
    _parentPool = state.parentPool;
    _api = state.api;
}

Core::Shared<BaseTileState> BaseTile::CreateSavedState() {
    // CreateState and SaveState are both virtual, so a derived tile picks its own state type and
    // adds its own values to it.
    auto state = CreateState();
    SaveState(*state);
    return state;
}

}  // namespace Quorlin::Engines
