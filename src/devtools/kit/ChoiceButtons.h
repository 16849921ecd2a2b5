#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// A row of switch buttons of which at most one is chosen, shown green. A tap first clears the
/// current choice; a tap on the chosen button leaves it cleared, any other becomes the choice. The
/// owner puts its switch to neutral on every tap and to the tapped button's value when `Tap` says so.
class ChoiceButtons {
public:
    static constexpr Core::Color kChosenColor{0, 1, 0, 1};
    static constexpr Core::Color kPlainColor{1, 1, 1, 1};

    /// The index of a button of the row, none for another button.
    std::optional<std::size_t> IndexOf(const BaseButton* button) const;
    /// Clears the choice; true when the tapped button is now the choice.
    bool Tap(std::size_t index);
    /// The chosen button back to white; nothing chosen.
    void Clear();
    /// Shows the button as chosen without a tap (a switch already set when the widget opens).
    void ShowChosen(std::size_t index);
    std::optional<std::size_t> Chosen() const;

    std::vector<Core::Ref<BaseButton>> buttons;

private:
    Core::Ref<Stage::Image> ImageOf(std::size_t index) const;

    /// The chosen button's image, or none.
    Core::Ref<Stage::Image> _chosenBtnImage;
};

}  // namespace Quorlin::Game::HUDDebug
