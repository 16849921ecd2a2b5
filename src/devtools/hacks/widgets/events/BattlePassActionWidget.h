#pragma once

#include "devtools/hacks/widgets/ActionWidget.h"

namespace Quorlin::Game::HUDDebug {

/// Activates (counts as bought) or resets (ends now) one of the two battle passes; without that
/// pass it only closes. Each pass and action is a widget class of its own for the templates.
class BattlePassActionWidget : public ActionWidget {
public:
    enum class Pass { Regular, Short };
    enum class Action { Activate, Reset };

protected:
    BattlePassActionWidget(Pass pass, Action action) : _pass(pass), _action(action) {}
    void Perform() override;

private:
    Pass _pass;
    Action _action;
};

class BattlePassRegularActivateWidget : public BattlePassActionWidget {
    STAGE_COMPONENT(BattlePassRegularActivateWidget)
public:
    BattlePassRegularActivateWidget() : BattlePassActionWidget(Pass::Regular, Action::Activate) {}
};

class BattlePassRegularResetWidget : public BattlePassActionWidget {
    STAGE_COMPONENT(BattlePassRegularResetWidget)
public:
    BattlePassRegularResetWidget() : BattlePassActionWidget(Pass::Regular, Action::Reset) {}
};

class BattlePassShortActivateWidget : public BattlePassActionWidget {
    STAGE_COMPONENT(BattlePassShortActivateWidget)
public:
    BattlePassShortActivateWidget() : BattlePassActionWidget(Pass::Short, Action::Activate) {}
};

class BattlePassShortResetWidget : public BattlePassActionWidget {
    STAGE_COMPONENT(BattlePassShortResetWidget)
public:
    BattlePassShortResetWidget() : BattlePassActionWidget(Pass::Short, Action::Reset) {}
};

}  // namespace Quorlin::Game::HUDDebug
