// The openers of the special-offer windows the game reaches: the money box, the comeback offer and
// the character-skin offers.
#include <exception>

#include "framework/Debug.h"
#include "library/records/BankType.h"
#include "offers/ui/comeback/AfkSpecialOfferWindow.h"
#include "offers/ui/moneybox/MoneyBoxSpecialOfferWindow.h"
#include "offers/ui/npcskin/NpcSkinConversionSpecialOfferWindow.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

/// The window of that class from the offer's own bundle, or none (the offer or its art missing).
template <class T>
Core::Ref<T> LoadOfferWindow(std::string_view name, BankType type) {
    auto node = GameWindowManager::LoadSpecialOfferWindow(name, type);
    return node ? node->GetComponent<T>() : Core::Ref<T>();
}

/// True when the window is already shown or waiting in the queue: filling it again would double its
/// goods and take the close callback of the opener that is waiting for it. This opener opens nothing
/// and goes on at once.
bool AlreadyOpen(const Core::Ref<BaseWindow>& window, std::string_view name, Core::Callback<void()>& onClose) {
    auto manager = WindowManager::Instance();
    if (!window || !manager || !manager->IsKnown(window.Get())) return false;
    Core::Debug::Log("GameWindowManager: " + std::string(name) + " is already open");
    if (onClose) onClose();
    return true;
}

/// Loads the window and opens it; when it cannot load, `onClose` runs at once and none opens.
template <class T>
Core::Ref<BaseWindow> OpenOfferWindow(std::string_view name, BankType type, bool useQueue,
                                      Core::Callback<void()> onClose) {
    auto window = LoadOfferWindow<T>(name, type);
    if (!window) {
        Core::Debug::LogWarning("GameWindowManager: no window " + std::string(name) + " for its offer");
        if (onClose) onClose();
        return {};
    }
    if (AlreadyOpen(window, name, onClose)) return window;
    try {
        window->Load(onClose);
    } catch (const std::exception& error) {
        Core::Debug::LogError(error.what());
        if (onClose) onClose();
        return {};
    }
    if (auto manager = WindowManager::Instance()) manager->Open(window, useQueue);
    return window;
}

}  // namespace

Core::Ref<BaseWindow> GameWindowManager::OpenMoneyBoxWindow(bool useQueue, Core::Callback<void()> onClose) {
    return OpenOfferWindow<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow", BankType::MoneyBox, useQueue,
                                                       std::move(onClose));
}

Core::Ref<BaseWindow> GameWindowManager::OpenAfkSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    return OpenOfferWindow<AfkSpecialOfferWindow>("AfkSpecialOfferWindow", BankType::AFK, useQueue, std::move(onClose));
}

Core::Ref<BaseWindow> GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(int bankType, bool useQueue,
                                                                                 Core::Callback<void()> onClose) {
    auto window = LoadMainUiWindow<NpcSkinConversionSpecialOfferWindow>("NpcSkinConversionSpecialOfferWindow");
    if (!window) {
        if (onClose) onClose();
        return {};
    }
    if (AlreadyOpen(window, "NpcSkinConversionSpecialOfferWindow", onClose)) return window;
    // An offer gone between the caller's check and now has its callback run at once by Load.
    if (!window->Load(static_cast<BankType>(bankType), std::move(onClose))) return {};
    return OpenLoaded(window, useQueue);
}

}  // namespace Quorlin::Game
