#pragma once

#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

/// Base of the game's mech descriptors.
class MechDescriptor : public BaseMechDescriptor {};

}  // namespace Quorlin::Engines
