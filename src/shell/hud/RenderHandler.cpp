/*
 * Connects a character camera, a render texture and a raw image, and works out which part of the
 * texture the image shows. Initialize makes the links and UpdateUV refreshes the area from the
 * current layout; Release undoes the links. A pending handler may be released before it is
 * initialised, and then stays unused.
 */
#include "shell/hud/RenderHandler.h"

#include "framework/app/AppContent.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Core::Shared<RenderHandler> RenderHandler::CreatePending(Initializer& initialize) {
    auto handler = Core::MakeShared<RenderHandler>();
    // Calling the initialiser is the same as calling Initialize on the handler returned here.
    initialize = Initializer(handler.Get(), &RenderHandler::Initialize);
    return handler;
}

Core::Shared<RenderHandler> RenderHandler::Create(Core::Ref<Stage::RawImage> image,
                                                  Core::Shared<Stage::RenderTexture> texture,
                                                  Core::Ref<Stage::Camera> camera, Core::Ref<Stage::Canvas> canvas) {
    auto handler = Core::MakeShared<RenderHandler>();
    handler->Initialize(std::move(image), std::move(texture), std::move(camera), std::move(canvas));
    return handler;
}

void RenderHandler::Initialize(Core::Ref<Stage::RawImage> image, Core::Shared<Stage::RenderTexture> texture,
                               Core::Ref<Stage::Camera> camera, Core::Ref<Stage::Canvas> canvas) {
    // A view that let go of the render before the screen had its size wants no late start.
    if (_releasedPending) return;
    _image = std::move(image);
    _uiCharacterRenderTexture = std::move(texture);
    _uiCharacterRenderTexture->EnsureCreated();
    _image->SetTexture(Core::Ref<Stage::Texture>(_uiCharacterRenderTexture));
    _camera = std::move(camera);
    _camera->GetNode().SetActive(true);
    _camera->SetTargetTexture(_uiCharacterRenderTexture);
    _camera->SetDrawsLive(true);
    if (!canvas)
        if (auto* content = Core::AppContent::Instance()) canvas = content->UiCanvas;
    _canvas = std::move(canvas);
    // Set before UpdateUV, which does nothing while the flag is false.
    _initialized = true;
    UpdateUV();
}

Stage::Rect RenderHandler::ComputeUV(float px, float py, float rw, float rh, float cw, float ch) {
    // A canvas without a size would divide by zero, so the whole area is returned.
    if (cw <= 0 || ch <= 0) return {0, 0, 1, 1};
    // Moves from a centre-based position to the image's lower left corner. Canvas 1000 by 500,
    // image 200 by 100 at (100, -50): the corner is (500, 150) and the result {0.5, 0.3, 0.2,
    // 0.2}.
    const float qx = px + 0.5f * cw - 0.5f * rw;
    const float qy = py + 0.5f * ch - 0.5f * rh;
    return {qx / cw, qy / ch, rw / cw, rh / ch};
}

Stage::Rect RenderHandler::TextureUV(float px, float py, float rw, float rh, float cw, float ch) {
    // The texture holds the screen's rows from the top down, and an image reads its bottom edge
    // at uv.y: the area's bottom lies 1 - y from the top, and the image reads upwards from there.
    auto uv = ComputeUV(px, py, rw, rh, cw, ch);
    // In that example y becomes 0.7 and the height -0.2, so the image reads from 0.7 to 0.5.
    uv.y = 1 - uv.y;
    uv.height = -uv.height;
    return uv;
}

glm::vec3 RenderHandler::CentreOf(const Stage::RawImage& image) {
    // The rectangle lies around the pivot, which a template may put at a corner.
    const Stage::Rect rect = image.LocalRect();
    // With the pivot in a corner and a rectangle from (0, 0) of 200 by 100, the local centre is
    // (100, 50).
    return image.GetNode().TransformPoint({rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
}

void RenderHandler::UpdateUV() {
    if (!_initialized || !_image || !_canvas) return;
    auto canvasTransform = _canvas->GetNode().GetComponent<Stage::RectTransform>();
    if (!canvasTransform) return;
    const Stage::Rect canvasRect = canvasTransform->GetRect();
    const Stage::Rect imageRect = _image->LocalRect();
    // Goes through world space so that the image may sit at any depth below the canvas.
    const glm::vec3 p = _canvas->GetNode().InverseTransformPoint(CentreOf(*_image));
    const auto uv = TextureUV(p.x, p.y, imageRect.width, imageRect.height, canvasRect.width, canvasRect.height);
    _image->SetUvRect(uv);
}

void RenderHandler::Release() {
    if (!_initialized) _releasedPending = true;
    if (_image) _image->SetTexture({});
    if (_camera) {
        _camera->SetTargetTexture({});
        _camera->SetDrawsLive(false);
        _camera->GetNode().SetActive(false);
    }
    // Freed last, once neither the image nor the camera uses the texture.
    if (_uiCharacterRenderTexture) _uiCharacterRenderTexture->ReleaseMemory();
}

}  // namespace Quorlin::Game
