#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "stage/canvas/SafeArea.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class RectTransform;
}

namespace Quorlin::Game {

/// A top bar that grows down by the notch: its safe area hands it the offset, and it adds that
/// to its height instead of moving.
class QuestTopImagePanel : public Stage::Component, public Stage::SafeAreaMoveHandler {
    STAGE_COMPONENT(QuestTopImagePanel)

public:
    void SetOffset(glm::vec3 offset) override;
    glm::vec3 Offset() const { return _offset; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

protected:
    Core::Ref<Stage::RectTransform> _rect;
    glm::vec3 _offset{0};
    glm::vec2 startSize{0};
};

}  // namespace Quorlin::Game
