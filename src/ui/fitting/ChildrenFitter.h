#pragma once

#include <functional>

#include "stage/canvas/Rect.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class RectTransform;
}

namespace Quorlin::Game {

/// Scales its element so that a group laid out for a design size fits the room it has: by
/// height, by width, or by aspect when both design sizes are set. A group with a layout of its own
/// for landscape gives that layout's design size in the landscape fields: on a room wider than tall
/// they take the place of the others.
class ChildrenFitter : public Stage::Component {
    STAGE_COMPONENT(ChildrenFitter)

public:
    using ResizeDelegate = void (ChildrenFitter::*)();
    static constexpr float DEFAULT_BASE_WIDTH = 2000.0f;

    float BASE_HEIGHT = 0;
    float BASE_WIDTH = DEFAULT_BASE_WIDTH;
    float LANDSCAPE_BASE_HEIGHT = 0;
    float LANDSCAPE_BASE_WIDTH = 0;
    bool SCALE_BY_CANVAS = false;
    bool SCALE_UPWARDS = false;

    void Bind(Core::Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float CurrentScale() const { return _scale; }

private:
    /// Measures the rectangle and picks the rule; throws without any design size.
    void ChooseRule();
    /// Takes the design size for the room's orientation and the rule that goes with it.
    void PickRuleFor(const Stage::Rect& room);
    void ResizeByHeight();
    void ResizeByWidth();
    void ResizeByAspect();
    void ApplyScale(float scale);

    ResizeDelegate _currentAction = nullptr;
    Core::Ref<Stage::RectTransform> _thisTransform;
    Core::Ref<Stage::RectTransform> _canvasTransform;
    Stage::Rect _rect{};
    Stage::Rect _transformRect{};
    float _baseWidth = 0;
    float _baseHeight = 0;
    float _aspect = -1;
    float _scale = 1;
};

}  // namespace Quorlin::Game
