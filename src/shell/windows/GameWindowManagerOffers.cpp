// The openers of the special-offer windows the game reaches (the money box, the comeback offer and
// the character-skin offers), and the one way the offer and tracking openers open their windows.
#include <exception>
#include <memory>
#include <utility>

#include "framework/Debug.h"
#include "library/records/shop/BankType.h"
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

/// The callback run by whichever of the window and its opener calls it first, once.
Core::Callback<void()> Once(Core::Callback<void()> callback) {
    auto kept = std::make_shared<Core::Callback<void()>>(std::move(callback));
    return Core::Callback<void()>::Unowned([kept] {
        if (auto run = std::exchange(*kept, {})) run();
    });
}

/// True when the window is already shown or waiting in the queue: filling it again would double its
/// goods and take the close callback of the opener that is waiting for it. This opener opens nothing
/// and goes on at once.
bool AlreadyOpen(const Core::Ref<BaseWindow>& window, std::string_view name, const Core::Callback<void()>& onClose) {
    auto manager = WindowManager::Instance();
    if (!window || !manager || !manager->IsKnown(window.Get())) return false;
    Core::Debug::Log("GameWindowManager: " + std::string(name) + " is already open");
    onClose();
    return true;
}

}  // namespace

Core::Ref<BaseWindow> GameWindowManager::OpenOrGoOnBase(std::string_view name, Core::Ref<BaseWindow> window,
                                                        bool useQueue, Core::Callback<void()> onClose,
                                                        const std::function<bool(Core::Callback<void()>)>& load) {
    auto once = Once(std::move(onClose));
    if (!window) {
        Core::Debug::LogWarning("GameWindowManager: no window " + std::string(name) + " to open");
        once();
        return {};
    }
    if (AlreadyOpen(window, name, once)) return window;
    bool loaded = false;
    try {
        loaded = load(once);
    } catch (const std::exception& error) {
        Core::Debug::LogError("GameWindowManager: " + std::string(name) + ": " + error.what());
    }
    if (!loaded) {
        Core::Debug::LogWarning("GameWindowManager: " + std::string(name) + " has nothing to show");
        once();
        return {};
    }
    return OpenLoaded(window, useQueue);
}

Core::Ref<BaseWindow> GameWindowManager::OpenMoneyBoxWindow(bool useQueue, Core::Callback<void()> onClose) {
    return OpenOrGoOn("MoneyBoxSpecialOfferWindow",
                      LoadOfferWindow<MoneyBoxSpecialOfferWindow>("MoneyBoxSpecialOfferWindow", BankType::MoneyBox),
                      useQueue, std::move(onClose),
                      [](MoneyBoxSpecialOfferWindow& window, Core::Callback<void()> done) {
                          window.Load(std::move(done));
                          return true;
                      });
}

Core::Ref<BaseWindow> GameWindowManager::OpenAfkSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    return OpenOrGoOn("AfkSpecialOfferWindow",
                      LoadOfferWindow<AfkSpecialOfferWindow>("AfkSpecialOfferWindow", BankType::AFK), useQueue,
                      std::move(onClose), [](AfkSpecialOfferWindow& window, Core::Callback<void()> done) {
                          window.Load(std::move(done));
                          return true;
                      });
}

Core::Ref<BaseWindow> GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(int bankType, bool useQueue,
                                                                                 Core::Callback<void()> onClose) {
    // An offer gone between the caller's check and now has its callback run at once by Load.
    const auto type = static_cast<BankType>(bankType);
    return OpenOrGoOn("NpcSkinConversionSpecialOfferWindow",
                      LoadMainUiWindow<NpcSkinConversionSpecialOfferWindow>("NpcSkinConversionSpecialOfferWindow"),
                      useQueue, std::move(onClose),
                      [type](NpcSkinConversionSpecialOfferWindow& window, Core::Callback<void()> done) {
                          return window.Load(type, std::move(done));
                      });
}

}  // namespace Quorlin::Game
