#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorlin::Stage::BandedPng {

/// The rows of a band (the last band of an image may hold fewer).
inline constexpr int kBandRows = 128;

/// An atlas page's PNG in bands: straight-alpha RGBA8 rows, cut into bands of kBandRows rows, each
/// band its own IDAT chunk whose compressed data starts afresh (a full flush between bands, and no
/// row filter at a band's top that reads the row above), and a private chunk, "stRP", that says
/// so. Any PNG reader reads it as one image; Decode reads its bands side by side on the shared pool
/// (Core::ParallelFor), which makes a large page's decode a fraction of one thread's.
std::vector<std::uint8_t> Encode(const std::uint8_t* rgba, int width, int height, int level = 9);

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The pixels of a PNG written by Encode, premultiplied when asked; none when the PNG carries no
/// band chunk (another reader must decode it). Throws std::runtime_error, naming `name`, when it
/// carries one but its chunks, checksums or data do not hold together.
std::optional<Image> Decode(std::span<const std::uint8_t> png, bool premultiply, const std::string& name);

/// Straight alpha to premultiplied, rounded so that full alpha keeps its colour exact.
void Premultiply(std::span<std::uint8_t> rgba);

}  // namespace Quorlin::Stage::BandedPng
