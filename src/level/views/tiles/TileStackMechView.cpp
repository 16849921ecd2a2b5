/*
 * Drops whole stacks in on the first page, each as one temporary TileStackView, and passes undo
 * and shuffle callbacks to TileGroupViews. A body is owned by the pending list from PerformLoad
 * until BeginWork, then by the falling list until it lands. Clearing disposes the bodies in both
 * lists.
 */
#include "level/views/tiles/TileStackMechView.h"

#include "level/views/LevelViewScene.h"
#include "level/views/tiles/SingleTileMechView.h"
#include "level/views/tiles/TileGroupViews.h"
#include "level/views/tiles/TileStackView.h"

namespace Quorlin::Game {

// Defined here, where TileStackView is a complete type; the header only declares it.
TileStackMechView::TileStackMechView() = default;
TileStackMechView::~TileStackMechView() = default;

void TileStackMechView::PerformLoad() {
    _mech->listener = Core::Ref<Engines::ITileStackMechListener>(this);
    const auto layers = LevelViewScene::Layers();
    _skyLayer = layers.sky;
    _tilesLayer = layers.tiles;
    if (!LevelViewScene::IsFirstPageLoading()) return;
    for (const auto& stack : _mech->Stacks) {
        // A body is built from its first and last tile, so an empty stack can't have one.
        if (stack->Tiles.empty()) continue;
        auto view = Core::MakeShared<TileStackView>(*stack);
        _stackViewsForBeginWork.push_back(view);
        // Uses the same delay formula as single tiles, so stacks fall in the same wave.
        view->PrepareForFirstPageAppearFx(SingleTileMechView::AppearDelay(stack->GetEntryVisualPosByIndex(0)));
    }
}

void TileStackMechView::BeginWork() {
    auto views = std::move(_stackViewsForBeginWork);
    _stackViewsForBeginWork.clear();
    for (const auto& view : views) {
        // Listed before the start, so the landing callback finds the body to remove. The callback
        // only watches the body: an owning reference stored inside the body would keep it alive.
        _fallingStackViews.push_back(view);
        view->StartSingleAppearFx(Core::Callback<void()>(this, [this, body = Core::Ref<TileStackView>(view)] {
            std::erase_if(_fallingStackViews, [&body](const auto& falling) { return falling.Get() == body.Get(); });
        }));
    }
}

void TileStackMechView::PerformClear() {
    if (_mech && _mech->listener.Get() == static_cast<Engines::ITileStackMechListener*>(this)) _mech->listener.Reset();
    // Both lists are emptied before any body is disposed, so nothing run by Dispose() can disturb
    // the loops below.
    auto pending = std::move(_stackViewsForBeginWork);
    _stackViewsForBeginWork.clear();
    auto falling = std::move(_fallingStackViews);
    _fallingStackViews.clear();
    for (const auto& view : pending) view->Dispose();
    for (const auto& view : falling) view->Dispose();
}

void TileStackMechView::OnTileUndoMovingStart(Engines::MjTile& tile) {
    TileGroupViews::OnUndoMovingStart(tile, _skyLayer);
}

void TileStackMechView::OnTileUndoMovingFinish(Engines::MjTile& tile) {
    TileGroupViews::OnUndoMovingFinish(tile, _tilesLayer);
}

void TileStackMechView::OnTileChangedAfterShuffle(Engines::MjTile& tile) {
    TileGroupViews::OnChangedAfterShuffle(tile, _tilesLayer);
}

}  // namespace Quorlin::Game
