/*
 * Makes a step's trigger controller through the factory that `RecordPorts` supplies.
 */
#include "library/records/tutorial/TutorialStepLibItem.h"

#include "framework/Debug.h"
#include "library/records/RecordPorts.h"

namespace Quorlin::Game {

void TutorialStepLibItem::InitController() {
    auto* factory = RecordPorts::TutorialTriggers();
    // Without a factory the step keeps the controller it had, which is null before the first
    // successful call.
    if (!factory) {
        Core::Debug::LogErrorFormat("TutorialStepLibItem -> InitController: no trigger factory for step {0}", id);
        return;
    }
    _triggerController = factory->CreateController(trigger);
}

}  // namespace Quorlin::Game
