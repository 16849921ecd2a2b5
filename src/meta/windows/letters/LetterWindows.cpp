#include "meta/windows/letters/LetterWindows.h"

#include <string_view>

#include "library/records/RewardLibItem.h"
#include "meta/windows/letters/BaseRewardWindow.h"
#include "meta/windows/letters/ToSupportWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {
namespace {

template <class T>
Core::Ref<T> Opened(Core::Ref<T> window, bool useQueue) {
    if (window)
        if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

std::string_view LetterTemplate(const std::string& type) {
    if (type == RewardLibItem::ConstWindowType::EMAIL) return "RewardEmailWindow";
    if (type == RewardLibItem::ConstWindowType::LETTER_WITH_BOX) return "RewardLetterWithBoxWindow";
    if (type == RewardLibItem::ConstWindowType::GROUP) return "RewardGroupWindow";
    return {};
}

}  // namespace

Core::Ref<BaseRewardWindow> LetterWindows::OpenRewardLetter(const Core::Shared<RewardLibItem>& record,
                                                            Core::Callback<void()> onClose, bool useQueue) {
    if (!record) return {};
    const auto name = LetterTemplate(record->type);
    if (name.empty()) return {};
    auto window = GameWindowManager::LoadMainUiWindow<BaseRewardWindow>(name);
    if (!window) return {};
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
