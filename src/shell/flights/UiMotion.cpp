/*
 * Places nodes in local or world space and builds tweens on top of that. Both tweens write through
 * `SetLocalXY`, so a canvas rectangle and a plain node move alike.
 */
#include "shell/flights/UiMotion.h"

#include "framework/tween/TweenGuard.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void UiMotion::SetLocalXY(Stage::Node& node, glm::vec2 local) {
    const glm::vec3 now = node.LocalPosition();
    if (auto rect = node.GetComponent<Stage::RectTransform>()) {
        // Shifts the anchored position by the missing distance, so no anchor arithmetic is needed:
        // from local x 10 to 15, an anchored x of 110 becomes 115.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + (local - glm::vec2(now.x, now.y)));
        return;
    }
    node.SetLocalPosition({local.x, local.y, now.z});
}

void UiMotion::SetWorldPosition(Stage::Node& node, glm::vec3 world) {
    auto parent = node.Parent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    SetLocalXY(node, {local.x, local.y});
    // Reads the position again after the move, so that writing z keeps the x and y just set.
    const glm::vec3 placed = node.LocalPosition();
    node.SetLocalPosition({placed.x, placed.y, local.z});
}

glm::vec3 UiMotion::WorldToLocalOf(const Stage::Node& layer, glm::vec3 world) {
    const glm::vec3 local = layer.InverseTransformPoint(world);
    // z deliberately stays the world value; only x and y are converted to the layer's space.
    return {local.x, local.y, world.z};
}

UiMotion::Tween UiMotion::DOLocalAxis(Core::Ref<Stage::Node> node, std::string info, int axis, float to,
                                      float duration) {
    Core::TweenGuard guard(axis == 0 ? "DOLocalMoveX" : "DOLocalMoveY", node, std::move(info));
    return Tween::To(
               Tween::Unowned, [guard, axis] { return guard().LocalPosition()[axis]; },
               [guard, axis](float value) {
                   auto& target = guard();
                   // The other axis is read afresh at each step, so an x tween and a y tween can
                   // run on one node together.
                   const glm::vec3 now = target.LocalPosition();
                   glm::vec2 local{now.x, now.y};
                   local[axis] = value;
                   SetLocalXY(target, local);
               },
               to, duration)
        .SetTarget(node);
}

UiMotion::Tween UiMotion::DOWorldPath(Core::Ref<Stage::Node> node, std::string info, std::vector<glm::vec3> points,
                                      float duration, Stage::PathType type, int resolution) {
    Core::TweenGuard guard("DOPath", node, std::move(info));
    return Tween::Path(
               Tween::Unowned, [guard] { return guard().Position(); },
               [guard](glm::vec3 world) { SetWorldPosition(guard(), world); }, std::move(points), duration, type,
               resolution)
        .SetTarget(node);
}

}  // namespace Quorlin::Game
