#pragma once

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Game::HUDDebug {

/// Resets the mystery case's saved event data and shows its one-time empty-box hint again.
class ResetMysteryCaseEventWidget : public ActionWidget {
    STAGE_COMPONENT(ResetMysteryCaseEventWidget)

protected:
    void Perform() override;
};

}  // namespace Quorlin::Game::HUDDebug
