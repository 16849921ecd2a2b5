#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class PriceGroup;

/// A button with a caption and a price (lives, daily bonus, quest items, rate-us), with the
/// standard click sound. A price of 0 shows the price group's "free" text.
class TextPriceButton : public BaseButton {
    STAGE_COMPONENT(TextPriceButton)

public:
    void SetPrice(int count);
    void SetText(const std::string& text);
    /// Shows or hides the whole price group.
    void SetPriceState(bool shown);
    Core::Ref<PriceGroup> Price() const { return _price; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

private:
    Core::Ref<PriceGroup> _price;
    Core::Ref<Stage::Text> _textLabel;
};

}  // namespace Quorlin::Game
