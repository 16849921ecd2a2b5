#pragma once

#include "stage/render/Texture.h"

namespace Quorlin::Stage {

/// A texture that a camera draws into; a raw image or sprite shows it like any other texture.
/// Its pixels are premultiplied (that is what the renderer writes).
class RenderTexture : public Texture {
public:
    static Shared<RenderTexture> Create(int width, int height, std::string name = {});
    ~RenderTexture() override;

    /// Changes the size; the contents are lost.
    void Resize(int width, int height);
    /// The GL framebuffer name (0 without a context).
    std::uint32_t Framebuffer() const { return IsLoaded() ? _framebuffer : 0; }

private:
    void Release();
    std::uint32_t _framebuffer = 0;
    std::uint32_t _depthStencil = 0;
};

}  // namespace Quorlin::Stage
