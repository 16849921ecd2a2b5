// The model's ports that the HUD hub answers.
#include "app/PortsHud.h"

#include "meta/windows/rateus/RateUsWindows.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "player/PlayerPorts.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "tutorial/MetaTutorialOverlay.h"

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

/// The overlays the quest and price rules open: the game cycle and the range and chapter rewards.
class HudOverlayPort : public Core::Object, public IHudOverlayPort {
public:
    void ShowMetaTutorialOverlay(bool fromQuest, const std::string& sourceTag) override {
        if (auto hub = GameUIController::Instance()) hub->ShowMetaTutorialOverlay(fromQuest, sourceTag);
    }
    void ShowQuestRewardOverlay(const Drops& drops, Core::Callback<void()> onDone, std::int32_t dropManagement,
                                const std::string& chapterTitle) override {
        auto hub = GameUIController::Instance();
        if (!hub) {
            if (onDone) onDone();
            return;
        }
        hub->ShowQuestRewardOverlay(drops, std::move(onDone), static_cast<DropManagement>(dropManagement),
                                    chapterTitle);
    }
};

}  // namespace

void WireHudPorts() {
    PurchasingPorts::LoadingOverlay = Core::MakeShared<PurchaseLoadingOverlayPort>();
    PlayerPorts::HudOverlays = Core::MakeShared<HudOverlayPort>();
    // The rate-us step of the start-popup chain opens its windows here.
    GameWindowManager::RateUsWindows = Core::MakeShared<RateUsWindows>();
}

void ResetHudPorts() {
    PurchasingPorts::LoadingOverlay.Reset();
    PlayerPorts::HudOverlays.Reset();
    GameWindowManager::RateUsWindows.Reset();
}

}  // namespace Quorlin::Game
