// The openers of the wheel-of-fortune windows.
#include "framework/Debug.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

Core::Ref<BaseWindow> GameWindowManager::OpenWheelOfFortuneWindow(Core::Callback<void()> onClose, bool /*useQueue*/) {
    // TODO(events): "WheelOfFortuneWindow" from the wheel event's asset factory, Load, open.
    Core::Debug::LogWarning("WheelOfFortuneWindow is not available");
    if (onClose) onClose();
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenWheelOfFortuneFaillWindow(Core::Callback<void(bool)> onClose,
                                                                       bool /*useQueue*/) {
    // TODO(events): "WheelOfFortuneFaillWindow" from the wheel event's asset factory, Load, open.
    Core::Debug::LogWarning("WheelOfFortuneFaillWindow is not available");
    if (onClose) onClose(false);
    return {};
}

}  // namespace Quorlin::Game
