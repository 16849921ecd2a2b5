#pragma once

#include <vector>

#include "stage/render/Display.h"

namespace Quorlin::Game::Drive {

/// Pictures shrunk by `shrink` (a box filter) and laid out left to right, top to bottom, in
/// `columns` columns with a gap, on the paper colour. Pictures of other sizes are shrunk to
/// the first one's cell.
Stage::Bitmap ContactSheet(const std::vector<Stage::Bitmap>& pictures, int columns, int shrink);

/// A picture shrunk by a whole factor, averaging each block of pixels.
Stage::Bitmap Shrink(const Stage::Bitmap& picture, int factor);

}  // namespace Quorlin::Game::Drive
