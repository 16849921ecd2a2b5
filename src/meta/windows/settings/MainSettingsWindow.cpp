/*
 * Runs the main settings screen: the sound and music switches, the sign-in, the player's name and
 * the ways into the other settings windows. Load copies the locale, fills the labels and decides
 * which buttons this platform and configuration show. A tap either changes a setting at once,
 * starts a login or opens another window. For some of those windows this one plays its hide
 * animation while they are up and its show animation when they start to close, following their
 * events and staying open itself.
 */
#include "meta/windows/settings/MainSettingsWindow.h"

#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/loading/GameLibraryController.h"
#include "meta/windows/settings/AdvancedSettingsWindow.h"
#include "meta/windows/settings/AvatarNicknameWindow.h"
#include "meta/windows/settings/DeleteAccountWindow.h"
#include "meta/windows/settings/LanguageSettingsWindow.h"
#include "meta/windows/settings/PrivacyPolicyWindow.h"
#include "meta/windows/settings/SettingsAccess.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "monetization/mail/GameFeedback.h"
#include "net/social/SocialLoginHelper.h"
#include "player/SyncManager.h"
#include "player/save/AvatarData.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/IconChangeButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MainSettingsWindow);

namespace {

// Switches the whole node of the widget on or off, and accepts an unbound widget, as optional ones
// like the logo may be.
template <class T>
void SetShown(const Core::Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

bool RunsOnApplePlayer() {
    using Platform = Core::OperatingSystem::RuntimePlatform;
    const auto platform = Core::OperatingSystem::Platform();
    return platform == Platform::IPhonePlayer || platform == Platform::OSXPlayer;
}

}  // namespace

void MainSettingsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _signInButton, _languageButton, _helpButton, _privacyButton, _advancedButton, _avatarEditButton,
             _deleteAccountButton, _personalDataButton, _soundButton, _musicButton, _buildVersionLabel, _userIdLabel,
             _libraryVersionLabel, _userNameLabel, _animator);
    FIELDS(fields, _facebookLogo, _avatarEditLabel, _soundLabel, _musicLabel);
}

void MainSettingsWindow::Load() {
    // The copy is kept in the window because SetName needs the default name later, after Load has
    // returned.
    _mainSettingLocale = Locale().mainSettings;
    const auto& texts = _mainSettingLocale;
    SetTitle(texts.title);

    LoadSignInSettings();
    SetButtonLabel(_signInButton, texts.signInButton);
    SetShown(_facebookLogo, SocialLoginHelper::FacebookOnly());

    SetButtonLabel(_languageButton, texts.languageButton);
    SetButtonLabel(_helpButton, texts.helpButton);
    SetButtonLabel(_privacyButton, Locale().privacyPolicy.privacyButtonLabel);
    SetButtonLabel(_advancedButton, texts.advancedButton);
    SetButtonLabel(_deleteAccountButton, texts.deleteAccountButton);
    SetText(_avatarEditLabel, texts.editAvatarButton);
    SetButtonLabel(_personalDataButton, texts.personalDataButton);
    SetText(_soundLabel, texts.soundSetting);
    SetText(_musicLabel, texts.musicSetting);

    const auto control = SettingsAccess::Control();
    // A missing control record hides the button, the same as a record that has it disabled.
    SetShown(_privacyButton, control && control->privacyButtonEnabled);
    // Shown on the iPhone and macOS players only.
    SetShown(_deleteAccountButton, RunsOnApplePlayer());
    // AttachListeners tests the same condition, so the two must change together.
    SetShown(_advancedButton, !Core::OperatingSystem::IsWebPlayer());
    SetShown(_personalDataButton, ConsentInformation::IsConsentFormAvailable());

    const auto settings = SettingsAccess::Settings();
    SetText(_buildVersionLabel, texts.version + " " + Core::OperatingSystem::GameVersion());
    SetText(_userIdLabel, texts.userID + " " + std::to_string(settings ? settings->Id() : 0u));
    SetText(_libraryVersionLabel, GameLibraryController::GetCurrentVersionForShow());
    // Without settings the id above reads 0 and both switches keep the state they had.
    if (settings) {
        _soundButton->SetState(settings->IsSoundsEnabled());
        _musicButton->SetState(settings->IsMusicEnabled());
    }
    SetName();
}

