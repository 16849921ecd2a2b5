#pragma once

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
struct Rect;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The handle of one character render into a UI raw image: the character camera draws the whole
/// screen into a texture and the image shows exactly the part of it that lies under the image,
/// so the characters appear at their true screen place. The view that keeps it calls `UpdateUV`
/// every frame while shown and `Release` when it hides.
class RenderHandler : public Core::Object {
public:
    using Initializer = Core::Callback<void(Core::Ref<Stage::RawImage>, Core::Shared<Stage::RenderTexture>,
                                            Core::Ref<Stage::Camera>, Core::Ref<Stage::Canvas>)>;

    /// A handler initialised by the hub later, through the initialiser handed out.
    static Core::Shared<RenderHandler> CreatePending(Initializer& initialize);
    /// A handler initialised at once.
    static Core::Shared<RenderHandler> Create(Core::Ref<Stage::RawImage> image,
                                              Core::Shared<Stage::RenderTexture> texture,
                                              Core::Ref<Stage::Camera> camera, Core::Ref<Stage::Canvas> canvas);

    /// Shows the texture in the image and makes the camera draw into it; the app's UI canvas
    /// stands in for no canvas.
    void Initialize(Core::Ref<Stage::RawImage> image, Core::Shared<Stage::RenderTexture> texture,
                    Core::Ref<Stage::Camera> camera, Core::Ref<Stage::Canvas> canvas);
    bool IsInitialized() const { return _initialized; }
    /// Points the image's UV rectangle at the screen area under it; nothing before initialisation.
    void UpdateUV();
    /// Takes the texture off the image and the camera, switches the camera off and frees the
    /// texture's video memory (the texture object stays with the hub). Released while still
    /// pending, the handler is never initialised.
    void Release();

    /// The UV rectangle of an image of size (rw, rh) whose centre lies at `p` in the local space of
    /// a centred canvas of size (cw, ch).
    static Stage::Rect ComputeUV(float px, float py, float rw, float rh, float cw, float ch);
    /// The same area as the image's UV rectangle into the character texture, whose rows run the
    /// other way up.
    static Stage::Rect TextureUV(float px, float py, float rw, float rh, float cw, float ch);
    /// The world position of the centre of the image's rectangle.
    static glm::vec3 CentreOf(const Stage::RawImage& image);

    const Core::Ref<Stage::Camera>& Camera() const { return _camera; }
    const Core::Shared<Stage::RenderTexture>& Texture() const { return _uiCharacterRenderTexture; }

private:
    Core::Ref<Stage::RawImage> _image;
    Core::Shared<Stage::RenderTexture> _uiCharacterRenderTexture;
    Core::Ref<Stage::Camera> _camera;
    Core::Ref<Stage::Canvas> _canvas;
    bool _initialized = false;
    bool _releasedPending = false;  ///< released before its initialisation came: it never comes
};

}  // namespace Quorlin::Game
