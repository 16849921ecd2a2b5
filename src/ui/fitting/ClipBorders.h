#pragma once

#include "base/fields/Fields.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// The four bars around a letterboxed picture.
class ClipBorders : public Stage::Component {
    STAGE_COMPONENT(ClipBorders)

public:
    /// Moves the bars' inner edges to a centred rectangle of normalised width and height.
    void SetDrawRect(float x, float y, float width, float height);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    Core::Ref<Stage::Image> _bottom;
    Core::Ref<Stage::Image> _top;
    Core::Ref<Stage::Image> _left;
    Core::Ref<Stage::Image> _right;
    Core::Color _defaultColor{0, 0, 0, 1};
};

}  // namespace Quorlin::Game