// The button shows only if a login is available and the player is signed out. It is kept apart
// from Load because the result of a login attempt has to refresh it too.
void MainSettingsWindow::LoadSignInSettings() {
    SetShown(_signInButton, SocialLoginHelper::Available() && !SocialLoginHelper::IsLoggedIn());
}

// An empty nickname, like missing save or avatar data, gives the locale's default name. It runs in
// Load and again after the nickname editor starts to close.
void MainSettingsWindow::SetName() {
    const auto data = SettingsAccess::Data();
    const std::string nickname = data && data->avatarData ? data->avatarData->nickname : std::string();
    SetText(_userNameLabel, nickname.empty() ? _mainSettingLocale.defaultName : nickname);
}

void MainSettingsWindow::AttachListeners() {
    // The two switches flip the stored value, so a listener attached twice would undo its own
    // change on every tap.
    DetachListeners();
    Window::AttachListeners();
    _soundButton->AddClickListener(this, &MainSettingsWindow::OnSoundClick);
    _musicButton->AddClickListener(this, &MainSettingsWindow::OnMusicClick);
    _signInButton->AddClickListener(this, &MainSettingsWindow::OnSignInClick);
    _languageButton->AddClickListener(this, &MainSettingsWindow::OnLanguageClick);
    _helpButton->AddClickListener(this, &MainSettingsWindow::OnHelpClick);
    _privacyButton->AddClickListener(this, &MainSettingsWindow::OnPrivacyClick);
    if (!Core::OperatingSystem::IsWebPlayer())
        _advancedButton->AddClickListener(this, &MainSettingsWindow::OnAdvancedClick);
    _avatarEditButton->AddClickListener(this, &MainSettingsWindow::OnAvatarEditClick);
    _deleteAccountButton->AddClickListener(this, &MainSettingsWindow::OnDeleteAccountClick);
    _personalDataButton->AddClickListener(this, &MainSettingsWindow::OnPersonalDataClick);
}

void MainSettingsWindow::DetachListeners() {
    Window::DetachListeners();
    // The switches have a type of their own and are converted to the base button so that one loop
    // serves all ten. A button added to AttachListeners belongs in this list too, or its listeners
    // pile up with each attach. The advanced button is listed on every platform, though it is not
    // attached on the web.
    for (const auto& button :
         {Core::Ref<BaseButton>(_soundButton), Core::Ref<BaseButton>(_musicButton), _signInButton, _languageButton,
          _helpButton, _privacyButton, _advancedButton, _avatarEditButton, _deleteAccountButton, _personalDataButton})
        if (button) button->RemoveListenersOf(this);
}

// ---- the switches ----

void MainSettingsWindow::OnSoundClick(Core::Ref<BaseButton>) {
    // Only the setting changes here; this window sets the button's state from it in Load.
    if (auto settings = SettingsAccess::Settings()) settings->SetIsSoundsEnabled(!settings->IsSoundsEnabled());
}

void MainSettingsWindow::OnMusicClick(Core::Ref<BaseButton>) {
    if (auto settings = SettingsAccess::Settings()) settings->SetIsMusicEnabled(!settings->IsMusicEnabled());
}

// ---- sign-in ----

void MainSettingsWindow::OnSignInClick(Core::Ref<BaseButton>) {
    // Syncing stops before the login starts. A failed login starts it again in OnSignInResult, so
    // the two calls must stay paired.
    if (auto sync = SyncManager::Instance()) sync->Dispose();
    SocialLoginHelper::Login(Core::Callback<void(bool)>(this, &MainSettingsWindow::OnSignInResult));
}

