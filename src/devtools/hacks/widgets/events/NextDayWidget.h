#pragma once

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Game::HUDDebug {

/// Makes the next daily bonus available at once, then restarts the game softly.
class NextDayWidget : public ActionWidget {
    STAGE_COMPONENT(NextDayWidget)

protected:
    void Perform() override;
};

}  // namespace Quorlin::Game::HUDDebug
