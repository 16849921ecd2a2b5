/*
 * Draws characters into UI images, with one screen-sized texture kept per image in
 * _uiCharacterRenderTextures. RenderCharactersInto hands back a pending handler at once, and
 * TryRenderCharactersInto initializes it now or, while the screen size is unknown, on a later try.
 * A texture is reused and resized for its image, and released when the image is destroyed or in
 * DisposeRenderTextures.
 */
#include <algorithm>

#include "framework/Juggler.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

// The handler may still be pending when the caller gets it, and it stays so if there is no image
// or no camera to render with.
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
                // The same handler goes along, so the one the caller already holds is what gets
                // initialized. This repeats until the size is no longer 1 by 1.
                TryRenderCharactersInto(image, characterCamera, canvas, cameraSetUp, handler);
            },
            true);
        return;
    }
    // Also catches an image destroyed while a retry was waiting.
    if (!image) return;
    // Images destroyed since the last render give their textures up: their video memory would
    // otherwise stay taken until the hub goes.
    std::erase_if(_uiCharacterRenderTextures, [](CharacterRender& render) {
        // Tests false once the image has been destroyed.
        if (render.image) return false;
        if (render.texture) render.texture->ReleaseMemory();
        return true;
    });
    // Searched only after the clean-up, as erasing from the vector invalidates iterators.
    auto found = std::find_if(_uiCharacterRenderTextures.begin(), _uiCharacterRenderTextures.end(),
                              [&image](const CharacterRender& render) { return render.image == image; });
    if (found == _uiCharacterRenderTextures.end()) {
        auto texture = Stage::RenderTexture::Create(screen.x, screen.y, "UICharacterRender");
        auto control = ControlLibrary::Instance();
        // Zero when there is no control data, which leaves the texture's anti-aliasing untouched.
        const int samples = control && control->Client() ? control->Client()->antiAliasing : 0;
        if (samples > 0) texture->SetAntiAliasing(samples);
        // insert returns the place of the new entry, so found is valid whether the entry is old or
        // new.
        found = _uiCharacterRenderTextures.insert(found, CharacterRender{image, std::move(texture)});
    }
    auto texture = found->texture;
    // The screen turned since the last render into this image: the same texture takes its size.
    if (texture->Width() != screen.x || texture->Height() != screen.y) texture->Resize(screen.x, screen.y);
    // The caller's camera wins over the HUD's own. With neither, the texture stays listed for the
    // next try.
    auto camera = characterCamera ? characterCamera : _uiCharacterCamera;
    if (!camera) return;
    // The caller's set-up replaces the copying of size and aspect from the UI camera; the two are
    // never combined.
    if (cameraSetUp) {
        cameraSetUp();
    } else if (_uiCamera) {
        camera->SetOrthographicSize(_uiCamera->OrthographicSize());
        camera->SetAspect(_uiCamera->Aspect());
    }
    // Comes last, when the texture has its size and the camera its settings.
    handler->Initialize(image, texture, camera, canvas);
}

// Looks the image up by identity; null means it has no entry in the list.
Core::Shared<Stage::RenderTexture> GameUIController::RenderTextureFor(const Stage::RawImage& image) const {
    for (const auto& render : _uiCharacterRenderTextures)
        if (render.image.Get() == &image) return render.texture;
    return nullptr;
}

void GameUIController::DisposeRenderTextures() {
    // Released explicitly, because the textures are shared: clearing the list drops only its own
    // hold on them.
    for (auto& render : _uiCharacterRenderTextures)
        if (render.texture) render.texture->ReleaseMemory();
    _uiCharacterRenderTextures.clear();
}

}  // namespace Quorlin::Game
