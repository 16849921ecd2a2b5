#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Turns the pointer events on its node into click reports with how long the press lasted and
/// how far the finger moved.
class ClickDragHandler : public Stage::Component,
                         public Stage::PointerDownHandler,
                         public Stage::PointerUpHandler,
                         public Stage::DragHandler {
    STAGE_COMPONENT(ClickDragHandler)

public:
    struct ClickEventData {
        float clickDuration = 0;     ///< seconds
        glm::vec2 clickMovement{0};  ///< release minus press, screen pixels
        glm::vec3 clickWorldPosition{0};
    };

    Core::Callback<void(Stage::PointerEventData&)> OnClickStart;
    Core::Callback<void(Stage::PointerEventData&)> OnDragged;
    Core::Callback<void(const ClickEventData&)> OnClicked;

    /// Forgets a press in progress: the next release reports nothing.
    void Clear();

    void OnPointerDown(Stage::PointerEventData& event) override;
    void OnPointerUp(Stage::PointerEventData& event) override;
    void OnDrag(Stage::PointerEventData& event) override;

private:
    std::optional<std::int64_t> _clickStartStamp;
    std::optional<glm::vec2> _clickStartPosition;
};

}  // namespace Quorlin::Game
