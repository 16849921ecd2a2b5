/*
 * Holds one line of filtered UTF-8 text and edits it while the field has focus. At most one field
 * is focused, through a shared reference, and the static Feed methods send the host's typing to
 * it. Every edit goes through SetText, which filters the whole string again, refreshes the shown
 * text and raises OnValueChanged. Focus begins with Activate and ends with Deactivate, which
 * raises OnEndEdit.
 */
#include "stage/canvas/controls/InputField.h"

#include "base/text/Utf8.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(InputField);

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
/// Letters of the scripts the game is played in: anything past ASCII that has a case.
bool IsLetter(char32_t c) {
    // A character has a case when its upper and lower forms differ: 'é' passes, while '€' does
    // not.
    return IsAsciiLetter(c) || (c >= 0xC0 && Core::Utf8::ToUpper(c) != Core::Utf8::ToLower(c));
}

}  // namespace

// Here text is what has been accepted before c, not the whole input, so the answer depends on
// position: '-' passes only as the first character of a number.
bool InputField::Allows(ContentType type, std::string_view text, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters
    switch (type) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && text.empty()) || (c == U'.' && text.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::Email:
            return c != U' ' && (c != U'@' || text.find('@') == std::string_view::npos);
        case ContentType::Pin:
            return IsDigit(c);
    }
    return false;
}

// Drops what is not allowed and keeps the rest: "1.2.3" as a decimal number becomes "1.23", as the
// second point finds one already kept.
void InputField::SetText(std::string_view text, bool notify) {
    std::string filtered;
    std::size_t count = 0, position = 0;
    while (position < text.size()) {
        const char32_t c = Core::Utf8::Next(text, position);
        // The limit counts accepted code points, not bytes, and zero or less means no limit.
        if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
        if (c == Core::Utf8::Replacement || !Allows(_contentType, filtered, c)) continue;
        Core::Utf8::Append(filtered, c);
        ++count;
    }
    // Input that filters down to the present text raises no event, but the display is still
    // refreshed.
    if (filtered == _text) return Show();
    _text = std::move(filtered);
    Show();
    if (notify) {
        auto self = Ref<InputField>(this).Lock();
        OnValueChanged.Raise(_text);
    }
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Filters the present text again, so a lower limit cuts it at once and listeners hear of it.
    SetText(std::string(_text));
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(std::string(_text));
}

void InputField::SetTextComponent(Ref<Text> text) {
    _textComponent = text;
    Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    _placeholder = placeholder;
    Show();
}

void InputField::Show() {
    if (auto* text = _textComponent.Get()) {
        // One star per code point, so the length shown matches what was typed.
        if (_contentType == ContentType::Pin)
            text->SetText(std::string(Core::Utf8::Length(_text), '*'));
        else
            text->SetText(_text);
    }
    if (auto* placeholder = _placeholder.Get()) placeholder->GetNode().SetActive(_text.empty());
}

bool InputField::IsFocused() const { return FocusedField().Get() == this; }

void InputField::Activate() {
    if (!IsInteractable() || IsFocused()) return;
    // The other field ends its edit first, so its OnEndEdit runs before this one takes focus.
    if (auto* other = FocusedField().Get()) other->Deactivate();
    FocusedField() = Ref<InputField>(this);
    EventSystem::Instance().PointerWentDown.Add(this, &InputField::PointerWentDown);
}

// Focus is cleared before the event, so a listener that calls Deactivate again returns at the
// first check.
void InputField::Deactivate() {
    if (!IsFocused()) return;
    FocusedField().Reset();
    EventSystem::Instance().PointerWentDown.Remove(this, &InputField::PointerWentDown);
    auto self = Ref<InputField>(this).Lock();
    OnEndEdit.Raise(_text);
}

void InputField::PointerWentDown(Node* node) {
    // A press on no node at all counts as outside and ends the edit.
    if (!node || !(node == &GetNode() || node->IsDescendantOf(GetNode()))) Deactivate();
}

void InputField::Append(std::string_view utf8) {
    std::string text = _text;
    text.append(utf8);
    SetText(text);
}

void InputField::Backspace() {
    if (_text.empty()) return;
    // Code points vary in length, so the walk starts at the front and last ends at the start of
    // the final one: for "aé" it is 1, which leaves "a".
    std::size_t position = 0, last = 0;
    while (position < _text.size()) {
        last = position;
        Core::Utf8::Next(_text, position);
    }
    SetText(std::string_view(_text).substr(0, last));
}

bool InputField::WantsTextInput() { return static_cast<bool>(FocusedField()); }

void InputField::FeedText(std::string_view utf8) {
    // A focused field that is no longer interactable keeps its focus but ignores typing.
    if (auto* field = FocusedField().Get(); field && field->IsInteractable()) field->Append(utf8);
}

void InputField::FeedBackspace() {
    if (auto* field = FocusedField().Get(); field && field->IsInteractable()) field->Backspace();
}

void InputField::FeedSubmit() {
    auto* field = FocusedField().Get();
    if (!field) return;
    // Listeners of OnSubmit may destroy the field, which is still needed for the Deactivate below.
    auto self = Ref<InputField>(field).Lock();
    field->OnSubmit.Raise(field->_text);
    // Submitting also ends the edit, so OnEndEdit follows OnSubmit unless a listener already took
    // the focus away.
    field->Deactivate();
}

void InputField::FeedCancel() {
    if (auto* field = FocusedField().Get()) field->Deactivate();
}

void InputField::OnPointerClick(PointerEventData& event) {
    (void)event;
    Activate();
}

void InputField::Bind(Core::Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(fields, _text, _characterLimit, _contentType, _textComponent, _placeholder);
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    // Text read by Bind has not been filtered yet; this applies the limit and content type without
    // an event.
    SetText(std::string(_text), false);
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so OnEndEdit is raised.
    Deactivate();
}

void InputField::OnDestroy() {
    // Unlike Deactivate, this drops focus and the subscription without raising OnEndEdit.
    if (IsFocused()) {
        FocusedField().Reset();
        EventSystem::Instance().PointerWentDown.Remove(this, &InputField::PointerWentDown);
    }
}

}  // namespace Quorlin::Stage
