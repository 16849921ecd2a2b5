#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Marks a door of a location's rooms; it has no behaviour of its own.
class Door : public Stage::Component {
    STAGE_COMPONENT(Door)
};

}  // namespace Quorlin::Game
