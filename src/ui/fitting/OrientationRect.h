#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "stage/canvas/RectAttributes.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Places its node anew on a landscape screen: the rectangle the template gives the node is its
/// portrait place, and `landscapeAnchor`, `landscapeSize`, `landscapeAt` and `landscapePivot`
/// (written as the template's own rectangle attributes) change it on a screen wider than tall.
/// It applies itself whenever it is enabled and in the frame the screen turns or changes size.
class OrientationRect : public Stage::Component {
    STAGE_COMPONENT(OrientationRect)

public:
    void Apply();

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    std::string _landscapeAnchor;
    std::string _landscapeSize;
    std::string _landscapeAt;
    std::string _landscapePivot;
    Stage::RectAttributes::Result _portrait{};
    bool _captured = false;
    glm::vec2 _appliedSize{0, 0};
};

}  // namespace Quorlin::Game
