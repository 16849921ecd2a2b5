/*
 * Both openers give GameWindowManager::OpenOrGoOn the same things: a window name, the result of
 * loading that window, the queue flag, the caller's close callback and a lambda that fills the
 * window. The lambda gets a `done` callback and passes it to the window's Load in place of the
 * caller's own `onClose`. The openers differ in the window class and in the two reward items.
 */
#include "meta/windows/tracking/TrackingPermissionWindows.h"

#include <utility>

#include "library/records/prompts/RewardLibItem.h"
#include "meta/windows/tracking/AskIDFANoRewardWindow.h"
#include "meta/windows/tracking/AskIDFAWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

Core::Ref<AskIDFAWindow> TrackingPermissionWindows::OpenAskIDFAWindow(Core::Shared<RewardLibItem> accept,
                                                                      Core::Shared<RewardLibItem> refuse,
                                                                      Core::Callback<void()> onClose, bool useQueue) {
    return GameWindowManager::OpenOrGoOn(
        "AskIDFAWindow", GameWindowManager::LoadMainUiWindow<AskIDFAWindow>("AskIDFAWindow"), useQueue,
        std::move(onClose), [&accept, &refuse](AskIDFAWindow& window, Core::Callback<void()> done) {
            // The items are captured by reference to the opener's parameters, so this must run
            // before the opener returns, and once, because the moves give them away.
            window.Load(std::move(accept), std::move(refuse), std::move(done));
            return true;
        });
}

Core::Ref<AskIDFANoRewardWindow> TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Core::Callback<void()> onClose,
                                                                                      bool useQueue) {
    return GameWindowManager::OpenOrGoOn(
        "AskIDFANoRewardWindow", GameWindowManager::LoadMainUiWindow<AskIDFANoRewardWindow>("AskIDFANoRewardWindow"),
        useQueue, std::move(onClose), [](AskIDFANoRewardWindow& window, Core::Callback<void()> done) {
            window.Load(std::move(done));
            return true;
        });
}

}  // namespace Quorlin::Game
