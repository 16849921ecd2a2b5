#pragma once

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BoostDropItem;
class InfiniteLivesDropItem;
class MoneyDropItem;

/// One reward inside a scrollable day cell: its picture and, for amounts, its count. Each setter
/// brings the cell up first.
class BaseDropItem : public Stage::Component {
    STAGE_COMPONENT(BaseDropItem)

public:
    void SetBoost(const BoostDropItem& item);
    void SetCurrency(const MoneyDropItem& item);
    /// The minutes with the short word for minutes right after them ("30m").
    void SetInfiniteLives(const InfiniteLivesDropItem& item);
    void SetBoostSprite(const Core::Shared<Stage::Sprite>& sprite, int count);

    Core::Ref<Stage::RectTransform> RectTransform() const;
    Core::Ref<Stage::Image> Picture() const { return _image; }
    Core::Ref<Stage::Text> Count() const { return _count; }

    void Bind(Core::Fields& fields) override;

private:
    void Activate();
    void ShowPicture(const Core::Shared<Stage::Sprite>& sprite);
    void ShowCount(const std::string& text);

    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _count;
};

/// The boost cells of a scrollable day cell.
class DailyBonusBoostItem : public BaseDropItem {
    STAGE_COMPONENT(DailyBonusBoostItem)
};

}  // namespace Quorlin::Game
