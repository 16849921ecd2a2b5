// The overlays of the battle passes and the timed events.
#include <stdexcept>
#include <utility>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/overlays/AddTicketsBPOverlay.h"
#include "events/battlepass/ui/overlays/BattlePassInfoOverlay.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseInfoOverlay.h"
#include "framework/Debug.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

namespace {
constexpr const char* kBattlePassInfoOverlayTemplate = "BattlePassInfoOverlay";
constexpr const char* kAddTicketsBPOverlayTemplate = "AddTicketsBPOverlay";
constexpr const char* kMysteryCaseInfoOverlayTemplate = "MysteryCaseInfoOverlay";
}  // namespace

// Makes the overlay on first use and keeps it; battlePass is read only for that first creation, as
// the source of the UI bundle.
Core::Ref<Overlay> GameUIController::ShowBattlePassInfoOverlay(const Core::Ref<BattlePass>& battlePass,
                                                               Core::Callback<void()> onDone) {
    if (!_battlePassInfoOverlay) {
        auto factory = battlePass ? battlePass->UiBundleFactory() : Core::Shared<IAssetFactory>();
        if (!factory) {
            Core::Debug::LogWarning("BattlePassInfoOverlay: the pass's UI bundle is not loaded");
            // A caller may be waiting for onDone, so it is run even though nothing was shown. The
            // field stays empty, and the next call tries the bundle again.
            if (onDone) onDone();
            return {};
        }
        _battlePassInfoOverlay =
            Core::RefCast<BattlePassInfoOverlay>(CreateOverlay(kBattlePassInfoOverlayTemplate, true, factory));
        // The cast gives an empty reference when the template holds some other overlay class. This
        // path throws without running onDone, so callers must be ready for an exception.
        if (!_battlePassInfoOverlay)
            throw std::runtime_error("GameUIController: template BattlePassInfoOverlay has no such overlay");
    }
    // The overlay is reused, so each show has to load it with the callback of the current caller
    // first.
    _battlePassInfoOverlay->Load(std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(_battlePassInfoOverlay));
    return Core::Ref<Overlay>(_battlePassInfoOverlay);
}

Core::Ref<Overlay> GameUIController::ShowAddTicketsBPOverlay(Core::Callback<void()> onDone) {
    if (!_addTicketsBPOverlay) {
        auto player = Player::Instance();
        auto shortPass = player ? player->ShortBattlePass() : Core::Ref<BattlePass>();
        // The short pass's bundle is preferred while that pass is ready to show. The regular pass
        // is the fallback and is not asked whether it is ready; only its bundle matters here.
        auto pass = shortPass && shortPass->IsReadyToShow()
                        ? shortPass
                        : (player ? player->RegularBattlePass() : Core::Ref<BattlePass>());
        auto factory = pass ? pass->UiBundleFactory() : Core::Shared<IAssetFactory>();
        if (!factory) {
            Core::Debug::LogWarning("AddTicketsBPOverlay: no pass has its UI bundle");
            if (onDone) onDone();
            return {};
        }
        // The flight is a step of the start-popup chain: a bundle without it must not stop the chain.
        try {
            // If creation throws, the assignment never happens and the field stays empty, so a
            // later call starts over.
            _addTicketsBPOverlay =
                Core::RefCast<AddTicketsBPOverlay>(CreateOverlay(kAddTicketsBPOverlayTemplate, true, factory));
        } catch (const std::exception& error) {
            Core::Debug::LogWarning(std::string("AddTicketsBPOverlay: ") + error.what());
        }
        // Catches both failures, the exception logged above and a template of the wrong class,
        // which the cast turns into an empty reference without any log line.
        if (!_addTicketsBPOverlay) {
            if (onDone) onDone();
            return {};
        }
    }
    _addTicketsBPOverlay->Load(std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(_addTicketsBPOverlay));
    return Core::Ref<Overlay>(_addTicketsBPOverlay);
}

Core::Ref<Overlay> GameUIController::ShowMysteryCaseInfoOverlay(Core::Callback<void()> onDone) {
    if (!_mysteryCaseInfoOverlay) {
        auto player = Player::Instance();
        auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
        auto factory = event ? event->MysteryCaseFactory() : Core::Shared<IAssetFactory>();
        // An absent player, event or bundle skips creation, and a wrong template class leaves the
        // field empty, so all of them end in the same warning and onDone below. An exception from
        // CreateOverlay is not caught here and reaches the caller.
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
