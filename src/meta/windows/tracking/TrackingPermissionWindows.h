#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class AskIDFANoRewardWindow;
class AskIDFAWindow;
class RewardLibItem;

/// Openers of the two windows; nothing in the game leads to them. Each calls `onClose` once: after the
/// answer, or at once when no window opens.
class TrackingPermissionWindows {
public:
    static Core::Ref<AskIDFAWindow> OpenAskIDFAWindow(Core::Shared<RewardLibItem> accept,
                                                      Core::Shared<RewardLibItem> refuse,
                                                      Core::Callback<void()> onClose, bool useQueue);
    static Core::Ref<AskIDFANoRewardWindow> OpenAskIDFANoRewardWindow(Core::Callback<void()> onClose, bool useQueue);
};

}  // namespace Quorlin::Game
