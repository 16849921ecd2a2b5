/*
 * Connects one list row to the console that owns it. Setup stores the item and adds the listeners;
 * taps then go to the console for the stack trace and highlight. Pointer events run separately
 * beside the taps: a press starts a timed routine that may reveal the copy button, and copying
 * hides it again.
 */
#include "devtools/hud/widgets/console/ConsoleItemView.h"

#include <utility>

#include "devtools/hud/widgets/ConsoleWidget.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ConsoleItemView);

void ConsoleItemView::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, label, button, copyBtn);
}

void ConsoleItemView::Setup(ConsoleItem line, Core::Ref<ConsoleWidget> owner) {
    item = std::move(line);
    widget = owner;
    if (label) {
        // Reads the stored item, since the parameter was moved from above.
        label->SetText(item->StripMessage());
        label->SetColor(item->Color());
    }
    if (button) button->AddClickListener(this, &ConsoleItemView::OnClick);
    if (copyBtn) {
        copyBtn->AddClickListener(this, &ConsoleItemView::OnCopy);
        copyBtn->GetNode().SetActive(false);
    }
}

void ConsoleItemView::OnDestroy() {
    if (button) button->RemoveListenersOf(this);
    if (copyBtn) copyBtn->RemoveListenersOf(this);
}

void ConsoleItemView::OnPointerDown(Stage::PointerEventData& event) {
    (void)event;
    _isClick = true;
    // Restarts the wait for a new press. Otherwise a press at 0.0 s, released and repeated at 0.5
    // s, would show the button at 1.0 s, after half a second's hold.
    StopRoutine(_pressCheck);
    _pressCheck = StartRoutine(WaitForLongPress());
}

void ConsoleItemView::OnPointerUp(Stage::PointerEventData& event) {
    (void)event;
    _isClick = false;
}

Core::Routine ConsoleItemView::WaitForLongPress() {
    co_await Core::WaitSeconds{LONG_PRESS_SECONDS};
    // A release during the wait has cleared _isClick, so a short tap reveals nothing.
    if (_isClick && copyBtn) copyBtn->GetNode().SetActive(true);
}

void ConsoleItemView::OnClick(Core::Ref<BaseButton> clicked) {
    (void)clicked;
    if (!widget || !item) return;
    widget->ShowStackTrace(*item);
    widget->Highlight(*this);
}

void ConsoleItemView::OnCopy(Core::Ref<BaseButton> clicked) {
    (void)clicked;
    if (!item) return;
    if (widget) widget->CopyCurrentMsgToClipboard(item->Message() + "\n" + item->StackTrace());
    if (copyBtn) copyBtn->GetNode().SetActive(false);
}

}  // namespace Quorlin::Game::HUDDebug
