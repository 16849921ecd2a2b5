#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/rules/bar/BarMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

class BaseMjTileView;

/// The bar under the board: its art and slots, tiles flying in and sliding along, the match of
/// three with its burst and sound, and the locked extra slot's panel.
class BarMechView : public MechViewT<Engines::BarMech> {
public:
    /// The bar's length in world units: 10.5 with the extra slot, else 10.2 (set by the level screen).
    static inline float BAR_LENGTH = 10.2f;

    static Core::Ref<BarMechView> CurrentInstance();

    /// Raised when three tiles matched in the bar.
    Core::Event<> TileMatchedInBarEvent;

    /// Releases the bar art and hides the locked-slot panel (the win presentation).
    void HideBar();

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
