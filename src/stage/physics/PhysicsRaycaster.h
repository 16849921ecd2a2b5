#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

#include "stage/physics/Ray.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class Camera;

/// Lets the scene seen by its node's camera take taps: where a finger lands on no canvas
/// raycast target, the event system casts a ray from this camera through the finger and gives
/// the pointer events to the handlers of the nearest collider's node (and its parents).
/// Disabling it (LockPhysicsRaycaster) stops scene taps; a tap over the interface never reaches it.
class PhysicsRaycaster : public Component {
    STAGE_COMPONENT(PhysicsRaycaster)
public:
    /// Layers whose colliders take taps, within the camera's culling mask.
    std::uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t mask) { _eventMask = mask; }
    /// The nearest collider hit through a screen point (window pixels, y down), or none when the
    /// point lies outside the camera's viewport.
    std::optional<RaycastHit> Raycast(glm::vec2 screen) const;

    /// The hit of the front-most enabled raycaster (cameras by depth, highest first) that has one.
    static std::optional<RaycastHit> RaycastScene(glm::vec2 screen);

    ~PhysicsRaycaster() override;
    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint32_t _eventMask = 0xFFFFFFFFu;
};

}  // namespace Quorlin::Stage
