// The overlays of the battle passes and the timed events.
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseInfoOverlay.h"
#include "framework/Debug.h"
#include "net/assets/IAssetFactory.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kMysteryCaseInfoOverlayTemplate = "MysteryCaseInfoOverlay";

}  // namespace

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
    if (!_mysteryCaseInfoOverlay) {
        auto player = Player::Instance();
        auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
        auto factory = event ? event->MysteryCaseFactory() : Core::Shared<IAssetFactory>();
        if (factory)
            _mysteryCaseInfoOverlay =
                Core::RefCast<MysteryCaseInfoOverlay>(CreateOverlay(kMysteryCaseInfoOverlayTemplate, true, factory));
        if (!_mysteryCaseInfoOverlay) {
            Core::Debug::LogWarning("GameUIController: no MysteryCaseInfoOverlay in the mystery case's bundle");
            if (onDone) onDone();
            return {};
        }
    }
    _mysteryCaseInfoOverlay->Load(std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(_mysteryCaseInfoOverlay));
    return _mysteryCaseInfoOverlay;
}

}  // namespace Quorlin::Game
