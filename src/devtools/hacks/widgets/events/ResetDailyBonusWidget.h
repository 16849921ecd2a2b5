#pragma once

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Game::HUDDebug {

class WarningWidget;

/// Starts the daily-bonus cycle again at day 0, then restarts the game softly.
class ResetDailyBonusWidget : public ActionWidget {
    STAGE_COMPONENT(ResetDailyBonusWidget)

public:
    void Bind(Core::Fields& fields) override;

protected:
    void Perform() override;

private:
    /// The template's warning panel, hidden; the reset asks for no confirmation and never shows it.
    Core::Ref<WarningWidget> _warningWidget;
};

}  // namespace Quorlin::Game::HUDDebug
