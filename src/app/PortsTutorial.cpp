// The tutorial as the HUD, the level screen and the library's step records reach it.
#include "app/Ports.h"
#include "devtools/hud/HUDDelegate.h"
#include "level/LevelPorts.h"
#include "library/records/RecordPorts.h"
#include "shell/hud/HudPorts.h"
#include "stage/scene/Node.h"
#include "tutorial/TutorialController.h"
#include "tutorial/tools/TutorialInteractionLocker.h"
#include "tutorial/triggers/TutorialTriggerControllers.h"

namespace Quorlin::Game {

void WireTutorialPorts() {
    RecordPorts::SetTutorialTriggers(Core::MakeShared<TutorialTriggerControllerFactory>());
    // No controller counts as no tutorial playing.
    HudPorts::IsTutorialPlaying = [] {
        auto runner = Tutorial::TutorialController::Instance();
        return runner && runner->IsPlaying();
    };
    // The number must be a TutorialTrigger value, as it is cast straight to that type. With no
    // controller the trigger is lost, not queued.
    HudPorts::ActivateTutorialTrigger = [](int trigger) {
        if (auto runner = Tutorial::TutorialController::Instance())
            runner->ActivateTrigger(static_cast<TutorialTrigger>(trigger), false);
    };
    // Gives 0 both without a controller and when no step is playing, so a reader takes 0 as "no
    // step".
    LevelPorts::PlayingTutorialStepId = [] {
        auto runner = Tutorial::TutorialController::Instance();
        auto step = runner ? runner->PlayingStep() : nullptr;
        return step ? step->id : 0;
    };
    // Carrying a HUDDelegate component is the whole test for a node that is never locked.
    TutorialInteractionLocker::NeverLocked = [](const Stage::Node& node) {
        return static_cast<bool>(node.GetComponent<HUDDebug::HUDDelegate>());
    };
}

// HudPorts is also filled by other wiring, so the entries set above are cleared one by one.
void ResetTutorialPorts() {
    RecordPorts::SetTutorialTriggers(nullptr);
    HudPorts::IsTutorialPlaying = {};
    HudPorts::ActivateTutorialTrigger = {};
    LevelPorts::PlayingTutorialStepId = {};
    TutorialInteractionLocker::NeverLocked = {};
}

}  // namespace Quorlin::Game
