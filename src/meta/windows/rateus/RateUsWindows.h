#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "shell/windows/RateUsWindowsPort.h"

namespace Quorlin::Game {

class BaseRateUsWindow;
class RateUsRewardWindow;
class RateUsWindowInGameReview;
class RateUsWindowTHX;

/// The rate-us windows by the record's window type: "stars" "RateUsWindow_1", "thumbsUp"
/// "RateUsWindow_2", "starsAndDrops" "RateUsWindow_3", "starless" "RateUsWindow_4" and
/// "giftBefore" "RateUsWindow_5", each loaded with the done callback and queued.
class RateUsWindows : public Core::Object, public IRateUsWindowsPort {
public:
    /// The template of a window type; empty for a type without a window.
    static std::string_view TemplateOf(std::string_view kind);
    /// Loads and queues the window of that type; none for a type without one.
    static Core::Ref<BaseRateUsWindow> Open(std::string_view kind, Core::Callback<void()> onDone);

    bool OpenRateUsWindow(std::string_view kind, Core::Callback<void()> onDone) override;

    // The family's windows that nothing in the game opens; their openers run no continuation.
    static Core::Ref<RateUsRewardWindow> OpenRewardWindow(bool useQueue);
    static Core::Ref<RateUsWindowInGameReview> OpenInGameReviewWindow(bool useQueue);
    static Core::Ref<RateUsWindowTHX> OpenThanksWindow(bool useQueue);
};

}  // namespace Quorlin::Game
