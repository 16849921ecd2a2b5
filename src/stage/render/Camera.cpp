/*
 * Keeps the enabled cameras in one process-wide list and converts between screen pixels and world
 * space. PixelViewport turns the normalised viewport into target pixels, Aspect takes its shape
 * from that, and Projection, the rays and the point conversions build on both. Screen points count
 * y downwards while viewports count it upwards, so each conversion flips y through the target's
 * height.
 */
#include "stage/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Camera);

namespace CameraLocal {

struct CameraList {
    // Not owned: OnDisable and the destructor both remove the pointer, so no entry outlives its
    // camera.
    std::vector<Camera*> cameras;
    std::uint64_t nextOrder = 1;
    glm::ivec2 screen{720, 1280};
};

CameraList& Cameras() {
    static CameraList list;
    return list;
}

}  // namespace CameraLocal
using namespace CameraLocal;

void Camera::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _orthographicSize, _viewport, _depth, _clearFlags, _cullingMask, _nearPlane, _farPlane);
    fields.Vector("backgroundColor", &_backgroundColor.x, 4, true);
}

void Camera::OnEnable() {
    auto& list = Cameras();
    // Enabling a camera already listed changes nothing; one that was disabled comes back with a
    // new number, behind the others of its depth.
    if (std::find(list.cameras.begin(), list.cameras.end(), this) == list.cameras.end()) {
        _enableOrder = list.nextOrder++;
        list.cameras.push_back(this);
    }
}

void Camera::OnDisable() { std::erase(Cameras().cameras, this); }

Camera::~Camera() { std::erase(Cameras().cameras, this); }

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, so a caller can walk the result while cameras are enabled or disabled.
    std::vector<Camera*> cameras = Cameras().cameras;
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Enable numbers are unique among listed cameras, so equal depths still have a fixed order
        // although std::sort is not stable.
        return a->_depth != b->_depth ? a->_depth < b->_depth : a->_enableOrder < b->_enableOrder;
    });
    return cameras;
}

glm::ivec2 Camera::ScreenSize() { return Cameras().screen; }

void Camera::SetScreenSize(glm::ivec2 size) { Cameras().screen = size; }

glm::ivec2 Camera::TargetSize() const {
    if (_target) return {_target->Width(), _target->Height()};
    return ScreenSize();
}

glm::ivec4 Camera::PixelViewport() const {
    const glm::vec2 size = TargetSize();
    const int x = static_cast<int>(std::lround(_viewport.x * size.x));
    const int y = static_cast<int>(std::lround(_viewport.y * size.y));
    // Rounds both edges and subtracts, so neighbouring viewports share an edge. On a target 101
    // wide, two halves cover 0 to 51 and 51 to 101; rounding each width alone would give 51 twice.
    const int w = static_cast<int>(std::lround((_viewport.x + _viewport.z) * size.x)) - x;
    const int h = static_cast<int>(std::lround((_viewport.y + _viewport.w) * size.y)) - y;
    // At least one pixel each way, because Aspect and the conversions divide by these.
    return {x, y, std::max(w, 1), std::max(h, 1)};
}

float Camera::Aspect() const {
    if (_aspect > 0.0f) return _aspect;
    const glm::ivec4 viewport = PixelViewport();
    return static_cast<float>(viewport.z) / static_cast<float>(viewport.w);
}

glm::mat4 Camera::View() const {
    const Node& node = GetNode();
    // The node's scale is left out, so scaling it does not zoom the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
    const float halfHeight = _orthographicSize;
    const float halfWidth = halfHeight * Aspect();
    // Depth is culled per draw on the CPU (see InDepthRange); the GPU sees a flat z.
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1.0f, 1.0f);
}

bool Camera::InDepthRange(float z) const {
    // Measured along world z, whatever the node's rotation; both ends count as inside.
    const float depth = z - GetNode().Position().z;
    return depth >= _nearPlane && depth <= _farPlane;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
    const glm::vec4 viewport{PixelViewport()};
    const float targetHeight = static_cast<float>(TargetSize().y);
    const float glY = targetHeight - screen.y;
    const glm::vec4 ndc{(screen.x - viewport.x) / viewport.z * 2.0f - 1.0f,
                        (glY - viewport.y) / viewport.w * 2.0f - 1.0f, 0.0f, 1.0f};
    // The projection is orthographic, so w stays 1 and no perspective divide is needed.
    glm::vec4 world = glm::inverse(ViewProjection()) * ndc;
    return {world.x, world.y, GetNode().Position().z};
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
    const glm::vec4 viewport{PixelViewport()};
    const float targetHeight = static_cast<float>(TargetSize().y);
    const glm::vec4 clip = ViewProjection() * glm::vec4(world.x, world.y, 0.0f, 1.0f);
    const float x = viewport.x + (clip.x * 0.5f + 0.5f) * viewport.z;
    const float glY = viewport.y + (clip.y * 0.5f + 0.5f) * viewport.w;
    return {x, targetHeight - glY, world.z - GetNode().Position().z};
}

glm::vec3 Camera::Forward() const { return GetNode().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec4 viewport{PixelViewport()};
    const float targetHeight = static_cast<float>(TargetSize().y);
    const glm::vec2 ndc{(screen.x - viewport.x) / viewport.z * 2.0f - 1.0f,
                        (targetHeight - screen.y - viewport.y) / viewport.w * 2.0f - 1.0f};
    const Node& node = GetNode();
    const glm::quat rotation = node.Rotation();
    const float halfHeight = _orthographicSize;
    const float halfWidth = halfHeight * Aspect();
    // With size 5 and a full 720x1280 viewport, the top-right corner (720, 0) gives ndc (1, 1) and
    // the offset (2.8125, 5, near plane) before rotation.
    const glm::vec3 onPlane = rotation * glm::vec3(ndc.x * halfWidth, ndc.y * halfHeight, _nearPlane);
    return Ray{node.Position() + onPlane, Forward()};
}

bool Camera::ScreenPointInViewport(glm::vec2 screen) const {
    const glm::vec4 viewport{PixelViewport()};
    const float glY = static_cast<float>(TargetSize().y) - screen.y;
    // Edges are inclusive, so a point on a border shared by two viewports lies in both.
    return screen.x >= viewport.x && screen.x <= viewport.x + viewport.z && glY >= viewport.y &&
           glY <= viewport.y + viewport.w;
}

float Camera::WorldPerPixel() const { return 2.0f * _orthographicSize / static_cast<float>(PixelViewport().w); }

}  // namespace Quorlin::Stage
