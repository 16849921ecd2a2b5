/*
 * Runs the first-page drop-in of single tiles and passes their undo and shuffle callbacks to
 * TileGroupViews. PerformLoad must come before BeginWork: it prepares the tile views with their
 * delays, and BeginWork starts them together in one parallel process. When that process completes,
 * the view is marked complete and the event is raised. The current instance is shared, and
 * clearing gives it up only if it is still this view.
 */
#include "level/views/tiles/SingleTileMechView.h"

#include "base/Random.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "framework/process/ParallelProcess.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "level/views/tiles/TileGroupViews.h"

namespace Quorlin::Game {

namespace {

constexpr float APPEAR_STEP_ALONG = 0.025f;
constexpr float APPEAR_STEP_ACROSS = 0.04f;
constexpr float APPEAR_JITTER = 0.1f;

/// Watched, not owned: a view destroyed without being cleared leaves an empty slot.
Core::Ref<SingleTileMechView>& CurrentSingleTileMechView() {
    static Core::Ref<SingleTileMechView> view;
    return view;
}

}  // namespace

Core::Ref<SingleTileMechView> SingleTileMechView::CurrentInstance() { return CurrentSingleTileMechView(); }

// Rows and columns swap roles with the board's rotation. Rotated, row 4 and column 2 give 4 *
// 0.025 + 2 * 0.04 = 0.18 s before jitter. Unrotated, column 4 in a row two short of the row count
// gives the same 0.18 s.
float SingleTileMechView::AppearDelay(Engines::GridPoint point) {
    const float jitter = Core::Random::Value() * APPEAR_JITTER;
    if (BoardView::rotatedMode) return point.row * APPEAR_STEP_ALONG + point.col * APPEAR_STEP_ACROSS + jitter;
    const auto rows = static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.rowCount);
    return point.col * APPEAR_STEP_ALONG + (rows - point.row) * APPEAR_STEP_ACROSS + jitter;
}

void SingleTileMechView::PerformLoad() {
    CurrentSingleTileMechView() = Core::Ref<SingleTileMechView>(this);
    _mech->listener = Core::Ref<Engines::ISingleTileMechListener>(this);
    const auto layers = LevelViewScene::Layers();
    _skyLayer = layers.sky;
    _tilesLayer = layers.tiles;
    // Later pages have no drop-in, so the list stays empty and only the listener and layers are
    // set.
    if (!LevelViewScene::IsFirstPageLoading()) return;
    auto board = MjBoardMechView::CurrentInstance();
    for (const auto& tile : _mech->InitialTiles) {
        auto view = board->GetTileViewById(tile->Id());
        view->PrepareForFirstPageAppearFx(AppearDelay(tile->GetCurrentVisualPos()));
        _tileViewsForBeginWork.push_back(view);
    }
}

void SingleTileMechView::BeginWork() {
    _appearFxComplete = false;
    _appearProcess = Core::MakeShared<Core::ParallelProcess>(false, "SingleTileMechView.BeginWork");
    for (const auto& view : _tileViewsForBeginWork) {
        // The drop-in calls back however it ends, also when a covering change cuts it short.
        _appearProcess->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [view](Core::ProcessDone done) {
            // The view is watched, not owned, and may be gone by now. Its action must still report
            // done, or the process would wait for it without end.
            if (auto* tileView = view.Get())
                tileView->StartSingleAppearFx(std::move(done));
            else
                done();
        }));
    }
    // Each action holds its own reference to its view, so the list can go before the process runs.
    _tileViewsForBeginWork.clear();
    _appearProcess->Execute(Core::Callback<void()>(this, &SingleTileMechView::OnAllAppearFxDone));
}

void SingleTileMechView::OnAllAppearFxDone() {
    _appearProcess.Reset();
    // Set before the event, so that a handler asking IsAppearFxComplete() already gets true.
    _appearFxComplete = true;
    AppearFxCompleteEvent.Raise();
}

void SingleTileMechView::PerformClear() {
    // Another view may have loaded before this one is cleared; its registration, here and as
    // listener, must survive.
    if (CurrentSingleTileMechView().Get() == this) CurrentSingleTileMechView().Reset();
    if (_mech && _mech->listener.Get() == static_cast<Engines::ISingleTileMechListener*>(this)) _mech->listener.Reset();
    _tileViewsForBeginWork.clear();
    // A level cleared while tiles still fall ends the wait without announcing a finished drop-in.
    if (auto process = _appearProcess) process->KillIfIncomplete();
    _appearProcess.Reset();
}

void SingleTileMechView::OnTileUndoMovingStart(Engines::MjTile& tile) {
    TileGroupViews::OnUndoMovingStart(tile, _skyLayer);
}

void SingleTileMechView::OnTileUndoMovingFinish(Engines::MjTile& tile) {
    TileGroupViews::OnUndoMovingFinish(tile, _tilesLayer);
}

void SingleTileMechView::OnTileChangedAfterShuffle(Engines::MjTile& tile) {
    TileGroupViews::OnChangedAfterShuffle(tile, _tilesLayer);
}

}  // namespace Quorlin::Game
