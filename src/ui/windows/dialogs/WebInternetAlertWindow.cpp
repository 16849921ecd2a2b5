/*
 * Runs the browser alert on top of the shared retry logic: Load turns off the other ways of
 * closing and starts the count, and the callback runs after the close.
 */
#include "ui/windows/dialogs/WebInternetAlertWindow.h"

#include "framework/online/InternetChecker.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(WebInternetAlertWindow);

void WebInternetAlertWindow::Load(Core::Callback<void()> callback) {
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    _callback = std::move(callback);
    LoadAlert(_retryLimit);
}

void WebInternetAlertWindow::OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) {
    if (!ShowAfterClose) Close();
    if (_currentRetryCount > 0) {
        // With ShowAfterClose set, an offline press lowers the count from 3 to 2.
        if (Core::InternetChecker::IsConnectionAvailable())
            Close();
        else
            --_currentRetryCount;
    }
    ShowRetries();
}

void WebInternetAlertWindow::OnAlertClosed() {
    if (auto callback = std::exchange(_callback, {})) callback();
}

}  // namespace Quorlin::Game
