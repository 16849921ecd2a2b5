/*
 * Draws the tile bar and answers the bar mechanic's events. PerformLoad registers the view as the
 * current instance and as the mechanic's listener, then builds the bar and lays it out for the
 * board's orientation. A tile moves to the sky layer while it travels, to the bar layer once
 * fixed, and on a match leaves the board view's care to be animated and disposed here. FollowTurn
 * repeats the layout and the tile order when the orientation has changed.
 */
#include "level/views/BarMechView.h"

#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/tiles/MjTile.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "level/Match3Screen.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/gfx/M3GfxObject.h"
#include "level/hud/LevelSlotUnlockPanel.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {
// Returned by reference, so callers both read and assign the one current instance through it.
BarMechView*& BarMechViewSlot() {
    static BarMechView* instance = nullptr;
    return instance;
}

/// The grid offset from the last slot's centre to where the unlock offer sits.
constexpr float LOCKED_PANEL_DELTA_ROW = 0.05f;
constexpr float LOCKED_PANEL_DELTA_COL = 0.1f;

/// A slot's dark cell: narrower than the slots' spacing by this gap, and this tall across the bar.
constexpr float SLOT_CELL_GAP = 0.08f;
constexpr float SLOT_CELL_DEPTH = 1.12f;

Core::Ref<Stage::SpriteRenderer> SpriteOf(const Core::Ref<Stage::Node>& node) {
    return node ? node->GetComponent<Stage::SpriteRenderer>() : Core::Ref<Stage::SpriteRenderer>();
}

float BoardWidth() {
    return static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.colCount) * BoardView::CELL_SIZE;
}
}  // namespace

BarMechView::~BarMechView() {
    // Clears the slot only if it still points here; a newer view may have registered before this
    // one is destroyed.
    if (BarMechViewSlot() == this) BarMechViewSlot() = nullptr;
}

Core::Ref<BarMechView> BarMechView::CurrentInstance() { return Core::Ref<BarMechView>(BarMechViewSlot()); }

int BarMechView::SpecialOrderForSlot(int slotIndex) {
    // Rotated mode reverses the order: slot 0 gets the highest value and each further slot one
    // less, while otherwise the order rises with the index.
    return BoardView::rotatedMode ? ROTATED_ORDER_BASE - slotIndex : slotIndex;
}

void BarMechView::PerformLoad() {
    BarMechViewSlot() = this;
    _mech->listener = Core::Ref<Engines::IBarMechListener>(this);
    const auto layers = LevelViewScene::Layers();
    // The layers must be stored before SetupBarViewLayout, because placing the unlock panel needs
    // _barLayer.
    _barLayer = layers.bar;
    _skyLayer = layers.sky;
    _skyFxLayer = layers.skyFx;
    _barView = M3Gfx::mechs->bar->GetBar(layers.underTiles);
    SetupBarViewLayout();
    _matchSfxAllowed = true;
}

void BarMechView::PerformClear() {
    if (BarMechViewSlot() == this) BarMechViewSlot() = nullptr;
    // Detaches from the mechanic, so it doesn't go on reporting to a view that has been cleared.
    if (_mech) _mech->listener.Reset();
    ReleaseBar();
}

void BarMechView::ReleaseBar() {
    if (_barView) _barView->Release();
    // Emptying the reference makes a second release harmless, for example HideBar followed by
    // PerformClear, and tells FollowTurn that there is no bar to lay out.
    _barView.Reset();
}

void BarMechView::HideBar() {
    ReleaseBar();
    if (auto panel = LevelSlotUnlockPanel::Instance()) panel->SetVisible(false);
}

void BarMechView::FollowTurn() {
    if (!_barView || !_mech) return;
    SetupBarViewLayout();
    auto board = MjBoardMechView::CurrentInstance();
    if (!board) return;
    const auto& tiles = _mech->Tiles();
    // A tile's index in the mechanic's list is its slot, so the orders can be rebuilt from the
    // list alone. Tiles without a view are skipped.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (auto view = board->FindView(tiles[i]->Id()))
            view->SetSpecialSortingOrder(SpecialOrderForSlot(static_cast<int>(i)));
}

