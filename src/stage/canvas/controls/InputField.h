#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Event.h"
#include "stage/canvas/controls/Selectable.h"

namespace Quorlin::Stage {

class Graphic;
class Text;

/// A one-line text entry. A tap focuses it; while focused, the host's text input goes to it
/// (FeedText, FeedBackspace, FeedSubmit, FeedCancel). Characters the content type does not
/// allow, and any past the character limit, are dropped.
class InputField : public Selectable, public PointerClickHandler {
    STAGE_COMPONENT(InputField)

public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Email, Pin };

    Core::Event<const std::string&> OnValueChanged;
    /// Raised when editing ends, by submit, cancel or focus moving away.
    Core::Event<const std::string&> OnEndEdit;
    Core::Event<const std::string&> OnSubmit;

    const std::string& GetText() const { return _text; }
    /// Sets the text as typed: filtered and cut to the limit.
    void SetText(std::string_view text, bool notify = true);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    void SetTextComponent(Ref<Text> text);
    Ref<Text> TextComponent() const { return _textComponent; }
    void SetPlaceholder(Ref<Graphic> placeholder);

    bool IsFocused() const;
    void Activate();
    void Deactivate();

    /// The host's side: whether a field wants platform text input, and its keys and text.
    static bool WantsTextInput();
    static void FeedText(std::string_view utf8);
    static void FeedBackspace();
    static void FeedSubmit();
    static void FeedCancel();

    /// Whether one more character may follow `text` under a content type.
    static bool Allows(ContentType type, std::string_view text, char32_t c);

    void OnPointerClick(PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Append(std::string_view utf8);
    void Backspace();
    void Show();
    void PointerWentDown(Node* node);

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Email,
           Pin);
