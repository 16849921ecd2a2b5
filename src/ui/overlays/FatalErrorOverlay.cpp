/*
 * Fills an error panel with texts from the locale library, or built-in ones, and activates it. The
 * button is shown and wired only when the caller passes a callback; a press then hides the panel
 * and runs that callback.
 */
#include "ui/overlays/FatalErrorOverlay.h"

#include <string>

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(FatalErrorOverlay);

namespace {

struct FatalTexts {
    std::string title = "Error";
    std::string button = "Ok";
    std::string withCode = "Fatal error code: ";
    std::string withoutCode = "An error has occurred";
};

/// The UI texts' version when the library has one with a title and a description.
FatalTexts FatalErrorTexts() {
    FatalTexts texts;
    auto library = LocaleLibrary::Instance();
    if (!library || !library->Locale()) return texts;
    const auto& window = library->Locale()->windows.fatalErrorWindow;
    // The texts are taken as a set: an empty title or description keeps all four built-in ones, so
    // the two sources do not mix.
    if (window.title.empty() || window.description.empty()) return texts;
    texts.title = window.title;
    texts.button = window.okBtn;
    texts.withCode = window.description;
    texts.withoutCode = window.descriptionWithoutError;
    return texts;
}

}  // namespace

void FatalErrorOverlay::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _title, _subtitle, _btn);
}

bool FatalErrorOverlay::HasButton() const { return _btn && _btn->GetNode().ActiveSelf(); }

void FatalErrorOverlay::SetButtonText(const std::string& text) {
    if (_btn) _btn->SetText(text);
}

void FatalErrorOverlay::Show(std::int32_t errorCode, Core::Callback<void()> callback) {
    _callback = std::move(callback);
    const auto texts = FatalErrorTexts();
    if (_title) _title->SetText(texts.title);
    // Code 0 means there is no code to show. With the built-in texts 42 reads "Fatal error code:
    // 42", and kNoInternetCode gets a second line below its number.
    std::string subtitle = errorCode == 0 ? texts.withoutCode : texts.withCode + std::to_string(errorCode);
    if (errorCode == kNoInternetCode) subtitle += "\nNo internet connection";
    if (_subtitle) _subtitle->SetText(subtitle);
    SetButtonText(texts.button);
    GetNode().SetActive(true);
    if (!_btn) return;
    // Show may run again before the button was pressed. Removing the listener first keeps it from
    // being attached twice, and drops it when the new call has no callback.
    _btn->RemoveClickListener(this, &FatalErrorOverlay::OnButtonClick);
    if (_callback) {
        _btn->GetNode().SetActive(true);
        _btn->AddClickListener(this, &FatalErrorOverlay::OnButtonClick);
    } else {
        _btn->GetNode().SetActive(false);
    }
}

void FatalErrorOverlay::OnButtonClick(Core::Ref<BaseButton>) {
    if (_btn) _btn->RemoveClickListener(this, &FatalErrorOverlay::OnButtonClick);
    GetNode().SetActive(false);
    // The callback is moved out, and the panel hidden, before it runs. It may therefore call Show
    // again: the new callback and the visible panel are not undone on return.
    auto callback = std::move(_callback);
    _callback.Reset();
    callback();
}

}  // namespace Quorlin::Game
