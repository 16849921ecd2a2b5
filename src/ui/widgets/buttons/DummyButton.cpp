/*
 * Runs the base click handling first and then plays the click sound, adding no state.
 */
#include "ui/widgets/buttons/DummyButton.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(DummyButton);

void DummyButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

}  // namespace Quorlin::Game
