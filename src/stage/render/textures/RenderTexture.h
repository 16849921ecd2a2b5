#pragma once

#include <glm/vec4.hpp>

#include <optional>

#include "stage/render/textures/Texture.h"

namespace Quorlin::Stage {

class Sprite;
struct Rect;

/// A texture that a camera draws into; a raw image or sprite shows it like any other texture.
/// Its pixels are premultiplied (that is what the renderer writes).
class RenderTexture : public Texture {
public:
    static Shared<RenderTexture> Create(int width, int height, std::string name = {});
    ~RenderTexture() override;

    /// Changes the size; the contents are lost.
    void Resize(int width, int height);
    /// Allocates the video memory again after `ReleaseMemory` (nothing while it is allocated).
    void EnsureCreated();
    /// Frees the video memory; the object keeps its size and can be created again.
    void ReleaseMemory() { Release(); }
    /// Multisampling asked for by the content (0: the default sampling).
    int AntiAliasing() const { return _antiAliasing; }
    void SetAntiAliasing(int samples) { _antiAliasing = samples; }
    /// The GL framebuffer name (0 without a context).
    std::uint32_t Framebuffer() const { return IsLoaded() ? _framebuffer : 0; }

    /// Fills the whole texture with one straight-alpha colour (r, g, b, a). Nothing without a context.
    void Clear(glm::vec4 color);
    /// Copies a sprite's pixels into a rectangle of texture pixels (rows top first, like the
    /// texture's own rows), scaled to fit; the copy replaces what was there. Nothing without a context.
    void DrawSprite(const Sprite& sprite, const Rect& pixels);
    /// The pixel at (x, y), rows top first, as stored (premultiplied r, g, b, a in 0..1); none
    /// outside the texture or without a context.
    std::optional<glm::vec4> ReadPixel(int x, int y) const;

private:
    void Release();
    std::uint32_t _framebuffer = 0;
    std::uint32_t _depthStencil = 0;
    int _antiAliasing = 0;
};

}  // namespace Quorlin::Stage
