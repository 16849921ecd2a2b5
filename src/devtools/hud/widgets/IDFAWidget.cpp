/*
 * Asks the platform for the advertising id once, while initializing, and shows the answer in two
 * labels. The id is not kept in a field: the copy button takes it back from the label's text.
 */
#include "devtools/hud/widgets/IDFAWidget.h"

#include "devtools/hud/core/HUDNode.h"
#include "framework/platform/clipboard/Clipboard.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(IDFAWidget);

void IDFAWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _advertisingIdLabel, _statusLabel, _copyBtn, _closeBtn);
}

void IDFAWidget::Initialize() {
    if (_copyBtn) _copyBtn->AddClickListener(this, &IDFAWidget::OnClick_CopyBtn);
    if (_closeBtn) _closeBtn->AddClickListener(this, &IDFAWidget::OnClick_CloseBtn);
    RequestAdvertisingId();
}

void IDFAWidget::RequestAdvertisingId() {
    const std::string id = Core::OperatingSystem::Android::RequestAdvertisingIdentifier();
    // An empty id counts as none: the status reads "False" and the id label is blanked.
    if (_statusLabel) _statusLabel->SetText(id.empty() ? "False" : "True");
    if (_advertisingIdLabel) _advertisingIdLabel->SetText(id);
}

void IDFAWidget::OnClick_CopyBtn(Core::Ref<BaseButton>) {
    // With no label or no id shown, the clipboard keeps what it held.
    if (!_advertisingIdLabel || _advertisingIdLabel->GetText().empty()) return;
    Core::Clipboard::Push(_advertisingIdLabel->GetText());
}

void IDFAWidget::OnClick_CloseBtn(Core::Ref<BaseButton>) {
    // Closing goes through the parent node; without one the tap does nothing.
    if (ParentNode) ParentNode->DismissWidget();
}

}  // namespace Quorlin::Game::HUDDebug
