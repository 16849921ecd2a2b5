/*
 * Makes a view for each tile of the board mech on loading, then follows the tiles as their
 * listener. Notices of movement fill and empty a list of moving views, which the per-frame update
 * redraws; notices of covering go straight to the view. Two maps keyed by tile id, one owning the
 * views and one watching the tiles, are filled, unlinked and cleared together. The draw order set
 * here also decides which tile a touch picks.
 */
#include "level/views/MjBoardMechView.h"

#include <algorithm>
#include <limits>

#include "base/text/Format.h"
#include "engine/core/M3Exception.h"
#include "level/M3EngineUpdater.h"
#include "level/M3Juggler.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {

/// Watched, not owned: a view destroyed without being cleared leaves an empty slot.
Core::Ref<MjBoardMechView>& CurrentMjBoardMechView() {
    static Core::Ref<MjBoardMechView> view;
    return view;
}

}  // namespace

Core::Ref<MjBoardMechView> MjBoardMechView::CurrentInstance() { return CurrentMjBoardMechView(); }

void MjBoardMechView::PerformLoad() {
    // Set before the tile views are made, so code that runs during their making already finds this
    // view.
    CurrentMjBoardMechView() = Core::Ref<MjBoardMechView>(this);
    _tileLayer = LevelViewScene::Layers().tiles;
    const Engines::MjTileList& tiles = _mech->Tiles();
    for (const auto& tile : tiles) {
        auto view = LevelViewScene::CreateTileView(*tile, _tileLayer);
        _tileViewsById[tile->Id()] = view;
        _tilesById[tile->Id()] = Core::Ref<Engines::MjTile>(tile);
        // Place, covering and visibility are set by hand because the listener is attached last and
        // hears only of later changes.
        view->SetPosition(tile->GetCurrentVisualPos());
        view->SetCovering(tile->LogicalCovering(), true);
        view->SetVisible(!tile->IsVisualFullyCovered());
        tile->listener = Core::Ref<Engines::IMjTileListener>(this);
    }
    // New views have no earlier normal order to compare with, so the order is applied to them all.
    DefineBoardOrders(true);
    M3Juggler::Instance()->Add(this);
    _inJuggler = true;
}

void MjBoardMechView::DefineBoardOrders(bool applyToAll) {
    const Engines::MjTileList& tiles = _mech->Tiles();
    std::vector<Engines::MjTile*> ordered;
    ordered.reserve(tiles.size());
    for (const auto& tile : tiles) ordered.push_back(tile.Get());
    // Stable, so tiles that compare equal keep the order of the board's list.
    std::stable_sort(ordered.begin(), ordered.end(), [this](const Engines::MjTile* a, const Engines::MjTile* b) {
        return CompareTilesForOrder(*a, *b) < 0;
    });
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        auto view = FindView(ordered[k]->Id());
        if (!view) continue;
        // A tile lifted above the others (the selected one) keeps its special order.
        const bool atNormal = applyToAll || view->SortingOrder() == view->NormalOrder();
        // The comparison above must come before this call, which replaces the normal order it
        // reads. With k = 7, a view drawn at 5 whose normal order is 5 moves to 7; one lifted to
        // 1000 stays there and only its normal order becomes 7.
        view->DefineNormalOrder(static_cast<int>(k));
        if (atNormal) view->SetNormalSortingOrder();
    }
}

void MjBoardMechView::FollowTurn() {
    for (auto& [id, view] : _tileViewsById)
        if (auto found = _tilesById.find(id); found != _tilesById.end())
            if (auto* tile = found->second.Get()) view->SetPosition(tile->GetCurrentVisualPos());
    // Passing false keeps a lifted tile above the others through the turn.
    DefineBoardOrders(false);
}

void MjBoardMechView::PerformClear() {
    // Another board view may have loaded since and taken the slot; it must stay.
    if (CurrentMjBoardMechView().Get() == this) CurrentMjBoardMechView().Reset();
    if (_inJuggler) {
        if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->Remove(this);
        _inJuggler = false;
    }
    // Emptied before the views are disposed: a tile notice that arrives meanwhile finds no view
    // and is dropped, and a change to the map can't disturb the loop.
    auto views = std::move(_tileViewsById);
    _tileViewsById.clear();
    for (auto& [id, view] : views) view->Dispose();
    // Tiles can outlive this view, so each one still reporting here is detached; one that has
    // since been given another listener is left alone.
    for (auto& [id, tile] : _tilesById)
        if (auto* t = tile.Get(); t && t->listener.Get() == static_cast<Engines::IMjTileListener*>(this))
            t->listener.Reset();
    _tilesById.clear();
    _movingTileViews.clear();
}

Core::Shared<BaseMjTileView> MjBoardMechView::FindView(int tileId) const {
    auto found = _tileViewsById.find(tileId);
    return found == _tileViewsById.end() ? Core::Shared<BaseMjTileView>() : found->second;
}

void MjBoardMechView::ThrowNotFound(int tileId) const {
    throw Engines::M3Exception(this, Core::Format("tile view not found for tileId={0}", tileId));
}

Core::Ref<BaseMjTileView> MjBoardMechView::GetTileViewById(int tileId) const {
    auto view = FindView(tileId);
    if (!view) ThrowNotFound(tileId);
    return view;
}

Core::Shared<BaseMjTileView> MjBoardMechView::UnlinkTileViewById(int tileId) {
    auto view = FindView(tileId);
    if (!view) ThrowNotFound(tileId);
    // Detached first, so the tile no longer moves or hides a view that now belongs to the caller.
    // The local reference keeps the view alive past the erase below.
    if (auto tile = _tilesById[tileId]; tile && tile->listener.Get() == static_cast<Engines::IMjTileListener*>(this))
        tile->listener.Reset();
    RemoveFromMoving(*view);
    _tileViewsById.erase(tileId);
    _tilesById.erase(tileId);
    return view;
}

