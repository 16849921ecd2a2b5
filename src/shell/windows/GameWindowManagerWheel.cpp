// The openers of the wheel-of-fortune windows, made from the wheel event's UI bundle.
#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/WheelOfFortuneFaillWindow.h"
#include "events/timed/ui/wheel/WheelOfFortuneWindow.h"
#include "framework/Debug.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {
namespace {

/// The window of that template from the wheel's UI bundle; none (logged) while the event or its
/// bundle is missing.
template <class T>
Core::Ref<T> LoadWheelWindow(std::string_view name) {
    auto player = Player::Instance();
    auto wheel = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    auto factory = wheel ? wheel->WheelOfFortuneFactory() : Core::Shared<IAssetFactory>();
    auto node = GameWindowManager::LoadWindowAsset(name, factory, {}, true);
    auto window = node ? node->GetComponent<T>() : Core::Ref<T>();
    if (!window) Core::Debug::LogWarning("GameWindowManager: no " + std::string(name) + " to open");
    return window;
}

}  // namespace

Core::Ref<BaseWindow> GameWindowManager::OpenWheelOfFortuneWindow(Core::Callback<void()> onClose, bool useQueue) {
    auto window = LoadWheelWindow<WheelOfFortuneWindow>("WheelOfFortuneWindow");
    if (!window) {
        if (onClose) onClose();
        return {};
    }
    window->Load(std::move(onClose));
    return OpenLoaded(window, useQueue);
}

Core::Ref<BaseWindow> GameWindowManager::OpenWheelOfFortuneFaillWindow(Core::Callback<void(bool)> onClose,
                                                                       bool useQueue) {
    auto window = LoadWheelWindow<WheelOfFortuneFaillWindow>("WheelOfFortuneFaillWindow");
    if (!window) {
        if (onClose) onClose(false);
        return {};
    }
    window->Load(std::move(onClose));
    return OpenLoaded(window, useQueue);
}

}  // namespace Quorlin::Game
