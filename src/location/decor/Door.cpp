/*
 * Registers the Door component type and defines nothing else.
 */
#include "location/decor/Door.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(Door);

}  // namespace Quorlin::Game