// The login answers through this callback, possibly after the player has moved on. Failure brings
// syncing back and closes the window.
void MainSettingsWindow::OnSignInResult(bool signedIn) {
    LoadSignInSettings();
    // Signed in, the game restarts into the account by itself.
    if (signedIn) return;
    if (auto sync = SyncManager::Instance()) sync->Activate();
    // The window may already be closing or closed when the answer comes, so it is closed only from
    // the open state.
    if (State() == WindowState::Open) Close();
}

// ---- the other ways out ----

void MainSettingsWindow::OnLanguageClick(Core::Ref<BaseButton>) {
    // Offline the opener shows the internet alert instead.
    if (auto window = GameWindowManager::OpenLanguageSettingsWindow(false)) StepBackFor(window);
}

void MainSettingsWindow::OnHelpClick(Core::Ref<BaseButton>) {
    // The same mail as the account deletion opens, but with the support prefix.
    GameFeedback::OpenWithPrefix(
        [](const LocaleLibData::WindowsLocale& texts) -> const std::string& { return texts.rate.support.mailPrefix; });
}

void MainSettingsWindow::OnPrivacyClick(Core::Ref<BaseButton>) { PrivacyPolicyWindow::OpenPrivacyPolicyPage(); }

void MainSettingsWindow::OnAdvancedClick(Core::Ref<BaseButton>) {
    // An empty result means no window was opened, so there is nothing to step back for.
    // StepBackFor subscribes only after the opener returns and therefore counts on OnOpening
    // coming later than that.
    if (auto window = GameWindowManager::OpenAdvancedSettingsWindow(false)) StepBackFor(window);
}

void MainSettingsWindow::OnAvatarEditClick(Core::Ref<BaseButton>) {
    // No callback is passed: the new name is picked up in OnOtherWindowStartClose.
    if (auto window = GameWindowManager::OpenAvatarNicknameWindow({}, false)) StepBackFor(window);
}

// StepBackFor is not called here, so this window stays visible behind the request.
void MainSettingsWindow::OnDeleteAccountClick(Core::Ref<BaseButton>) {
    GameWindowManager::OpenDeleteAccountWindow(false);
}

void MainSettingsWindow::OnPersonalDataClick(Core::Ref<BaseButton>) { ConsentInformation::ShowConsentForm(); }

// ---- stepping back for a sub-window ----

void MainSettingsWindow::StepBackFor(Core::Ref<BaseWindow> window) {
    // The opener may hand back a window that still has this subscription, for example one that
    // never got to open; removing first keeps it single.
    window->OnOpening.Remove(this, &MainSettingsWindow::OnOtherWindowStartOpened);
    window->OnOpening.Add(this, &MainSettingsWindow::OnOtherWindowStartOpened);
}

// Hiding waits for the other window to really start opening, so a window that is still waiting
// leaves this one in view. The subscription is then swapped for one on its closing, which makes
// each hide end in one show.
void MainSettingsWindow::OnOtherWindowStartOpened(Core::Ref<BaseWindow> window) {
    window->OnOpening.Remove(this, &MainSettingsWindow::OnOtherWindowStartOpened);
    window->OnClosing.Remove(this, &MainSettingsWindow::OnOtherWindowStartClose);
    window->OnClosing.Add(this, &MainSettingsWindow::OnOtherWindowStartClose);
    _animator->Play(FastHideState);
}

void MainSettingsWindow::OnOtherWindowStartClose(Core::Ref<BaseWindow> window) {
    window->OnClosing.Remove(this, &MainSettingsWindow::OnOtherWindowStartClose);
    // Played as the other window starts to close, not once it is gone, so the two animations
    // overlap.
    _animator->Play(FastShowState);
    // The cast succeeds only for the nickname editor, the one window here that changes the name.
    // It has stored the name before closing, so SetName reads the new one.
    if (Core::RefCast<AvatarNicknameWindow>(window)) SetName();
}

}  // namespace Quorlin::Game