// Needs a bar view and a mechanic, which PerformLoad and FollowTurn make sure of.
void BarMechView::SetupBarViewLayout() {
    // The length the board has left over beside the bar; half of it centres the bar along its run.
    // With 2 units left over, the bar shifts by 1.
    const float offset = BoardWidth() - BAR_LENGTH;
    auto display = _barView->Display();
    auto sprite = SpriteOf(display->ChildCount() > 0 ? display->Child(0) : Core::Ref<Stage::Node>());
    // In rotated mode the bar runs along y, so the position takes its fixed coordinate from x and
    // the sprite's two sizes swap.
    if (BoardView::rotatedMode) {
        display->SetLocalPosition({BoardView::GetLocalPosition(BAR_ROW, 0, 0).x, offset * -0.5f, 0});
        if (sprite) sprite->SetSize({BAR_WIDENESS, BAR_LENGTH});
    } else {
        display->SetLocalPosition({offset * 0.5f, BoardView::GetLocalPosition(BAR_ROW, 0, 0).y, 0});
        if (sprite) sprite->SetSize({BAR_LENGTH, BAR_WIDENESS});
    }
    // Must follow the positioning above, because the cells are placed relative to the bar's new
    // position.
    LayoutSlotCells();
    auto panel = LevelSlotUnlockPanel::Instance();
    if (!panel) return;
    panel->SetVisible(_mech->HasLockedSlot());
    if (_mech->HasLockedSlot()) RefreshLockedSlotUnlockPanelPosition();
}

void BarMechView::LayoutSlotCells() {
    auto display = _barView->Display();
    const glm::vec3 origin = display->LocalPosition();
    const int size = Engines::BarMechDescriptor::SIZE;
    const float along = Engines::BarMechDescriptor::SLOT_DISTANCE - SLOT_CELL_GAP;
    const glm::vec2 cellSize =
        BoardView::rotatedMode ? glm::vec2(SLOT_CELL_DEPTH, along) : glm::vec2(along, SLOT_CELL_DEPTH);
    auto slotCentre = [&](int index) {
        // Slot centres come in board coordinates, but the cells are children of the bar, so the
        // bar's own position is taken off.
        return BoardView::GetLocalPosition(Engines::BarMech::GetSlotCenterPointByIndex(index), 0, 0, 0) - origin;
    };
    if (auto cells = display->Find("slots")) {
        for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
            auto cell = cells->Child(i);
            // The bar's template may hold more cells than the bar has slots; the extra ones are
            // switched off.
            const bool used = static_cast<int>(i) < size;
            cell->SetActive(used);
            if (!used) continue;
            cell->SetLocalPosition(slotCentre(static_cast<int>(i)));
            if (auto sprite = SpriteOf(cell)) sprite->SetSize(cellSize);
        }
    }
}

void BarMechView::RefreshLockedSlotUnlockPanelPosition() {
    auto panel = LevelSlotUnlockPanel::Instance();
    auto camera = LevelViewScene::BoardCamera();
    if (!panel || !camera || !_barLayer) return;
    // The offer belongs to the last slot, index SIZE - 1.
    const auto slot = Engines::BarMech::GetSlotCenterPointByIndex(Engines::BarMechDescriptor::SIZE - 1);
    const glm::vec3 local = BoardView::GetLocalPosition(slot, LOCKED_PANEL_DELTA_ROW, LOCKED_PANEL_DELTA_COL, 0);
    auto board = _barLayer->Parent();
    // The slot position is local to the parent of the bar layer, so it goes through that parent to
    // world space and then through the board camera to the screen, where the panel is placed.
    const glm::vec3 world = board ? board->TransformPoint(local) : local;
    const glm::vec3 screenPoint = camera->WorldToScreen(world);
    panel->MoveToScreenPoint({screenPoint.x, screenPoint.y});
}

