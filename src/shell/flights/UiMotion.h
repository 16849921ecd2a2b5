#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Moves that canvas nodes keep: a canvas rectangle places its node again whenever its size or
/// parent changes, so x and y go through the rectangle's anchored position. Like the framework's
/// guarded shortcuts, each tween reaches its node through a guard named by `info` (a gone node
/// throws "<shortcut> tween target fail! info: <info>"), and Tweens::KillTarget(node) ends it.
/// Put into a sequence owned by the moving component, they stop with it unheard.
class UiMotion {
public:
    using Tween = Stage::Tween;

    static void SetLocalXY(Stage::Node& node, glm::vec2 local);
    static void SetWorldPosition(Stage::Node& node, glm::vec3 world);
    /// The node's position in the local space of `layer` (x, y; z of the world point).
    static glm::vec3 WorldToLocalOf(const Stage::Node& layer, glm::vec3 world);

    /// Local x (axis 0) or y (axis 1) of the node to `to`.
    static Tween DOLocalAxis(Core::Ref<Stage::Node> node, std::string info, int axis, float to, float duration);
    /// From where the node is through world way points.
    static Tween DOWorldPath(Core::Ref<Stage::Node> node, std::string info, std::vector<glm::vec3> points,
                             float duration, Stage::PathType type = Stage::PathType::CatmullRom, int resolution = 10);
};

}  // namespace Quorlin::Game
