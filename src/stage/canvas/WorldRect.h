#pragma once

#include "stage/canvas/Rect.h"

namespace Quorlin::Stage {

class RectTransform;

/// The least axis-aligned rectangle that holds the four world corners of a rectangle: where it
/// lies in the plane of its canvas, whatever its rotation or mirroring.
Rect WorldRectOf(const RectTransform& rect);

/// Whether two rectangles share some area: rectangles that only touch along an edge do not.
bool Overlap(const Rect& first, const Rect& second);

/// Whether the world rectangles of two rectangles share some area (a view inside a viewport).
bool WorldRectsOverlap(const RectTransform& first, const RectTransform& second);

}  // namespace Quorlin::Stage
