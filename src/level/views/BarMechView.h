#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/rules/bar/BarMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;
class M3GfxImage;

/// The bar under the board: its art and slots, tiles flying in and sliding along, the match of
/// three with its burst and sound, and the locked extra slot's panel.
class BarMechView : public MechViewT<Engines::BarMech>, public Engines::IBarMechListener {
public:
    /// The bar's length in world units: 10.5 with the extra slot, else 10.2 (set by the level screen).
    static inline float BAR_LENGTH = 10.5f;
    /// The thickness of the bar art in world units.
    static constexpr float BAR_WIDENESS = 1.74f;
    /// Where the bar lies below the board, in grid rows.
    static constexpr float BAR_ROW = 11.35f;
    /// The match: the tiles pulse this long after the engine reported them, then grow and shrink.
    static constexpr float MATCH_ANIM_DELAY = 0.15f;
    static constexpr float MATCH_GROW_SCALE = 1.12f;
    static constexpr float MATCH_GROW_DURATION = 0.133f;
    static constexpr float MATCH_SHRINK_SCALE = 0.2f;
    static constexpr float MATCH_SHRINK_DURATION = 0.1667f;
    static constexpr float MATCH_FX_SCALE = 0.75f;
    /// How long the match sound stays muted after it played, so one match sounds once.
    static constexpr float MATCH_SFX_PAUSE = 0.01f;
    /// Draw orders of tiles flying along the bar count down from this in rotated mode.
    static constexpr int ROTATED_ORDER_BASE = 100;

    static Core::Ref<BarMechView> CurrentInstance();

    ~BarMechView() override;

    /// Raised for every tile that the engine reports matched (three times a match).
    Core::Event<> TileMatchedInBarEvent;

    /// Releases the bar art and hides the locked-slot panel (the win presentation).
    void HideBar();
    /// The screen turned: the bar, its slots and the tiles in it are laid out anew for
    /// `BoardView::rotatedMode`.
    void FollowTurn();

    // Engines::IBarMechListener
    void OnTileStartMoveToBar(Engines::MjTile& tile, int targetIndex) override;
    void OnTileStartMoveInBarToAnotherPosition(Engines::MjTile& tile, int targetIndex) override;
    void OnTileFixedInBar(Engines::MjTile& tile) override;
    void OnTileMatchedInBar(Engines::MjTile& tile) override;
    void OnBarSlotUnlocked() override;

    /// The draw order of a tile flying to a slot.
    static int SpecialOrderForSlot(int slotIndex);
    Core::Ref<M3GfxImage> BarArt() const { return _barView; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void SetupBarViewLayout();
    void RefreshLockedSlotUnlockPanelPosition();
    /// One dark cell under each slot of the engine's bar.
    void LayoutSlotCells();
    void ShowTileMatchAnim(Core::Shared<BaseMjTileView> tileView);
    void AllowMatchSfx() { _matchSfxAllowed = true; }
    void ReleaseBar();

    Core::Ref<M3GfxImage> _barView;
    Core::Ref<Stage::Node> _barLayer;
    Core::Ref<Stage::Node> _skyLayer;
    Core::Ref<Stage::Node> _skyFxLayer;
    bool _matchSfxAllowed = false;
};

}  // namespace Quorlin::Game
