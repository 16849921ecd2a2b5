#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The size class of a flying icon's picture.
enum class PreviewType : std::int32_t {
    size67x67 = 0,
    size100x100 = 1,
    size150x150 = 2,
    size256x256 = 3,
    size350x350 = 4,
};

/// The side of a picture of that class in canvas units; 0 for a value outside the list, which
/// leaves the template's size.
float PreviewSide(PreviewType type);

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::PreviewType, size67x67, size100x100, size150x150, size256x256, size350x350);
