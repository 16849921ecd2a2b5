/*
 * Turns two calls, `StartOpening` and `Open`, into events, with the glow lit from the first call
 * until the object is disabled.
 */
#include "shell/flights/RewardOverlayPresent.h"

#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(RewardOverlayPresent);

void RewardOverlayPresent::StartOpening() {
    _startedOpening = true;
    if (_glow) _glow->SetActive(true);
    OnStartOpening.Raise();
}

void RewardOverlayPresent::Open() {
    // The flag is cleared before the event is raised, so a second `Open` without a new start is
    // ignored.
    if (!_startedOpening) return;
    _startedOpening = false;
    OnOpened.Raise();
}

void RewardOverlayPresent::OnDisable() {
    if (_glow) _glow->SetActive(false);
}

void RewardOverlayPresent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator, _glow);
    METHODS(fields, StartOpening, Open);
}

}  // namespace Quorlin::Game
