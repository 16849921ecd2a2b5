#pragma once

#include "base/Ref.h"

namespace Quorlin::Engines {
class BaseMech;
}

namespace Quorlin::Game {

class MechView;

/// Maps an engine mech id to the view class that shows it.
class MechViewFactory {
public:
    /// The bound view of a mech, or none for mechs without a view.
    static Core::Shared<MechView> CreateMechView(Engines::BaseMech& mech);
    /// A new unbound view; none for the board (1) and finish (11) mechs; "Unknown mechId: {0}"
    /// for ids outside the table.
    static Core::Shared<MechView> CreateMechView(int mechId);
};

}  // namespace Quorlin::Game
