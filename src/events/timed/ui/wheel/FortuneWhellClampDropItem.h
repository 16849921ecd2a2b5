#pragma once

#include <vector>

#include "base/Ref.h"
#include "library/rewards/UIDropData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DropItem;

/// One collected reward of the wheel: its picture and its total, in the wheel window's row and in
/// the fail window.
class FortuneWhellClampDropItem : public Stage::Component {
    STAGE_COMPONENT(FortuneWhellClampDropItem)

public:
    /// Keeps the row; the label shows it with `setCount`, the picture with `setImage`.
    void SetData(const UIDropData& data, bool setImage, bool setCount);
    /// The label shows the kept row's label (the total once the flying reward has landed).
    void SetCount();

    const Core::Shared<Game::DropItem>& DropItem() const { return _data.DropItem; }
    const UIDropData& Data() const { return _data; }
    /// Destroys the cells of a row and empties it.
    static void DestroyAll(std::vector<Core::Ref<FortuneWhellClampDropItem>>& cells);
    /// The same kind and id of reward as `item`.
    bool Holds(const Game::DropItem* item) const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _label;
    UIDropData _data;
};

}  // namespace Quorlin::Game
