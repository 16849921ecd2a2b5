/*
 * Resets the mystery case event and its tutorial on the player's event controller. The two are
 * separate calls, so both are needed for a full reset; without the controller neither runs.
 */
#include "devtools/hacks/widgets/events/ResetMysteryCaseEventWidget.h"

#include "events/timed/MysteryCaseEventController.h"
#include "player/Player.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ResetMysteryCaseEventWidget);

void ResetMysteryCaseEventWidget::Perform() {
    auto player = Player::Instance();
    auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
    if (!event) return;
    event->DebugResetEvent();
    event->DebugResetTutorial();
}

}  // namespace Quorlin::Game::HUDDebug
