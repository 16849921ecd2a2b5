#include "stage/canvas/ScreenCover.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(ScreenCover);

namespace {

std::vector<const ScreenCover*>& Covers() {
    static std::vector<const ScreenCover*> covers;
    return covers;
}

void Forget(const ScreenCover* cover) {
    auto& covers = Covers();
    covers.erase(std::remove(covers.begin(), covers.end(), cover), covers.end());
}

/// Whether the convex quad `corners` (in order round its edge) holds point `p`, its edges
/// included.
bool QuadHolds(const std::array<glm::vec2, 4>& corners, glm::vec2 p) {
    int sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0.0f) continue;
        const int side = cross > 0.0f ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return sign != 0;
}

/// Whether the image draws every pixel of its rectangle with its own opaque colour.
bool DrawsWholeRectangle(Image& image) {
    if (!image.IsActiveAndEnabled() || image.IsDestroyed()) return false;
    if (image.GetType() != Image::Type::Simple || image.PreserveAspect() || image.GetMaterial()) return false;
    if (image.Color().a < 1.0f || image.GroupAlpha() < 1.0f || image.DisabledAlpha() < 1.0f) return false;
    if (image.InsideMask()) return false;
    // A page still waiting for its pixels is left out of the frame.
    if (const Texture* page = image.MainTexture(); page && (page->IsDeferred() || !page->IsLoaded())) return false;
    // The mesh a trimmed sprite makes may fall short of the rectangle.
    const Rect rect = image.LocalRect();
    const UIMesh& mesh = image.CurrentMesh();
    if (mesh.vertices.empty()) return false;
    glm::vec2 low = mesh.vertices.front().position, high = low;
    for (const UIVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return low.x <= rect.x && low.y <= rect.y && high.x >= rect.x + rect.width && high.y >= rect.y + rect.height;
}

}  // namespace

ScreenCover::~ScreenCover() { Forget(this); }

void ScreenCover::OnEnable() {
    auto& covers = Covers();
    if (std::find(covers.begin(), covers.end(), this) == covers.end()) covers.push_back(this);
}

void ScreenCover::OnDisable() { Forget(this); }

void ScreenCover::OnDestroy() { Forget(this); }

const Camera* ScreenCover::HidingCamera() const {
    if (!IsActiveAndEnabled() || IsDestroyed()) return nullptr;
    Node& node = GetNode();
    auto image = node.GetComponent<Image>();
    auto rect = node.GetComponent<RectTransform>();
    auto canvas = node.GetComponentInParent<Canvas>();
    if (!image || !rect || !canvas || !DrawsWholeRectangle(*image)) return nullptr;
    Canvas& root = canvas->RootCanvas();
    if (!root.IsActiveAndEnabled()) return nullptr;
    const Camera* camera = root.GetCamera().Get();
    if (!camera || !camera->IsActiveAndEnabled() || camera->TargetTexture() || !camera->Sees(node.Layer()))
        return nullptr;
    // The camera must draw the whole screen, and the image reach every pixel of its view.
    const glm::ivec2 size = camera->TargetSize();
    if (camera->PixelViewport() != glm::ivec4(0, 0, size.x, size.y)) return nullptr;
    const glm::mat4 toClip = camera->ViewProjection();
    std::array<glm::vec2, 4> corners;
    const auto world = rect->WorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec4 clip = toClip * glm::vec4(world[i], 1.0f);
        if (clip.w <= 0.0f) return nullptr;
        corners[i] = glm::vec2(clip) / clip.w;
    }
    // A pixel is drawn when its centre lies inside: the corner pixels' centres, held, hold all.
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const glm::vec2 in(1.0f - 1.0f / static_cast<float>(size.x), 1.0f - 1.0f / static_cast<float>(size.y));
    for (const glm::vec2 corner : {glm::vec2(-in.x, -in.y), glm::vec2(-in.x, in.y), in, glm::vec2(in.x, -in.y)})
        if (!QuadHolds(corners, corner)) return nullptr;
    return camera;
}

const Camera* ScreenCover::Hiding(const std::vector<Camera*>& order) {
    const Camera* hiding = nullptr;
    std::ptrdiff_t last = -1;
    for (const ScreenCover* cover : Covers()) {
        const Camera* camera = cover->HidingCamera();
        if (!camera) continue;
        const auto at = std::find(order.begin(), order.end(), camera);
        if (at == order.end()) continue;
        if (at - order.begin() > last) last = at - order.begin(), hiding = camera;
    }
    return hiding;
}

}  // namespace Quorlin::Stage
