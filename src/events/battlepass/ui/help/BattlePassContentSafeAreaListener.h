#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "stage/canvas/SafeArea.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Keeps the pass window's content inside the device's safe area in height: its safe area hands
/// the top inset here, and the bottom edge follows the safe area's bottom.
class BattlePassContentSafeAreaListener : public Stage::Component, public Stage::SafeAreaMoveHandler {
    STAGE_COMPONENT(BattlePassContentSafeAreaListener)

public:
    void SetOffset(glm::vec3 offset) override;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    glm::vec2 _startMaxOffset{0.0f};
    glm::vec2 _startMinOffset{0.0f};
};

}  // namespace Quorlin::Game
