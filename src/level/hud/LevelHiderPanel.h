#pragma once

#include "ui/panels/Panel.h"

namespace Quorlin::Game {

/// The level's full-screen dimmer with cut-outs around what a hint points at. The HUD makes it
/// once per loading run and keeps it hidden; nothing shows it yet.
class LevelHiderPanel : public Panel {
    STAGE_COMPONENT(LevelHiderPanel)

public:
    /// Hides at once, without animation, and deactivates the object.
    void ForceHide();

    // TODO(level): LevelHider's render of the cut-out forms (Show with forms, IsScreenPointHidden, the
    // raycast filter) and the hint, boost icon and arrow of the panel.
};

}  // namespace Quorlin::Game
