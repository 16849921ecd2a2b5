/*
 * Shows a closing message whose single button runs a chain of actions and then closes the window.
 * Load builds the chain from the caller's callback and, when the control record names a group, a
 * transition to that group. The button's label depends on whether such a transition exists.
 */
#include "level/windows/LastLevelWindow.h"

#include "framework/log/TestMachineQuestWidget.h"
#include "framework/platform/webview/WebView.h"
#include "library/core/ControlLibrary.h"
#include "net/social/FacebookSocialService.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LastLevelWindow);

Core::Callback<void()> LastLevelWindow::GetGroupTransition() {
    auto control = ControlLibrary::Instance();
    if (!control || !control->Client()) return {};
    const auto& client = *control->Client();
    if (!client.groupFbId.empty()) {
        // The id is copied into the lambda because the callback runs later, on a click, when the
        // control record may have changed.
        const std::string groupId = client.groupFbId;
        return Core::Callback<void()>::Unowned([groupId] {
            if (auto social = FacebookSocialService::Instance()) social->OpenGroupId(groupId);
        });
    }
    if (!client.groupLink.empty()) {
        const std::string link = client.groupLink;
        return Core::Callback<void()>::Unowned([link] { Core::WebView::OpenUrl(link); });
    }
    return {};
}

void LastLevelWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _groupBtn);
}

void LastLevelWindow::Load(const std::string& title, const std::string& subtitle, const std::string& buttonWithLink,
                           const std::string& buttonWithoutLink, Core::Callback<void()> callback) {
    SetTitle(title);
    if (_subtitle) _subtitle->SetText(subtitle);
    // The chain is rebuilt on every Load. With a caller's callback and a group link it holds two
    // actions; with neither it is empty and the button only closes the window.
    _callback.clear();
    if (callback) _callback.push_back(std::move(callback));
    auto transition = GetGroupTransition();
    if (_groupBtn) _groupBtn->SetText(transition ? buttonWithLink : buttonWithoutLink);
    if (transition) _callback.push_back(std::move(transition));
}

void LastLevelWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    if (_groupBtn) _groupBtn->AddClickListener(this, &LastLevelWindow::OnOkBtnClick);
}

void LastLevelWindow::DetachListeners() {
    Window::DetachListeners();
    if (_groupBtn) _groupBtn->RemoveClickListener(this, &LastLevelWindow::OnOkBtnClick);
}

void LastLevelWindow::OnOkBtnClick(Core::Ref<BaseButton> /*button*/) {
    // The chain is moved out before it runs, so an action that calls Load again does not change
    // the list being walked, and a second click repeats nothing.
    auto chain = std::move(_callback);
    _callback.clear();
    for (auto& action : chain)
        if (action) action();
    Close();
}

void LastLevelWindow::OnCompleteShowing() {
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->CompletedTM();
}

}  // namespace Quorlin::Game
