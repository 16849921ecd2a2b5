#include "devtools/hud/widgets/console/ConsoleItemView.h"

#include <utility>

#include "devtools/hud/widgets/ConsoleWidget.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ConsoleItemView);

void ConsoleItemView::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _label, _button, _copyBtn);
}

void ConsoleItemView::Setup(ConsoleItem line, Core::Ref<ConsoleWidget> owner) {
    _item = std::move(line);
    _widget = owner;
    if (_label) {
        _label->SetText(_item->StripMessage());
        _label->SetColor(_item->Color());
    }
    if (_button) _button->AddClickListener(this, &ConsoleItemView::OnClick);
    if (_copyBtn) {
        _copyBtn->AddClickListener(this, &ConsoleItemView::OnCopy);
        _copyBtn->GetNode().SetActive(false);
    }
}

void ConsoleItemView::OnDestroy() {
    if (_button) _button->RemoveListenersOf(this);
    if (_copyBtn) _copyBtn->RemoveListenersOf(this);
}

void ConsoleItemView::OnPointerDown(Stage::PointerEventData& event) {
    (void)event;
    _isClick = true;
    StopRoutine(_pressCheck);
    _pressCheck = StartRoutine(WaitForLongPress());
}

void ConsoleItemView::OnPointerUp(Stage::PointerEventData& event) {
    (void)event;
    _isClick = false;
}

Core::Routine ConsoleItemView::WaitForLongPress() {
    co_await Core::WaitSeconds{LONG_PRESS_SECONDS};
    if (_isClick && _copyBtn) _copyBtn->GetNode().SetActive(true);
}

void ConsoleItemView::OnClick(Core::Ref<BaseButton> clicked) {
    (void)clicked;
    if (!_widget || !_item) return;
    _widget->ShowStackTrace(*_item);
    _widget->Highlight(*this);
}

void ConsoleItemView::OnCopy(Core::Ref<BaseButton> clicked) {
    (void)clicked;
    if (!_item) return;
    if (_widget) _widget->CopyCurrentMsgToClipboard(_item->Message() + "\n" + _item->StackTrace());
    if (_copyBtn) _copyBtn->GetNode().SetActive(false);
}

}  // namespace Quorlin::Game::HUDDebug
