/*
 * Icons whose wish to be shown is set to false here. Each listens to its own visibility event and
 * copies the value onto its node's active flag, from Init until Dispose.
 */
#include "shell/hud/side/HiddenSidePanelItems.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(AskIDFAItem);
STAGE_REGISTER(FacebookItem);
STAGE_REGISTER(MailItem);
STAGE_REGISTER(MailPanelItem);

void HiddenSidePanelItem::Init() {
    ButtonSidePanelItem::Init();
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(0);
    // Dropping the listener first keeps a repeated Init from subscribing twice, which would run
    // the handler twice per change.
    VisibilityAtPanelChangedEvent.Remove(this, &HiddenSidePanelItem::OnOwnVisibilityChanged);
    VisibilityAtPanelChangedEvent.Add(this, &HiddenSidePanelItem::OnOwnVisibilityChanged);
    // On a fresh item this raises nothing, as the value is already false.
    if (HiddenAtInit()) SetIsVisibleAtPanel(false);
}

void HiddenSidePanelItem::OnOwnVisibilityChanged(Core::Ref<SidePanelItem> /*item*/) {
    GetNode().SetActive(IsVisibleAtPanel());
}

void HiddenSidePanelItem::Dispose() {
    VisibilityAtPanelChangedEvent.Remove(this, &HiddenSidePanelItem::OnOwnVisibilityChanged);
}

void AskIDFAItem::ActivateAndUpdateVisibilityAtPanel() { SetIsVisibleAtPanel(IsNeedToShow()); }

void MailItem::ActivateAndUpdateVisibilityAtPanel() { SetIsVisibleAtPanel(false); }

void MailPanelItem::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, _openButton, _button);
}

}  // namespace Quorlin::Game
