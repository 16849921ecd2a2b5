#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class PriceGroup;

/// A silent button with a price and an icon with its own label.
class IconPriceButton : public BaseButton {
    STAGE_COMPONENT(IconPriceButton)

public:
    void SetPrice(int count);
    void ShowIconLable();
    void HideIconLable();
    void SetIconLabel(const std::string& text);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<PriceGroup> _price;
    Core::Ref<Stage::Text> _iconLabel;
    Core::Ref<Stage::Image> _icon;
};

}  // namespace Quorlin::Game
