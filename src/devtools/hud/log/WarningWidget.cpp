#include "devtools/hud/log/WarningWidget.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(WarningWidget);

void WarningWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _warningText, _closeBtn);
}

void WarningWidget::Initialize() {
    if (_closeBtn) _closeBtn->AddClickListener(this, &WarningWidget::OnClose);
}

void WarningWidget::SetText(const std::string& text) {
    if (_warningText) _warningText->SetText(text);
}

// The panel closes itself, not through a node: nothing in the menu opens it.
void WarningWidget::OnClose(Core::Ref<BaseButton> /*button*/) {
    if (_closeBtn) _closeBtn->RemoveClickListener(this, &WarningWidget::OnClose);
    GetNode().Destroy();
}

}  // namespace Quorlin::Game::HUDDebug
