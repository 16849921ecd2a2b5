/*
 * Shows the notifications switch and the account block, and passes the player's taps on to the
 * settings, the notification service and the social login. Load copies the locale's texts and the
 * current states into the widgets, then lays out the account block. Bind must have filled the
 * fields before that, since most of them are used without a check. The click handlers keep no
 * state of their own here: they read the current setting and act on it.
 */
#include "meta/windows/settings/AdvancedSettingsWindow.h"

#include "meta/windows/settings/SettingsAccess.h"
#include "monetization/notifications/NotificationService.h"
#include "net/social/SocialLoginHelper.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/IconChangeButton.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game {

STAGE_REGISTER(AdvancedSettingsWindow);

void AdvancedSettingsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _notificationsButton, _signOutButton, _hasConnectionContent, _hasConnectionDescription,
             _withoutConnectionDescription, _background);
    // The label and the grey shader are tested for null before use, unlike the widgets bound
    // above. The four numbers stay 0 if the template leaves them out.
    FIELDS(fields, _notificationsLabel, _signOutGrey, _hasConnectBgHeight, _hasConnectBgYPos, _withoutConnectBgHeight,
           _withoutConnectBgYPos);
}

void AdvancedSettingsWindow::Load() {
    _mainSettingLocale = Locale().mainSettings;
    const auto& texts = _mainSettingLocale;
    SetTitle(texts.advancedTitle);
    SetButtonLabel(_signOutButton, texts.signOutButton);
    if (_notificationsLabel) _notificationsLabel->SetText(texts.notificationsSetting);
    // Without settings the switch keeps the state it already had.
    if (auto settings = SettingsAccess::Settings()) _notificationsButton->SetState(settings->IsNotificationsEnabled());
    _hasConnectionDescription->SetText(texts.hasSignInDescription);
    _withoutConnectionDescription->SetText(texts.withoutSignInDescription);
    if (_signOutGrey) _signOutGrey->SetAmount(SignOutGreyAmount);
    LoadSignInBlock();
}

// There are three cases. Signed in, the account block shows on its own background size. Signed out
// with a login available, the inviting line shows instead. With no login available both are
// hidden, and the background still takes the "without" size.
void AdvancedSettingsWindow::LoadSignInBlock() {
    const bool signedIn = SocialLoginHelper::IsLoggedIn();
    _hasConnectionContent->SetActive(signedIn);
    _withoutConnectionDescription->GetNode().SetActive(SocialLoginHelper::Available() && !signedIn);
    // Only the height and the vertical position differ between the two layouts, so x is read back
    // and kept.
    const float x = _background->AnchoredPosition().x;
    _background->SetAnchoredPosition({x, signedIn ? _hasConnectBgYPos : _withoutConnectBgYPos});
    _background->SetSizeWithCurrentAnchors(1, signedIn ? _hasConnectBgHeight : _withoutConnectBgHeight);
}

void AdvancedSettingsWindow::AttachListeners() {
    // Detaching first keeps one listener per button when this runs twice; otherwise one tap would
    // flip the setting twice and change nothing.
    DetachListeners();
    Window::AttachListeners();
    _notificationsButton->AddClickListener(this, &AdvancedSettingsWindow::OnNotificationsClick);
    _signOutButton->AddClickListener(this, &AdvancedSettingsWindow::OnSignOutClick);
}

void AdvancedSettingsWindow::DetachListeners() {
    Window::DetachListeners();
    if (_notificationsButton) _notificationsButton->RemoveListenersOf(this);
    if (_signOutButton) _signOutButton->RemoveListenersOf(this);
}

void AdvancedSettingsWindow::OnNotificationsClick(Core::Ref<BaseButton>) {
    auto settings = SettingsAccess::Settings();
    if (!settings) return;
    settings->SetIsNotificationsEnabled(!settings->IsNotificationsEnabled());
    // Switched on, nothing is planned here: the service plans its lines when the game next pauses.
    if (settings->IsNotificationsEnabled()) return;
    // Reached only when the switch has just gone from on to off, so lines planned earlier do not
    // outlive the setting.
    if (auto notifications = NotificationService::Instance()) notifications->CancelNotificationsLines();
}

void AdvancedSettingsWindow::OnSignOutClick(Core::Ref<BaseButton>) { SocialLoginHelper::Logout(); }

}  // namespace Quorlin::Game
