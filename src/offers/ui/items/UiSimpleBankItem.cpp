/*
 * Shows one bank record either as a store purchase or as an advert, chosen by the type given at
 * each fill. A fill writes the sum and price, shows the matching container and wires the matching
 * button; a store tap then comes back through `RaiseBuy` as the event. Loops start only on
 * request, and the button loop follows the type of the last fill.
 */
#include "offers/ui/items/UiSimpleBankItem.h"

#include "library/records/shop/BankLibItem.h"
#include "offers/ui/items/BankItemParts.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiSimpleBankItem);

void UiSimpleBankItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _currencyLabel, _currencyIcon, _x2Image, _buyButton, _watchButton, _simpleContainerCanvasGroup,
           _advertisementContainerCanvasGroup, _icoAnimator, _btnAnimator, _watchAnimator);
}

void UiSimpleBankItem::SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price, EType type) {
    _bankItem = record;
    _type = type;
    // A null record keeps the old sum on screen, but it is still stored, so taps on the buy button
    // raise nothing.
    if (record) SetDropInfo(record->drop, false);
    if (_buyButton) _buyButton->SetText(price);
    BankItemParts::ShowGroup(_advertisementContainerCanvasGroup, type == EType::Advertisement);
    BankItemParts::ShowGroup(_simpleContainerCanvasGroup, type == EType::Simple);
    Buttons().Wire(type == EType::Advertisement);
}

void UiSimpleBankItem::SetDropInfo(const DropDataList& drops, bool doubled) {
    if (_currencyLabel) _currencyLabel->SetText(std::to_string(BankItemParts::CurrencySum(drops)));
    if (_x2Image) _x2Image->SetActive(doubled);
}

SimpleBankButtons& UiSimpleBankItem::Buttons() {
    // Made at the first fill rather than at construction, since it copies the button references,
    // which have to be bound by then. The empty last argument is the watched handler.
    if (!_buttons) {
        _buttons = Core::MakeShared<SimpleBankButtons>();
        _buttons->Setup(_buyButton, _watchButton, Core::Callback<void()>(this, &UiSimpleBankItem::RaiseBuy), {});
    }
    return *_buttons;
}

void UiSimpleBankItem::RaiseBuy() {
    // Without a currency icon the flight starts from the view's own node.
    if (_bankItem) OnBuyClick.Raise(_bankItem, _currencyIcon ? _currencyIcon->Position() : GetNode().Position());
}

void UiSimpleBankItem::ActivateAnimations() {
    if (!GetNode().ActiveInHierarchy()) return;
    // One loop object serves both buttons, so it is stopped before it moves to the other animator
    // after a change of type.
    StopLoops();
    HighlightLoop::Clips icon;
    icon.highlight = "bankIcoLighting0";
    _icoLoop.Start(*this, _icoAnimator, icon);
    if (_type == EType::Simple)
        _btnLoop.Start(*this, _btnAnimator, HighlightLoop::Clips{});
    else
        _btnLoop.Start(*this, _watchAnimator, HighlightLoop::Clips{});
}

void UiSimpleBankItem::StopLoops() {
    _icoLoop.Stop();
    _btnLoop.Stop();
}

std::int32_t UiSimpleBankItem::ItemId() const { return _bankItem ? _bankItem->id : 0; }

void UiSimpleBankItem::Lock() {
    if (_buyButton) _buyButton->Lock();
}

void UiSimpleBankItem::Unlock() {
    if (_buyButton) _buyButton->Unlock();
}

Core::Ref<Stage::Node> UiSimpleBankItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

void UiSimpleBankItem::OnEnable() {
    _icoLoop.Resume();
    _btnLoop.Resume();
}

void UiSimpleBankItem::OnDestroy() {
    StopLoops();
    _sequence.Kill();
    // Tested directly, as `Buttons()` would create and set up the helper just to unwire it.
    if (_buttons) _buttons->Unwire();
    OnBuyClick.Clear();
}

}  // namespace Quorlin::Game
