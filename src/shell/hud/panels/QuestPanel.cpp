#include "shell/hud/panels/QuestPanel.h"

#include "framework/SceneInstance.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "stage/canvas/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestPanel);

Core::Ref<QuestPanel> QuestPanel::Instance() { return Core::SceneInstance<QuestPanel>::Get(); }

void QuestPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    REQUIRED(fields, _questButton);
    FIELDS(fields, _buttonTutorialMask);
    _layout.Bind(fields);
}

void QuestPanel::ClickTM() {
    if (_questButton) _questButton->Press();
}

void QuestPanel::PerformInit() {
    BottomSidePanel::PerformInit();
    // Set here, not in a constructor: instantiating a template for a check must not claim it.
    Core::SceneInstance<QuestPanel>::Set(*this);
    _isReadyForInteraction = false;
    _layout.Apply(GetNode());
    if (auto player = Player::Instance()) _moneyController = player->Money();
}

void QuestPanel::PerformBeforeShow() {
    BottomSidePanel::PerformBeforeShow();
    _isReadyForInteraction = false;
}

void QuestPanel::PerformAfterShow() {
    BottomSidePanel::PerformAfterShow();
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void QuestPanel::PerformBeforeHide() {
    BottomSidePanel::PerformBeforeHide();
    _isReadyForInteraction = false;
}

void QuestPanel::PerformDispose() {
    Core::SceneInstance<QuestPanel>::Clear(*this);
    _moneyController = {};
    BottomSidePanel::PerformDispose();
}

}  // namespace Quorlin::Game
