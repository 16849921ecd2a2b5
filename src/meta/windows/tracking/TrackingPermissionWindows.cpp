#include "meta/windows/tracking/TrackingPermissionWindows.h"

#include <utility>

#include "library/records/RewardLibItem.h"
#include "meta/windows/tracking/AskIDFANoRewardWindow.h"
#include "meta/windows/tracking/AskIDFAWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

Core::Ref<AskIDFAWindow> TrackingPermissionWindows::OpenAskIDFAWindow(Core::Shared<RewardLibItem> accept,
                                                                      Core::Shared<RewardLibItem> refuse,
                                                                      Core::Callback<void()> onClose, bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<AskIDFAWindow>("AskIDFAWindow");
    if (!window) return {};
    window->Load(std::move(accept), std::move(refuse), std::move(onClose));
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

Core::Ref<AskIDFANoRewardWindow> TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Core::Callback<void()> onClose,
                                                                                      bool useQueue) {
    auto window = GameWindowManager::LoadMainUiWindow<AskIDFANoRewardWindow>("AskIDFANoRewardWindow");
    if (!window) return {};
    window->Load(std::move(onClose));
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

}  // namespace Quorlin::Game
