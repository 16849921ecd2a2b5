/*
 * Shrinks premultiplied float pictures into straight-alpha 8-bit ones, and turns pictures into PNG
 * or raw cache bytes and back. Shrinking filters while colour is still weighted by alpha, and
 * divides by alpha only at the end. A PNG that cannot be decoded raises an exception, while cache
 * bytes that do not fit give false, so a caller can treat them as a miss.
 */
#include "pack/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "stage/render/textures/BandedPng.h"

namespace Quorlin::Game::Pack {

namespace {

// Weights of a tent filter spanning 2 * factor source pixels, centred on one target pixel.
std::vector<float> TentWeights(int factor, int& radius) {
    radius = factor;
    std::vector<float> weights;
    float sum = 0;
    for (int i = -radius; i < radius; ++i) {
        // Weights are taken at pixel centres, so they mirror around the middle: factor 2 gives
        // 0.25, 0.75, 0.75, 0.25.
        const float centre = static_cast<float>(i) + 0.5f;
        const float w = std::max(0.0f, 1.0f - std::abs(centre) / static_cast<float>(factor));
        weights.push_back(w);
        sum += w;
    }
    // Weights that add up to 1 keep a flat colour as it is; for factor 2 the sum is 2, which
    // leaves 0.125, 0.375, 0.375, 0.125.
    for (auto& w : weights) w /= sum;
    return weights;
}

// Divides colour by alpha without filtering: red 0.25 at alpha 0.5 is straight red 0.5, stored as
// 128.
Image FromPremultiplied(const std::vector<float>& src, int width, int height) {
    Image out(width, height);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const float a = src[i + 3];
        out.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        for (int c = 0; c < 3; ++c) {
            // Dividing by an alpha near zero would blow up rounding noise. A pixel whose alpha
            // rounds to 0 is stored as transparent black.
            const float straight = a > 1e-6f ? src[i + c] / a : 0.0f;
            out.rgba[i + c] = out.rgba[i + 3] == 0
                                  ? 0
                                  : static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}

}  // namespace

Image DownsamplePremultiplied(const std::vector<float>& src, int width, int height, int factor) {
    if (factor <= 1) return FromPremultiplied(src, width, height);
    // The division drops a remainder: a width of 10 at factor 4 gives 2 target pixels.
    const int outW = width / factor;
    const int outH = height / factor;
    int radius = 0;
    const auto weights = TentWeights(factor, radius);
    // Horizontal pass, then vertical pass, clamping at the edges.
    std::vector<float> rows(static_cast<std::size_t>(outW) * height * 4, 0.0f);
    // Only the width shrinks here. The full height is kept because the second pass reads across
    // source rows.
    for (int y = 0; y < height; ++y) {
        for (int ox = 0; ox < outW; ++ox) {
            const int centre = ox * factor + factor / 2;
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 2 * radius; ++k) {
                // At factor 4 the first target pixel has centre 2 and reads from -2 to 5. The
                // clamp turns -2 and -1 into 0, so the edge pixel counts again and the weights
                // still add up to 1.
                const int sx = std::clamp(centre - radius + k, 0, width - 1);
                const float* p = &src[(static_cast<std::size_t>(y) * width + sx) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * weights[k];
            }
            std::memcpy(&rows[(static_cast<std::size_t>(y) * outW + ox) * 4], acc, sizeof acc);
        }
    }
    Image out(outW, outH);
    for (int oy = 0; oy < outH; ++oy) {
        const int centre = oy * factor + factor / 2;
        for (int ox = 0; ox < outW; ++ox) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 2 * radius; ++k) {
                const int sy = std::clamp(centre - radius + k, 0, height - 1);
                const float* p = &rows[(static_cast<std::size_t>(sy) * outW + ox) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * weights[k];
            }
            std::uint8_t* d = out.At(ox, oy);
            // Averaging straight colour instead would let the colour of transparent pixels bleed
            // into the edges.
            const float a = acc[3];
            d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
            for (int c = 0; c < 3; ++c) {
                const float straight = a > 1e-6f ? acc[c] / a : 0.0f;
                d[c] =
                    d[3] == 0 ? 0 : static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    return out;
}

namespace {

// libpng holds just a pointer to the cursor, so it has to live as long as the reading does.
struct ReadCursor {
    const std::string* bytes;
    std::size_t at;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return: it jumps back to the setjmp in DecodePng before anything is
    // copied.
    if (cursor->at + length > cursor->bytes->size()) png_error(png, "truncated PNG");
    std::memcpy(data, cursor->bytes->data() + cursor->at, length);
    cursor->at += length;
}

}  // namespace

std::string EncodePng(const Image& image) {
    // In bands, which the game decodes side by side.
    const auto bytes = Stage::BandedPng::Encode(image.rgba.data(), image.width, image.height);
    return {bytes.begin(), bytes.end()};
}

Image DecodePng(const std::string& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) throw std::runtime_error("libpng: out of memory");
    Image image;
    ReadCursor cursor{&bytes, 0};
    // An error in the libpng calls below comes back here, where the structs are freed and the
    // failure becomes an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("libpng: decoding failed");
    }
    png_set_read_fn(png, &cursor, ReadBytes);
    png_read_info(png, info);
    // Rows are read straight into rgba, which has room for exactly 4 bytes a pixel.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA || png_get_bit_depth(png, info) != 8)
        png_error(png, "not RGBA8");
    image = Image(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
    for (int y = 0; y < image.height; ++y) png_read_row(png, image.At(0, y), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::string SerialiseImage(const Image& image) {
    // A picture of 2 by 1 becomes "2 1", a newline and 8 raw bytes.
    std::string out = std::to_string(image.width) + " " + std::to_string(image.height) + "\n";
    out.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    return out;
}

bool DeserialiseImage(const std::string& bytes, Image& image) {
    // The first newline ends the header; later ones may be pixel values.
    const auto newline = bytes.find('\n');
    if (newline == std::string::npos) return false;
    int w = 0, h = 0;
    if (std::sscanf(bytes.substr(0, newline).c_str(), "%d %d", &w, &h) != 2 || w < 0 || h < 0) return false;
    // The copy below relies on this match. A cut or lengthened entry is refused and `image` keeps
    // its old content.
    if (bytes.size() - newline - 1 != static_cast<std::size_t>(w) * h * 4) return false;
    image = Image(w, h);
    std::memcpy(image.rgba.data(), bytes.data() + newline + 1, image.rgba.size());
    return true;
}

}  // namespace Quorlin::Game::Pack
