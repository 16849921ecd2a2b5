#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "library/rewards/UIDropData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

/// One reward cell of a window or overlay: the picture and label of one display record.
class UIDrop : public Stage::Component {
    STAGE_COMPONENT(UIDrop)

public:
    /// The display record of one reward item (drop item, label, picture, sort weight).
    using Data = UIDropData;
    using SpriteGetter = std::function<Shared<Stage::Sprite>(const std::string& name)>;
    static constexpr const char* BP_CURRENCY_SPRITE = "bp_cur";

    /// The record of earned battle-pass tickets: no drop item, weight 0.
    static Data CreateBPCurrencyData(int earnedTickets, const SpriteGetter& spriteGetter);
    /// The record shows a wardrobe (character) skin.
    static bool IsSkinDrop(const Data& data);

    /// Shows the record: its label, its picture when `setImage`, the label in place of the
    /// unlimited part.
    void SetData(const Data& data, bool setImage);

    const Data& DropData() const { return _data; }
    const Shared<Game::DropItem>& DropItem() const { return _data.DropItem; }
    Ref<Stage::Text> Label() const { return _label; }
    Ref<Stage::RectTransform> ImageRect() const;
    Ref<Stage::Node> ImageTransform() const;

    void Bind(Core::Fields& fields) override;

private:
    Ref<Stage::Image> _image;
    Ref<Stage::Text> _label;
    Ref<Stage::Node> _unlimitedContent;
    Ref<Stage::Text> _unlimitedLabel;
    Data _data;
};

}  // namespace Quorlin::Game
