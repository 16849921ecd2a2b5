#pragma once

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game::HUDDebug {

/// Starts the daily-bonus cycle again at day 0, then restarts the game softly.
class ResetDailyBonusWidget : public ActionWidget {
    STAGE_COMPONENT(ResetDailyBonusWidget)

public:
    void Bind(Core::Fields& fields) override;

protected:
    void Perform() override;

private:
    /// A warning panel the template may hold; the reset asks for no confirmation and never shows it.
    Core::Ref<Stage::Node> _warningWidget;
};

}  // namespace Quorlin::Game::HUDDebug
