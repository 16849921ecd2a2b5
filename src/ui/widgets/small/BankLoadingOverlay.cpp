/*
 * Registers the loading overlay as a component; its behaviour is in the header.
 */
#include "ui/widgets/small/BankLoadingOverlay.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankLoadingOverlay);

}  // namespace Quorlin::Game
