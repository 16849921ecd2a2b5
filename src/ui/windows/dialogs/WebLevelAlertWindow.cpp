#include "ui/windows/dialogs/WebLevelAlertWindow.h"

#include "stage/scene/ComponentRegistry.h"
#include "ui/windows/WindowsPorts.h"

namespace Quorlin::Game {

STAGE_REGISTER(WebLevelAlertWindow);

void WebLevelAlertWindow::Load(Core::Callback<void()> okClick, std::int32_t retryCount) {
    _okClick = std::move(okClick);
    LoadAlert(retryCount);
}

void WebLevelAlertWindow::OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) {
    if (!ShowAfterClose) Close();
    if (_currentRetryCount > 0) {
        Close();
        return;
    }
    // Out of retries the level is not answered: the alert closes without `okClick`.
    _okClick = {};
    ShowRetries();
}

void WebLevelAlertWindow::OnAlertClosed() {
    if (auto* openers = IWindowOpenersPort::Current()) openers->DisableHudInput();
    if (auto okClick = std::exchange(_okClick, {})) okClick();
}

}  // namespace Quorlin::Game
