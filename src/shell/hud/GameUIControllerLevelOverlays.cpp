// The hub's level overlays: the win overlay with its multiplier, the continue offer, the money
// box's level overlay and the boost lock notice.
#include <stdexcept>

#include "level/overlays/BoostLockOverlay.h"
#include "level/overlays/LevelFailOverlay.h"
#include "level/overlays/LevelWinOverlay.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kLevelWinOverlayTemplate = "LevelWinOverlay";
constexpr const char* kLevelFailOverlayTemplate = "LevelFailOverlay";
constexpr const char* kBoostLockOverlayTemplate = "BoostLockOverlay";

template <class T>
Core::Ref<T> Typed(Core::Ref<Overlay> overlay, const char* templateName) {
    auto typed = Core::RefCast<T>(overlay);
    if (!typed)
        throw std::runtime_error(std::string("GameUIController: template ") + templateName + " has no " +
                                 std::string(T::StaticTypeName));
    return typed;
}

}  // namespace

void GameUIController::PrepareLevelWinOverlay() {
    if (_levelWinOverlay) return;
    _levelWinOverlay = Typed<LevelWinOverlay>(CreateOverlay(kLevelWinOverlayTemplate, true), kLevelWinOverlayTemplate);
}

Core::Ref<LevelWinOverlay> GameUIController::ShowLevelWinOverlay(Core::Callback<void(bool)> onDone) {
    PrepareLevelWinOverlay();
    _levelWinOverlay->Load(std::move(onDone));
    ShowOverlay(_levelWinOverlay);
    return _levelWinOverlay;
}

Core::Ref<LevelFailOverlay> GameUIController::ShowLevelFailOverlay(Core::Callback<void(bool)> onDecision) {
    if (!_levelFailOverlay)
        _levelFailOverlay =
            Typed<LevelFailOverlay>(CreateOverlay(kLevelFailOverlayTemplate, true), kLevelFailOverlayTemplate);
    _levelFailOverlay->Load(std::move(onDecision));
    ShowOverlay(_levelFailOverlay);
    return _levelFailOverlay;
}

void GameUIController::ShowMoneyBoxLevelOverlay(Core::Callback<void()> onDone) {
    if (!HudPorts::ShowMoneyBoxLevelOverlay) {
        if (onDone) onDone();
        return;
    }
    HudPorts::ShowMoneyBoxLevelOverlay([onDone] {
        if (onDone) onDone();
    });
}

Core::Ref<BoostLockOverlay> GameUIController::ShowBoostLockOverlay() {
    if (!_boostLockOverlay) {
        _boostLockOverlay =
            Typed<BoostLockOverlay>(CreateOverlay(kBoostLockOverlayTemplate, false), kBoostLockOverlayTemplate);
        _boostLockOverlay->Load();
    }
    ShowOverlay(_boostLockOverlay);
    return _boostLockOverlay;
}

}  // namespace Quorlin::Game
