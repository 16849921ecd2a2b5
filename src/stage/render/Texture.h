#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {

using Core::Shared;

/// How a texture samples and stores its pixels.
struct TextureOptions {
    bool linear = true;  ///< linear filtering (art is drawn larger and scaled down)
    bool mipmaps = false;
    bool repeat = false;      ///< wrap instead of clamping to the edge
    bool premultiply = true;  ///< straight-alpha input is premultiplied on load
};

/// Pixel layout of a texture in video memory.
enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };

/// An image in video memory. Without a GL context (logic tests, tools) a texture keeps only
/// its size and draws nothing. Unload (or the destructor) frees the video memory.
class Texture : public Core::Object {
public:
    /// Decodes PNG bytes (any colour type is expanded to RGBA8). Throws std::runtime_error
    /// with the reason when the bytes are not a readable PNG.
    static Shared<Texture> FromPng(std::span<const std::uint8_t> png, TextureOptions options = {},
                                   std::string name = {});
    /// RGBA8 pixels decoded from a PNG, ready for the video memory (premultiplied when asked).
    struct Decoded {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        bool premultiplied = false;
    };
    /// The CPU half of FromPng: needs no GL context, so any thread may run it. Throws like FromPng.
    static Decoded DecodePng(std::span<const std::uint8_t> png, TextureOptions options, const std::string& name);
    /// The GL half of FromPng, on the thread of the context.
    static Shared<Texture> FromDecoded(const Decoded& image, TextureOptions options, std::string name = {});
    /// From straight-alpha RGBA8 pixels, rows top first.
    static Shared<Texture> FromPixels(int width, int height, const std::uint8_t* rgba, TextureOptions options = {},
                                      std::string name = {});
    /// An empty single-channel texture (glyph atlases); fill it with Update.
    static Shared<Texture> CreateAlpha(int width, int height, std::string name = {});

    Texture() = default;
    ~Texture() override;

    /// Replaces a rectangle of pixels (same format as the texture; rows top first, tightly packed).
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// Frees the video memory; the texture then draws nothing.
    void Unload();

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool IsPremultiplied() const { return _premultiplied; }
    /// Has video memory in the current GL context.
    bool IsLoaded() const;
    /// The GL texture name (0 when unloaded, without a context, or made in a context that closed).
    std::uint32_t Handle() const { return IsLoaded() ? _handle : 0; }

    /// Textures alive with video memory (tests check that unloading frees).
    static int LiveCount();

protected:
    void Allocate(int width, int height, TextureFormat format, const std::uint8_t* pixels,
                  const TextureOptions& options);

    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    bool _premultiplied = false;
    std::uint32_t _handle = 0;
    std::uint64_t _context = 0;  ///< the context generation the handle belongs to
};

}  // namespace Quorlin::Stage
