#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/board/IMjBoardTileProvideMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class MechApi;

/// What the tile-stack and extra-stack mechs share: tiles on stacks that leave their stack when
/// picked and come back on top of it when the pick is undone.
/// TStack has Tiles (bottom first), Index, AddTile and RemoveTile; TListener the three undo and
/// shuffle notices.
template <class TStack, class TListener>
class StackProvideMech : public BaseMechT<MechApi>, public IMjBoardTileProvideMech {
public:
    /// The stack a picked tile left.
    struct UndoInfo {
        int stackIndex = 0;
        int tileId = 0;
    };

    void Dispose() override {
        Stacks.clear();
        _undoInfos.clear();
    }

    void OnProvidedTileRemovedFromBoard(MjTile& tile) override {
        for (const auto& stack : Stacks) {
            if (!stack->Contains(tile)) continue;
            _undoInfos.push_back({stack->Index, tile.Id()});
            stack->RemoveTile(tile);
            return;
        }
    }
    void OnProvidedTileLanded(MjTile&) override {}
    void ClearUndoPickTileFromBoardData() override { _undoInfos.clear(); }
    void UndoOnTileRemovedFromBoard() override {
        UndoInfo info = _undoInfos.back();
        _undoInfos.pop_back();
        Stacks[static_cast<std::size_t>(info.stackIndex)]->AddTile(TileById(info.tileId));
    }
    void OnProvidedTileUndoMovingStart(MjTile& tile) override {
        if (auto* observer = listener.Get()) observer->OnTileUndoMovingStart(tile);
    }
    void OnProvidedTileUndoMovingFinish(MjTile& tile) override {
        if (auto* observer = listener.Get()) observer->OnTileUndoMovingFinish(tile);
    }
    void OnProvidedTileChangedAfterShuffle(MjTile& tile) override {
        if (auto* observer = listener.Get()) observer->OnTileChangedAfterShuffle(tile);
    }

    std::vector<Core::Shared<TStack>> Stacks;
    Core::Ref<TListener> listener;

private:
    Core::Shared<MjTile> TileById(int tileId) const;

    std::vector<UndoInfo> _undoInfos;
};

}  // namespace Quorlin::Engines
