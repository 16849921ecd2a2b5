/*
 * Opens and closes a reminder bubble by swapping click listeners instead of testing a state.
 * Whichever handler ran last decides what the show button does next: after opening, its click
 * hides the bubble, and after hiding, it opens it again.
 */
#include "events/battlepass/ui/panels/LevelConditionPanelBPReminder.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelConditionPanelBPReminder);

void LevelConditionPanelBPReminder::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _bubbleDescription, _bubbleTicketsCount, _ticketsCount, _bubble, _showBubbleBtn, _hideBubbleBtn,
           _onceHideBubble);
}

void LevelConditionPanelBPReminder::OnShowBubbleClick(Core::Ref<BaseButton>) {
    if (_showBubbleBtn) {
        _showBubbleBtn->RemoveClickListener(this, &LevelConditionPanelBPReminder::OnShowBubbleClick);
        _showBubbleBtn->AddClickListener(this, &LevelConditionPanelBPReminder::OnHideBubbleClick);
    }
    if (_bubble) _bubble->SetActive(true);
    if (_hideBubbleBtn) {
        // Removed before it is added, so a second opening without a hide between them leaves one
        // hide listener on this button.
        _hideBubbleBtn->RemoveClickListener(this, &LevelConditionPanelBPReminder::OnHideBubbleClick);
        _hideBubbleBtn->AddClickListener(this, &LevelConditionPanelBPReminder::OnHideBubbleClick);
    }
}

void LevelConditionPanelBPReminder::OnHideBubbleClick(Core::Ref<BaseButton>) {
    // Stays true when the bubble is opened again: it tells that the bubble was hidden at least
    // once, not that it is hidden now.
    _onceHideBubble = true;
    if (_showBubbleBtn) {
        _showBubbleBtn->RemoveClickListener(this, &LevelConditionPanelBPReminder::OnHideBubbleClick);
        _showBubbleBtn->AddClickListener(this, &LevelConditionPanelBPReminder::OnShowBubbleClick);
    }
    if (_bubble) _bubble->SetActive(false);
    if (_hideBubbleBtn) _hideBubbleBtn->RemoveClickListener(this, &LevelConditionPanelBPReminder::OnHideBubbleClick);
}

}  // namespace Quorlin::Game
