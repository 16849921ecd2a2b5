/*
 * Gives the three reward transitions one Show, which calls the curtain port if it is set and
 * reports completion either way, without waiting.
 */
#include "shell/hud/transitions/CurtainRewardTransition.h"

#include "shell/hud/HudPorts.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ChapterCompleteTransition);
STAGE_REGISTER(DecorRewardTransition);
STAGE_REGISTER(ReturnRewardTransition);

void CurtainRewardTransition::Show() {
    if (HudPorts::HideLocationCurtain) HudPorts::HideLocationCurtain();
    OnCompleteShow();
}

}  // namespace Quorlin::Game
