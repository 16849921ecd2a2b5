/*
 * Turns a cutscene signal into an event: Bind exposes Notify by name, and Notify raises the static
 * OnAvailableSkip.
 */
#include "location/cutscenes/SkipCutsceneReceiver.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(SkipCutsceneReceiver);

void SkipCutsceneReceiver::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    METHODS(fields, Notify);
}

void SkipCutsceneReceiver::Notify() { OnAvailableSkip.Raise(); }

}  // namespace Quorlin::Game
