// The model's ports that the HUD hub answers.
#include "app/PortsHud.h"

#include "monetization/purchasing/PurchasingPorts.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

namespace {

/// The hub's loading overlay; with no hub (between loading runs) there is nothing to cover.
class PurchaseLoadingOverlayPort : public Core::Object, public IPurchaseLoadingOverlayPort {
public:
    void ShowSmthLoadingOverlay() override {
        if (auto hub = GameUIController::Instance()) hub->ShowSmthLoadingOverlay();
    }
    void HideSmthLoadingOverlay(Core::Callback<void()> onHidden) override {
        auto hub = GameUIController::Instance();
        if (!hub) {
            onHidden();
            return;
        }
        hub->HideSmthLoadingOverlay(
            Core::Callback<void(Core::Ref<Overlay>)>(this, [onHidden](Core::Ref<Overlay>) { onHidden(); }));
    }
};

}  // namespace

void WireHudPorts() { PurchasingPorts::LoadingOverlay = Core::MakeShared<PurchaseLoadingOverlayPort>(); }

void ResetHudPorts() { PurchasingPorts::LoadingOverlay.Reset(); }

}  // namespace Quorlin::Game
