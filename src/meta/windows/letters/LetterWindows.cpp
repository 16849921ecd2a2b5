/*
 * Opens the letter windows by one pattern: load the window from its template, fill it through its
 * Load, then give it to the window manager. Each function returns the window, or an empty
 * reference when it could not be loaded; the callback passed in is not run in that case, so a
 * caller that waits for it has to check the result.
 */
#include "meta/windows/letters/LetterWindows.h"

#include "library/records/prompts/RewardLibItem.h"
#include "meta/windows/letters/BaseRewardWindow.h"
#include "meta/windows/letters/ToSupportWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {
namespace {

// Keeps the concrete type for the caller, while the manager receives the window as a BaseWindow.
// Without a manager the window comes back filled but not opened.
template <class T>
Core::Ref<T> Opened(Core::Ref<T> window, bool useQueue) {
    if (window)
        if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

/// The letter of a record's type, from the template named like its class.
Core::Ref<BaseRewardWindow> LoadLetter(const std::string& type) {
    if (type == RewardLibItem::ConstWindowType::EMAIL)
        return GameWindowManager::LoadMainUiWindow<RewardEmailWindow>("RewardEmailWindow");
    if (type == RewardLibItem::ConstWindowType::LETTER_WITH_BOX)
        return GameWindowManager::LoadMainUiWindow<RewardLetterWithBoxWindow>("RewardLetterWithBoxWindow");
    if (type == RewardLibItem::ConstWindowType::GROUP)
        return GameWindowManager::LoadMainUiWindow<RewardGroupWindow>("RewardGroupWindow");
    // An unknown type yields an empty reference, which OpenRewardLetter passes on.
    return {};
}

}  // namespace

Core::Ref<BaseRewardWindow> LetterWindows::OpenRewardLetter(const Core::Shared<RewardLibItem>& record,
                                                            Core::Callback<void()> onClose, bool useQueue) {
    if (!record) return {};
    auto window = LoadLetter(record->type);
    if (!window) return {};
    // Load is virtual, so the letter's own version runs through the base reference. It comes
    // before opening, so that the texts and flags are set when the manager takes the window.
    window->Load(record, std::move(onClose));
    return Opened(window, useQueue);
}

Core::Ref<ToSupportWindow> LetterWindows::OpenToSupportWindow(Core::Callback<void()> onDone, bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<ToSupportWindow>("ToSupportWindow");
    if (!window) return {};
    window->Load(std::move(onDone));
    return Opened(window, useQueue);
}

Core::Ref<RoomCompleteWindow> LetterWindows::OpenRoomCompleteWindow(bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<RoomCompleteWindow>("RoomCompleteWindow");
    if (!window) return {};
    window->Load();
    return Opened(window, useQueue);
}

Core::Ref<ReferalWindow> LetterWindows::OpenReferalWindow(bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<ReferalWindow>("ReferalWindow");
    if (!window) return {};
    window->Load();
    return Opened(window, useQueue);
}

}  // namespace Quorlin::Game
