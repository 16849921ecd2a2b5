/*
 * Keeps the layer, draw order and shade of tiles in step while they fly between the bar and the
 * extra stacks. The engine reports each stage through the listener set at load: a flight start
 * moves the view to the sky layer, and its end moves it to the stack layer. A tile's normal order
 * is fixed when it leaves for a stack, and later steps only apply it again. Shades are settled on
 * landing, once the neighbours are at rest.
 */
#include "level/views/ExtraTileStackMechView.h"

#include "engine/rules/tiles/MjTile.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {
/// Entries of one stack are drawn this many orders apart, so the three stacks interleave.
constexpr int STACK_COUNT = 3;

// Callers use the result unchecked, so the board view must exist and know the tile.
Core::Ref<BaseMjTileView> ExtraStackTileView(const Engines::MjTile& tile) {
    return MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
}
}  // namespace

// Higher entries cover lower ones across all stacks, as long as the stack index is 0 to 2. Stack
// 1, entry 2 gives 2 * 3 + 1 = 7. Rotated mode reverses the order of the stacks within an entry,
// so stack 0, entry 2 gives 8 instead of 6.
int ExtraTileStackMechView::NormalOrderFor(int stackIndex, int entryIndex) {
    return entryIndex * STACK_COUNT + (BoardView::rotatedMode ? STACK_COUNT - 1 - stackIndex : stackIndex);
}

void ExtraTileStackMechView::FollowTurn() {
    if (!_mech) return;
    auto board = MjBoardMechView::CurrentInstance();
    if (!board) return;
    for (const auto& stack : _mech->Stacks)
        for (std::size_t i = 0; i < stack->Tiles.size(); ++i) {
            auto view = board->FindView(stack->Tiles[i]->Id());
            if (!view) continue;
            // Must be read before the normal order is redefined. A tile that holds a special order
            // keeps it and only gets the new normal order for later.
            const bool atNormal = view->SortingOrder() == view->NormalOrder();
            view->DefineNormalOrder(NormalOrderFor(stack->Index, static_cast<int>(i)));
            if (atNormal) view->SetNormalSortingOrder();
        }
}

void ExtraTileStackMechView::PerformLoad() {
    _mech->listener = Core::Ref<Engines::IExtraTileStackMechListener>(this);
    const auto layers = LevelViewScene::Layers();
    _skyLayer = layers.sky;
    _extraLayer = layers.extraTiles;
}

void ExtraTileStackMechView::PerformClear() {
    // The engine holds this view as its listener, so the link is cut when the view is cleared.
    if (_mech) _mech->listener.Reset();
}

void ExtraTileStackMechView::OnTileStartMoveToExtraStack(Engines::MjTile& tile, Engines::ExtraTileStack& targetStack,
                                                         int targetIndex) {
    auto view = ExtraStackTileView(tile);
    view->ChangeParent(_skyLayer);
    view->DefineNormalOrder(NormalOrderFor(targetStack.Index, targetIndex));
    view->SetNormalSortingOrder();
}

void ExtraTileStackMechView::OnTileLandedToExtraStack(Engines::MjTile& tile, Engines::ExtraTileStack& targetStack,
                                                      int targetIndex) {
    auto view = ExtraStackTileView(tile);
    view->ChangeParent(_extraLayer);
    view->SetNormalSortingOrder();
    const auto& tiles = targetStack.Tiles;
    const auto entry = static_cast<std::size_t>(targetIndex);
    // Shade only against neighbours at rest: a tile still flying in will settle its own.
    const bool isTop = entry + 1 >= tiles.size();
    if (isTop || tiles[entry + 1]->IsFixed()) view->SetCovering(tile.LogicalCovering(), false);
    // The index test comes first because entry - 1 would wrap around for entry 0. The landing can
    // uncover or cover the tile below, so that one is shaded anew too.
    if (targetIndex > 0 && entry - 1 < tiles.size() && tiles[entry - 1]->IsFixed()) {
        const auto& below = *tiles[entry - 1];
        ExtraStackTileView(below)->SetCovering(below.LogicalCovering(), false);
    }
}

void ExtraTileStackMechView::OnTileUndoMovingStart(Engines::MjTile& tile) {
    auto view = ExtraStackTileView(tile);
    view->ChangeParent(_skyLayer);
    view->SetNormalSortingOrder();
}

void ExtraTileStackMechView::OnTileUndoMovingFinish(Engines::MjTile& tile) {
    auto view = ExtraStackTileView(tile);
    view->ChangeParent(_extraLayer);
    view->SetNormalSortingOrder();
}

// Any tile may now sit in this entry's place, so everything that depends on place or face is set
// again, without a flight.
void ExtraTileStackMechView::OnTileChangedAfterShuffle(Engines::MjTile& tile) {
    auto view = ExtraStackTileView(tile);
    view->SetNormalSortingOrder();
    view->ChangeParent(_extraLayer);
    view->SetCovering(tile.LogicalCovering(), false);
    view->SetVisible(!tile.IsVisualFullyCovered());
    view->UpdateMark();
    view->SetPosition(tile.GetCurrentVisualPos());
}

}  // namespace Quorlin::Game
