/*
 * Switches the debug internet connection on a click and colours the button by the result.
 * Initialize finds the button's image, hooks up both buttons and paints the first colour; each
 * connect click toggles the checker and repaints. The switch itself is held by InternetChecker, so
 * closing the widget does not flip it back.
 */
#include "devtools/hud/log/NetConnectionWidget.h"

#include "devtools/kit/ChoiceButtons.h"
#include "framework/online/InternetChecker.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(NetConnectionWidget);

void NetConnectionWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _connectBtn, _closeBtn);
}

void NetConnectionWidget::Initialize() {
    if (_connectBtn) {
        // Stays unset without a connect button, and UpdateColor then does nothing.
        _btnImage = _connectBtn->GetNode().GetComponent<Stage::Image>();
        _connectBtn->AddClickListener(this, &NetConnectionWidget::OnConnect);
    }
    if (_closeBtn) _closeBtn->AddClickListener(this, &NetConnectionWidget::OnClose);
    UpdateColor();
}

void NetConnectionWidget::OnDismiss() {
    if (_connectBtn) _connectBtn->RemoveAllListeners();
    if (_closeBtn) _closeBtn->RemoveAllListeners();
    HUDWidget::OnDismiss();
}

void NetConnectionWidget::OnConnect(Core::Ref<BaseButton> /*button*/) {
    Core::InternetChecker::ToggleDebugInternetConnection();
    // Asks the checker again after the toggle, so the colour follows its answer, not an assumed
    // flip.
    UpdateColor();
}

void NetConnectionWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

void NetConnectionWidget::UpdateColor() {
    if (!_btnImage) return;
    _btnImage->SetColor(Core::InternetChecker::IsConnectionAvailable() ? ChoiceButtons::kChosenColor
                                                                       : ChoiceButtons::kPlainColor);
}

}  // namespace Quorlin::Game::HUDDebug
