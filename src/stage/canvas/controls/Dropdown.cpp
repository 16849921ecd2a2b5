/*
 * Opens a list by cloning a template item once per option and closes it by destroying the clones.
 * The clones in _items are also the open state that IsExpanded reads. A pick goes through Choose,
 * which closes the list and then sets the value. While the list is open, the dropdown listens to
 * the EventSystem for presses that should close it.
 */
#include "stage/canvas/controls/Dropdown.h"

#include <algorithm>

#include "stage/canvas/EventSystem.h"
#include "stage/canvas/controls/Toggle.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Dropdown);

// Closes first, because open items carry indices into the old options. The value is then clamped
// to the new ones without an event: value 4 with three options becomes 2.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    _options = std::move(options);
    SetValue(_value, false);
    ShowCaption();
}

void Dropdown::SetValue(int value, bool notify) {
    value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (value == _value) return ShowCaption();
    _value = value;
    ShowCaption();
    if (notify) {
        // Keeps the dropdown alive if a listener destroys it.
        auto self = Ref<Dropdown>(this).Lock();
        OnValueChanged.Raise(_value);
    }
}

void Dropdown::SetCaption(Ref<Text> caption) {
    _caption = caption;
    ShowCaption();
}

void Dropdown::SetList(Ref<Node> list, Ref<Toggle> item) {
    Hide();
    _list = list;
    _item = item;
}

void Dropdown::ShowCaption() {
    // With no options the value is 0, which is not below the size 0, so the caption is cleared.
    if (auto* caption = _caption.Get())
        caption->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : std::string());
}

void Dropdown::Show() {
    if (IsExpanded() || !_list || !_item || !IsInteractable()) return;
    Node& itemNode = _item->GetNode();
    auto parent = itemNode.Parent();
    // The template item stays inactive, so only its copies are seen.
    itemNode.SetActive(false);
    for (std::size_t i = 0; i < _options.size(); ++i) {
        auto copy = itemNode.Clone(parent);
        copy->SetName("item " + std::to_string(i));
        copy->SetActive(true);
        // The list is still hidden here: its label is found among inactive nodes too.
        if (auto label = copy->GetComponentInChildren<Text>(true)) label->SetText(_options[i]);
        if (auto toggle = copy->GetComponent<Toggle>()) {
            // Set before the handler is added, so marking the current option cannot call Choose.
            toggle->SetIsOn(static_cast<int>(i) == _value, false);
            const int index = static_cast<int>(i);
            toggle->OnValueChanged.Add(this, [this, index](bool) { Choose(index); });
        }
        _items.push_back(copy);
    }
    _list->SetActive(true);
    EventSystem::Instance().PointerWentDown.Add(this, &Dropdown::PointerWentDown);
}

// Also runs when nothing is open, from setters and OnDisable.
void Dropdown::Hide() {
    EventSystem::Instance().PointerWentDown.Remove(this, &Dropdown::PointerWentDown);
    for (auto& item : _items)
        if (item) item->Destroy();
    _items.clear();
    if (_list) _list->SetActive(false);
}

// The list is already closed when listeners run. Picking the current option closes it without an
// event.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::PointerWentDown(Node* node) {
    // Taps on the list itself reach its items; anything else closes it.
    if (_list && node && (node == _list.Get() || node->IsDescendantOf(*_list))) return;
    // Otherwise the press would close the list and the click after it would open it again.
    if (node && (node == &GetNode() || node->IsDescendantOf(GetNode()))) return;  // the button toggles it
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    (void)event;
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Bind(Core::Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(fields, _options, _value, _caption, _list, _item);
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    if (_list) _list->SetActive(false);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace Quorlin::Stage
