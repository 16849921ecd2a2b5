/*
 * Turns a screen point into a ray through the camera on the same node and casts it against the
 * colliders. Enabled raycasters stand in one shared list; RaycastScene asks them from the highest
 * camera depth down, and the first hit ends the search even if a later camera sees something
 * nearer.
 */
#include "stage/physics/PhysicsRaycaster.h"

#include <algorithm>
#include <vector>

#include "stage/physics/Physics.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(PhysicsRaycaster);

namespace PhysicsRaycasterLocal {

std::vector<Core::Ref<PhysicsRaycaster>>& Raycasters() {
    static std::vector<Core::Ref<PhysicsRaycaster>> raycasters;
    return raycasters;
}

void Forget(const PhysicsRaycaster& raycaster) {
    std::erase_if(Raycasters(), [&](const auto& entry) { return !entry || entry.Get() == &raycaster; });
}

}  // namespace PhysicsRaycasterLocal
using namespace PhysicsRaycasterLocal;

void PhysicsRaycaster::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _eventMask);
}

void PhysicsRaycaster::OnEnable() {
    // Removing first avoids a double entry and puts a re-enabled raycaster last.
    Forget(*this);
    Raycasters().emplace_back(this);
}

void PhysicsRaycaster::OnDisable() { Forget(*this); }

PhysicsRaycaster::~PhysicsRaycaster() { Forget(*this); }

std::optional<RaycastHit> PhysicsRaycaster::Raycast(glm::vec2 screen) const {
    auto camera = GetNode().GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || camera->TargetTexture()) return std::nullopt;
    if (!camera->ScreenPointInViewport(screen)) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const float depth = camera->FarPlane() - camera->NearPlane();
    // A layer must pass the camera, the event mask and the default mask, so IgnoreRaycastLayer
    // stays out whatever _eventMask says.
    return Physics::Raycast(ray, depth, camera->CullingMask() & _eventMask & Physics::DefaultRaycastLayers);
}

std::optional<RaycastHit> PhysicsRaycaster::RaycastScene(glm::vec2 screen) {
    std::vector<const PhysicsRaycaster*> raycasters;
    for (const auto& entry : Raycasters())
        if (entry) raycasters.push_back(entry.Get());
    auto depthOf = [](const PhysicsRaycaster* r) {
        auto camera = r->GetNode().GetComponent<Camera>();
        // The 0 only serves the sort; Raycast on such a node finds no camera and returns nothing.
        return camera ? camera->Depth() : 0.0f;
    };
    // The front-most camera first: it draws last, over the others.
    std::stable_sort(raycasters.begin(), raycasters.end(),
                     [&](const PhysicsRaycaster* a, const PhysicsRaycaster* b) { return depthOf(a) > depthOf(b); });
    // At equal depth the one enabled earlier is asked first, as the sort is stable.
    for (const PhysicsRaycaster* raycaster : raycasters)
        if (raycaster->IsActiveAndEnabled())
            if (auto hit = raycaster->Raycast(screen)) return hit;
    return std::nullopt;
}

}  // namespace Quorlin::Stage
