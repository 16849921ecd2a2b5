// The overlays of the battle passes and the timed events.
#include "framework/Debug.h"
#include "shell/hud/GameUIController.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

Core::Ref<Overlay> GameUIController::ShowBattlePassInfoOverlay(const Core::Ref<BattlePass>& /*battlePass*/,
                                                               Core::Callback<void()> onDone) {
    // TODO(events): make "BattlePassInfoOverlay" once from the pass's UI bundle, load and show it.
    Core::Debug::LogWarning("BattlePassInfoOverlay is not available");
    if (onDone) onDone();
    return {};
}

Core::Ref<Overlay> GameUIController::ShowAddTicketsBPOverlay(Core::Callback<void()> onDone) {
    // TODO(events): make "AddTicketsBPOverlay" once from the pass's UI bundle, load and show it.
    Core::Debug::LogWarning("AddTicketsBPOverlay is not available");
    if (onDone) onDone();
    return {};
}

Core::Ref<Overlay> GameUIController::ShowMysteryCaseInfoOverlay(Core::Callback<void()> onDone) {
    // TODO(events): make "MysteryCaseInfoOverlay" once from the event's asset factory, load and show it.
    Core::Debug::LogWarning("MysteryCaseInfoOverlay is not available");
    if (onDone) onDone();
    return {};
}

}  // namespace Quorlin::Game
