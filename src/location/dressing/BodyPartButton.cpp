#include "location/dressing/BodyPartButton.h"

#include "stage/scene/ComponentRegistry.h"

#include "framework/audio/GameAudioController.h"

namespace Quorlin::Game {

void BodyPartButton::PerformOnClick() {
    // Past the icon button's own click: this sound plays in place of the kit's default one.
    BaseButton::PerformOnClick();  // NOLINT(bugprone-parent-virtual-call)
    Core::GameAudioController::PlaySound(*this, ClickSound, 1.0f, false, Core::EType::Sound);
}

STAGE_REGISTER(BodyPartButton);

}  // namespace Quorlin::Game
