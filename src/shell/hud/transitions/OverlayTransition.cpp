#include "shell/hud/transitions/OverlayTransition.h"

#include "shell/hud/HudPorts.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(OverlayTransition);
STAGE_REGISTER(ChapterCompleteTransition);
STAGE_REGISTER(DecorRewardTransition);
STAGE_REGISTER(ReturnRewardTransition);

void OverlayTransition::OnCreated() {
    Prepare();
    RegisterListeners();
}

void OverlayTransition::OnDestroy() { RemoveListeners(); }

void OverlayTransition::OnCompleteShow() {
    if (OnCompleteShowing) OnCompleteShowing();
}

void OverlayTransition::OnCompleteHide() {
    if (OnCompleteHiding) OnCompleteHiding();
}

void CurtainRewardTransition::Show() {
    if (HudPorts::HideLocationCurtain) HudPorts::HideLocationCurtain();
    OnCompleteShow();
}

}  // namespace Quorlin::Game
