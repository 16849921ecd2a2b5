#pragma once

#include <cstdint>

#include "ui/windows/dialogs/RetryAlertWindow.h"

namespace Quorlin::Game {

/// The browser build's no-connection alert: it cannot be closed but by its button, which lets
/// the player retry a few times while offline; its callback runs when it has closed.
/// `ShowAfterClose` keeps it open on a press (the session-error use).
class WebInternetAlertWindow : public RetryAlertWindow {
    STAGE_COMPONENT(WebInternetAlertWindow)

public:
    void Load(Core::Callback<void()> callback);
    int RetriesLeft() const { return _currentRetryCount; }

protected:
    void OnClick_OkBtn(Core::Ref<BaseButton> button) override;
    void OnAlertClosed() override;

private:
    static constexpr std::int32_t _retryLimit = 3;

    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
