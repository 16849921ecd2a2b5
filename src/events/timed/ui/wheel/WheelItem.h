#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "base/Ref.h"
#include "library/rewards/UIDropData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class WhellRewardItem;

/// One piece of the wheel: the picture and count of its reward, or the empty piece's picture.
class WheelItem : public Stage::Component {
    STAGE_COMPONENT(WheelItem)

public:
    /// Shows the section; the reward's picture comes when its display row is ready.
    void Load(Core::Shared<WhellRewardItem> reward);

    bool IsEmpty() const;
    const UIDropData& Data() const { return _data; }
    const Core::Shared<Game::WhellRewardItem>& WhellRewardItem() const { return _whellRewardItem; }
    /// The section's weight in the draw; 0 for a piece without a section.
    float Chance() const;
    /// World position of the reward's picture.
    glm::vec3 Position() const;
    /// The sum of the chances up to this piece, written at each spin.
    double Weight() const { return _weight; }
    void SetWeight(double weight) { _weight = weight; }

    void Bind(Core::Fields& fields) override;

private:
    void ShowRow(const UIDropData& row);

    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _count;
    std::string _emptySprite;
    Core::Shared<Game::WhellRewardItem> _whellRewardItem;
    UIDropData _data;
    double _weight = 0;
    /// Rows asked for by the last Load; an earlier answer is dropped.
    int _loadSerial = 0;
};

}  // namespace Quorlin::Game
