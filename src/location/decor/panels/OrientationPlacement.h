#pragma once

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Places a bottom panel for the screen's orientation: it keeps its anchored x and takes the
/// anchored y and the uniform scale of the portrait or the landscape set.
void PlaceByOrientation(Stage::Node& node, float verticalY, float verticalScale, float horizontalY,
                        float horizontalScale);

}  // namespace Quorlin::Game
