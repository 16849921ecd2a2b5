/*
 * Publishes the quest button's panel as the scene's one instance and passes clicks to the button.
 * Init claims the instance slot and dispose gives it up.
 */
#include "shell/hud/panels/QuestPanel.h"

#include "framework/SceneInstance.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestPanel);

Core::Ref<QuestPanel> QuestPanel::Instance() { return Core::SceneInstance<QuestPanel>::Get(); }

void QuestPanel::Bind(Core::Fields& fields) {
    HudButtonPanel::Bind(fields);
    REQUIRED(fields, _questButton);
}

void QuestPanel::ClickTM() {
    // Goes through the button's own Press, so the listeners added with AddClickListener are
    // reached the same way.
    if (_questButton) _questButton->Press();
}

void QuestPanel::PerformInit() {
    HudButtonPanel::PerformInit();
    // Set here, not in a constructor: instantiating a template for a check must not claim it.
    Core::SceneInstance<QuestPanel>::Set(*this);
    if (auto player = Player::Instance()) _moneyController = player->Money();
}

void QuestPanel::PerformBeforeHide() {
    HudButtonPanel::PerformBeforeHide();
    // From here until the panel is ready again, waiting code must not treat the button as usable.
    _isReadyForInteraction = false;
}

void QuestPanel::PerformDispose() {
    Core::SceneInstance<QuestPanel>::Clear(*this);
    _moneyController = {};
    HudButtonPanel::PerformDispose();
}

}  // namespace Quorlin::Game
