#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "base/Ref.h"
#include "library/records/SkinKinds.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Stage {
class CanvasGroup;
}

namespace Quorlin::Game {

class IconButton;

/// The two arrows that turn the character on the dressing screens, placed by dressing type and
/// screen orientation.
class RotatePanel : public BottomSidePanel {
    STAGE_COMPONENT(RotatePanel)
public:
    /// The right arrow's place for one dressing type; the left one mirrors it.
    struct PositionByType {
        DressingType type = DressingType::Wardrobe;
        glm::vec2 position{0.0f};
        void Bind(Core::Fields& fields);
    };

    Core::Ref<IconButton> LeftRotateBtn;
    Core::Ref<IconButton> RightRotateBtn;
    Core::Ref<Stage::CanvasGroup> CanvasGroup;

    void Load(DressingType dressingType);
    void Bind(Core::Fields& fields) override;
    const std::vector<PositionByType>& VerticalPositions() const { return _verticalPositions; }

private:
    /// A template writes the places as numbers, "x y" for each dressing type in its order.
    static std::vector<PositionByType> FromNumbers(const std::vector<float>& numbers);

    std::vector<PositionByType> _verticalPositions;
    std::vector<PositionByType> _horizontalPositions;
};

}  // namespace Quorlin::Game
