#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// A straight-alpha RGBA8 picture, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// Shrinks premultiplied RGBA by an integer factor with a tent filter two source pixels wide per
/// step, which softens the stair-steps that a plain box leaves; returns straight alpha.
Image DownsamplePremultiplied(const std::vector<float>& premultiplied, int width, int height, int factor);

/// Encodes as an RGBA8 PNG with no time or text chunks, so equal pictures give equal bytes.
std::string EncodePng(const Image& image);
/// Decodes an RGBA8 PNG written by EncodePng (tests and cache reads).
Image DecodePng(const std::string& bytes);

/// Serialises an image as a small header and raw pixels, for the cache.
std::string SerialiseImage(const Image& image);
bool DeserialiseImage(const std::string& bytes, Image& image);

}  // namespace Quorlin::Game::Pack
