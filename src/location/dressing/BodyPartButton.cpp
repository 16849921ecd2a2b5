#include "location/dressing/BodyPartButton.h"

#include "stage/scene/ComponentRegistry.h"

#include "framework/audio/GameAudioController.h"

namespace Quorlin::Game {

void BodyPartButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    Core::GameAudioController::PlaySound(*this, ClickSound, 1.0f, false, Core::EType::Sound);
}

STAGE_REGISTER(BodyPartButton);

}  // namespace Quorlin::Game
