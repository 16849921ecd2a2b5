#include "framework/Juggler.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/RenderTexture.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

Core::Shared<RenderHandler> GameUIController::RenderCharactersInto(Core::Ref<Stage::RawImage> image,
                                                                   Core::Ref<Stage::Camera> characterCamera,
                                                                   Core::Ref<Stage::Canvas> canvas,
                                                                   Core::Callback<void()> cameraSetUp) {
    RenderHandler::Initializer initialize;
    auto handler = RenderHandler::CreatePending(initialize);
    TryRenderCharactersInto(std::move(image), std::move(characterCamera), std::move(canvas), std::move(cameraSetUp),
                            handler);
    return handler;
}

void GameUIController::TryRenderCharactersInto(Core::Ref<Stage::RawImage> image,
                                               Core::Ref<Stage::Camera> characterCamera,
                                               Core::Ref<Stage::Canvas> canvas, Core::Callback<void()> cameraSetUp,
                                               Core::Shared<RenderHandler> handler) {
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    if (screen.x == 1 && screen.y == 1) {
        // The screen size is not set up yet: try again a moment later, in real time.
        Stage::Tween::DelayedCall(
            this, RenderRetryDelay,
            [this, image, characterCamera, canvas, cameraSetUp, handler] {
                TryRenderCharactersInto(image, characterCamera, canvas, cameraSetUp, handler);
            },
            true);
        return;
    }
    if (!image) return;
    auto& texture = _uiCharacterRenderTextures[image.Get()];
    if (!texture) {
        texture = Stage::RenderTexture::Create(screen.x, screen.y, "UICharacterRender");
        auto control = ControlLibrary::Instance();
        const int samples = control && control->Client() ? control->Client()->antiAliasing : 0;
        if (samples > 0) texture->SetAntiAliasing(samples);
    }
    auto camera = characterCamera ? characterCamera : _uiCharacterCamera;
    if (!camera) return;
    if (cameraSetUp) {
        cameraSetUp();
    } else if (_uiCamera) {
        camera->SetOrthographicSize(_uiCamera->OrthographicSize());
    }
    handler->Initialize(image, texture, camera, canvas);
}

Core::Shared<Stage::RenderTexture> GameUIController::RenderTextureFor(const Stage::RawImage& image) const {
    auto found = _uiCharacterRenderTextures.find(&image);
    return found == _uiCharacterRenderTextures.end() ? nullptr : found->second;
}

void GameUIController::DisposeRenderTextures() {
    for (auto& [image, texture] : _uiCharacterRenderTextures)
        if (texture) texture->ReleaseMemory();
    _uiCharacterRenderTextures.clear();
}

}  // namespace Quorlin::Game
