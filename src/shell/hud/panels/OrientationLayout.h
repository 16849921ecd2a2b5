#pragma once

#include "base/fields/Fields.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Where a bottom HUD panel sits and how large it is in each orientation (template values).
struct OrientationLayout {
    float verticalScale = 1;
    float verticalXPosition = 0;
    float verticalYPosition = 0;
    float horizontalScale = 1;
    float horizontalXPosition = 0;
    float horizontalYPosition = 0;

    void Bind(Core::Fields& fields) {
        FIELDS(fields, verticalScale, verticalXPosition, verticalYPosition, horizontalScale, horizontalXPosition,
               horizontalYPosition);
    }
    /// Sets the node's anchored position and scale for the current orientation; with `keepX`
    /// only y and the scale change.
    void Apply(Stage::Node& node, bool keepX = false);
    /// Applies the layout when the orientation is not the one applied last; true when it did.
    bool ApplyIfTurned(Stage::Node& node, bool keepX = false);

private:
    enum class LaidOut { None, Portrait, Landscape };
    LaidOut _laidOut = LaidOut::None;
};

}  // namespace Quorlin::Game
