/*
 * Shows a button for each enabled sign-in service and hands the caller's callback to the login of
 * the chosen one. A filled _onDone means that the caller has no answer yet. StartLogin empties it
 * before closing, so Close, which answers None through whatever callback is left, stays silent
 * after a choice.
 */
#include "meta/windows/signin/SocialLoginWindow.h"

#include <algorithm>

#include "net/social/SocialLoginHelper.h"
#include "net/social/SocialService.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SocialLoginWindow);

void SocialLoginWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _appleButton, _facebookButton, _description);
}

void SocialLoginWindow::Load(Core::Callback<void(ESocialService)> onDone) {
    _onDone = std::move(onDone);
    _signInLocale = Locale().signIn;
    SetTitle(_signInLocale.title);
    _description->SetText(_signInLocale.description);
    _loginButtons = {{ESocialService::Apple, _appleButton}, {ESocialService::Facebook, _facebookButton}};
    SetButtonLabel(_appleButton, _signInLocale.appleBtn);
    SetButtonLabel(_facebookButton, _signInLocale.fbBtn);
    const auto& enabled = SocialLoginHelper::AvailablePlatforms();
    // A button is active only if its service is in the list: with Apple alone enabled, the
    // Facebook button is hidden, and an empty list hides both.
    for (const auto& [service, button] : _loginButtons)
        button->GetNode().SetActive(std::find(enabled.begin(), enabled.end(), service) != enabled.end());
}

void SocialLoginWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _appleButton->AddClickListener(this, &SocialLoginWindow::OnAppleClick);
    _facebookButton->AddClickListener(this, &SocialLoginWindow::OnFacebookClick);
}

void SocialLoginWindow::DetachListeners() {
    Window::DetachListeners();
    if (_appleButton) _appleButton->RemoveListenersOf(this);
    if (_facebookButton) _facebookButton->RemoveListenersOf(this);
}

void SocialLoginWindow::OnAppleClick(Core::Ref<BaseButton>) { StartLogin(ESocialService::Apple); }

void SocialLoginWindow::OnFacebookClick(Core::Ref<BaseButton>) { StartLogin(ESocialService::Facebook); }

void SocialLoginWindow::StartLogin(ESocialService service) {
    // The service answers through the callback itself; this window no longer does.
    auto onDone = std::exchange(_onDone, {});
    // With no instance for the service, None is answered right here: the callback has already left
    // _onDone, so Close could no longer give that answer.
    if (auto instance = SocialLoginHelper::GetInstance(service))
        instance->Login(std::move(onDone));
    else if (onDone)
        onDone(ESocialService::None);
    Close();
}

void SocialLoginWindow::Close() {
    // Answers before the base closing, and empties the field first, so closing again gives no
    // second answer.
    if (auto onDone = std::exchange(_onDone, {})) onDone(ESocialService::None);
    Window::Close();
}

}  // namespace Quorlin::Game