void MjBoardMechView::KillTileView(Engines::MjTile& tile) { UnlinkTileViewById(tile.Id())->Dispose(); }

// Also sweeps out the slots of views that were destroyed meanwhile.
void MjBoardMechView::RemoveFromMoving(const BaseMjTileView& view) {
    std::erase_if(_movingTileViews,
                  [&view](const Core::Ref<BaseMjTileView>& moving) { return !moving || moving.Get() == &view; });
}

// For a centre at row 3, column 4 the box starts at row 2.5, column 3.5. All edges count as
// inside, so a point on a shared edge hits both tiles and the draw order settles the pick.
bool MjBoardMechView::TestTileIntersectsPointVisually(const Engines::MjTile& tile, Engines::GridPoint point) const {
    const auto centre = tile.GetCurrentVisualPos();
    const float row = centre.row - HIT_BOX_OFFSET;
    const float col = centre.col - HIT_BOX_OFFSET;
    return col <= point.col && point.col <= col + BaseMjTileView::VISUAL_WIDTH && row <= point.row &&
           point.row <= row + BaseMjTileView::VISUAL_HEIGHT;
}

Engines::MjTile* MjBoardMechView::TryGetTileForPick(Engines::GridPoint point) const {
    // The board's list is not its draw order: a stack's top tile leans over the upper edge of the
    // tile below it, which the list may hold later. The finger is on the tile drawn over the others.
    Engines::MjTile* found = nullptr;
    // The lowest order also stands for a tile without a view: it can be found when nothing else is
    // hit, but gives way to a tile drawn at a higher order.
    int foundOrder = std::numeric_limits<int>::min();
    const auto& tiles = _mech->Tiles();
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        Engines::MjTile& tile = **it;
        if (tile.LogicalCovering() != Engines::MjTile::LogicalCoveringType::None) continue;
        if (!TestTileIntersectsPointVisually(tile, point)) continue;
        auto view = FindView(tile.Id());
        if (view && view->FxInProgress()) continue;
        const int order = view ? view->SortingOrder() : std::numeric_limits<int>::min();
        // Of hits at orders 3 and 8 the one at 8 wins, whichever comes first. On equal orders the
        // first one met stays, which is the later in the list as the walk runs backwards.
        if (found && order <= foundOrder) continue;
        found = &tile;
        foundOrder = order;
    }
    return found;
}

// Layer decides first, then the diagonal row + col, then the row. In one layer, places (2, 3) and
// (3, 1) sum to 5 and 4, so the second is drawn first; (1, 3) and (2, 2) both sum to 4, so the
// smaller row goes first.
int MjBoardMechView::CompareTilesForOrder(const Engines::MjTile& a, const Engines::MjTile& b) const {
    if (a.LayerIndex() != b.LayerIndex()) return a.LayerIndex() - b.LayerIndex();
    const auto p = BoardView::TranslateGridPoint(a.GetCurrentVisualPos());
    const auto q = BoardView::TranslateGridPoint(b.GetCurrentVisualPos());
    const float d = (p.row + p.col) - (q.row + q.col);
    if (d < -ORDER_EPSILON) return -1;
    if (d > ORDER_EPSILON) return 1;
    const float rows = p.row - q.row;
    if (rows < -ORDER_EPSILON) return -1;
    if (rows > ORDER_EPSILON) return 1;
    return 0;
}

void MjBoardMechView::UpdateM3() {
    if (_movingTileViews.empty()) return;
    auto updater = M3EngineUpdater::Instance();
    const float time = updater ? updater->passedTime : 0.0f;
    // By index and without a copy: redrawing neither changes the list nor may allocate each frame.
    for (std::size_t i = 0; i < _movingTileViews.size(); ++i)
        if (auto* view = _movingTileViews[i].Get()) view->UpdateMovingPosition(time);
}

void MjBoardMechView::OnTileMoved(Engines::MjTile& tile) {
    auto view = FindView(tile.Id());
    if (!view) return;
    // A tile may report many moves; a second entry would redraw its view twice a frame.
    const bool listed = std::any_of(_movingTileViews.begin(), _movingTileViews.end(),
                                    [&view](const Core::Ref<BaseMjTileView>& m) { return m.Get() == view.Get(); });
    if (!listed) _movingTileViews.emplace_back(view);
}

void MjBoardMechView::OnTileFixed(Engines::MjTile& tile) {
    auto view = FindView(tile.Id());
    if (!view) return;
    // Taken off the list before it is placed, so the next frame's redraw doesn't move it again.
    RemoveFromMoving(*view);
    view->UpdateFixedPosition();
}

// Only stops the redraw; unlike a fixed tile, the view is not placed anew.
void MjBoardMechView::OnTileMovingAborted(Engines::MjTile& tile) {
    if (auto view = FindView(tile.Id())) RemoveFromMoving(*view);
}

void MjBoardMechView::OnTileLogicalCoveringChanged(Engines::MjTile& tile) {
    if (auto view = FindView(tile.Id())) view->SetCovering(tile.LogicalCovering(), false);
}

void MjBoardMechView::OnTileIsVisualFullyCoveredChanged(Engines::MjTile& tile) {
    if (auto view = FindView(tile.Id())) view->SetVisible(!tile.IsVisualFullyCovered());
}

}  // namespace Quorlin::Game