// The board view must exist and hold the tile, as the result is used unchecked. The sorting order
// is already that of the target slot while the tile is still on its way.
void BarMechView::OnTileStartMoveToBar(Engines::MjTile& tile, int targetIndex) {
    auto view = MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
    view->ChangeParent(_skyLayer);
    view->SetSpecialSortingOrder(SpecialOrderForSlot(targetIndex));
}

void BarMechView::OnTileStartMoveInBarToAnotherPosition(Engines::MjTile& tile, int targetIndex) {
    MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id())->SetSpecialSortingOrder(
        SpecialOrderForSlot(targetIndex));
}

void BarMechView::OnTileFixedInBar(Engines::MjTile& tile) {
    // Ends the stay on the sky layer that began in OnTileStartMoveToBar; the sorting order set
    // there remains.
    MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id())->ChangeParent(_barLayer);
}

void BarMechView::OnTileMatchedInBar(Engines::MjTile& tile) {
    // After this the board view no longer finds the tile, so FollowTurn leaves it alone. The
    // shared pointer, captured by the scheduled task, keeps the view alive until the animation.
    Core::Shared<BaseMjTileView> view = MjBoardMechView::CurrentInstance()->UnlinkTileViewById(tile.Id());
    // The task belongs to the tile view: a page switch that disposes this view must not leave the
    // matched tiles standing in the bar.
    Core::Ref<BarMechView> self(this);
    M3TimeLineScheduler::Instance()->AddAction(MATCH_ANIM_DELAY, Core::Callback<void()>(view.Get(), [self, view] {
                                                   if (self)
                                                       self->ShowTileMatchAnim(view);
                                                   else
                                                       view->Dispose();
                                               }));
    // Raised at once, without waiting for MATCH_ANIM_DELAY or the animation.
    TileMatchedInBarEvent.Raise();
}

void BarMechView::ShowTileMatchAnim(Core::Shared<BaseMjTileView> tileView) {
    using Tweens = Core::DebugTweenShortcutExtensions;
    auto node = tileView->GetDisplay();
    auto sequence = M3TweenManager::Instance()->GetNewSequence(tileView.Get());
    sequence.Append(Tweens::DOScaleDbg(node, "BarMechView::ShowTileMatchAnim", MATCH_GROW_SCALE, MATCH_GROW_DURATION))
        .Append(
            Tweens::DOScaleDbg(node, "BarMechView::ShowTileMatchAnim(2)", MATCH_SHRINK_SCALE, MATCH_SHRINK_DURATION))
        .AppendCallback([tileView] {
            if (auto display = tileView->GetDisplay()) display->SetLocalScale(glm::vec3(1.0f));
            tileView->Dispose();
        });
    sequence.Play();

    if (auto fx = M3Gfx::mechs->bar->GetMatchFx(_skyFxLayer)) {
        auto fxNode = fx->Display();
        // The local position is copied without conversion, which relies on the tile's layer and
        // the effect layer sharing the same origin and scale.
        fxNode->SetLocalPosition(node->LocalPosition());
        fxNode->SetLocalScale({MATCH_FX_SCALE, MATCH_FX_SCALE, 0});
        fx->PlayOnceAndRelease(MATCH_GROW_DURATION);
    }

    // Tiles of one match arrive here one by one, so the first plays the sound and closes the gate
    // for MATCH_SFX_PAUSE. PerformLoad opens it as well, in case the view was cleared during the
    // pause.
    if (!_matchSfxAllowed) return;
    _matchSfxAllowed = false;
    if (auto screen = Match3Screen::Instance()) screen->PlayLevelClip("Match", 1.0f, false, Core::EType::Sound);
    M3TimeLineScheduler::Instance()->AddAction(MATCH_SFX_PAUSE,
                                               Core::Callback<void()>(this, &BarMechView::AllowMatchSfx));
}

void BarMechView::OnBarSlotUnlocked() {
    // Only starts the panel's effect; whether the panel shows at all is decided in
    // SetupBarViewLayout and HideBar.
    if (auto panel = LevelSlotUnlockPanel::Instance()) panel->ShowDisappearFx();
}

}  // namespace Quorlin::Game
