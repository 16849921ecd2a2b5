#pragma once

namespace Quorlin::Engines {

struct GridPoint;

/// Positions of single tiles and stacks are numbered over a grid twice as fine as the
/// mahjong board's fixed area: number p is the point ((p / columns) / 2, (p mod columns) / 2).
GridPoint HalfStepPoint(int number);

}  // namespace Quorlin::Engines
