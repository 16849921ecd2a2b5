/*
 * Tracks the chosen button by its image, so colouring and comparing both go through `ImageOf`.
 * `Tap` and `ShowChosen` first call `Clear`, which keeps at most one image green.
 */
#include "devtools/kit/ChoiceButtons.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

std::optional<std::size_t> ChoiceButtons::IndexOf(const BaseButton* button) const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i].Get() == button) return i;
    return std::nullopt;
}

bool ChoiceButtons::Tap(std::size_t index) {
    auto image = ImageOf(index);
    // Compared before `Clear`, which empties the stored image; afterwards a second tap on the
    // chosen button would choose it again.
    const bool wasChosen = image && image == _chosenBtnImage;
    Clear();
    // An index past the end or a missing button also ends here, with the previous choice already
    // cleared.
    if (wasChosen || !image) return false;
    _chosenBtnImage = image;
    image->SetColor(kChosenColor);
    return true;
}

void ChoiceButtons::Clear() {
    if (_chosenBtnImage) _chosenBtnImage->SetColor(kPlainColor);
    _chosenBtnImage = {};
}

void ChoiceButtons::ShowChosen(std::size_t index) {
    Clear();
    _chosenBtnImage = ImageOf(index);
    if (_chosenBtnImage) _chosenBtnImage->SetColor(kChosenColor);
}

std::optional<std::size_t> ChoiceButtons::Chosen() const {
    // Without this check, the empty image of a missing button could match an empty choice.
    if (!_chosenBtnImage) return std::nullopt;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (ImageOf(i) == _chosenBtnImage) return i;
    return std::nullopt;
}

Core::Ref<Stage::Image> ChoiceButtons::ImageOf(std::size_t index) const {
    if (index >= buttons.size() || !buttons[index]) return {};
    return buttons[index]->GetNode().GetComponent<Stage::Image>();
}

}  // namespace Quorlin::Game::HUDDebug
