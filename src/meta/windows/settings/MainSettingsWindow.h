#pragma once

#include <string>

#include "library/core/LocaleLibData.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class IconChangeButton;

/// The game's settings: the player's name and identity lines, the sound and music switches, and
/// the ways to sign in, change the language, write to support, read the privacy policy, open the
/// advanced settings, edit the nickname, ask for the account's deletion and see the consent form
/// again. While the language, advanced or nickname window is on screen this window steps back
/// ("FastHide") and returns ("FastShow") as that window starts closing.
class MainSettingsWindow : public Window {
    STAGE_COMPONENT(MainSettingsWindow)

public:
    static constexpr const char* FastHideState = "FastHide";
    static constexpr const char* FastShowState = "FastShow";

    void Load();
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    /// The sign-in button while sign-in is offered and nobody is signed in.
    void LoadSignInSettings();
    /// The saved nickname, else the default name.
    void SetName();
    void StepBackFor(Core::Ref<BaseWindow> window);
    void OnOtherWindowStartOpened(Core::Ref<BaseWindow> window);
    void OnOtherWindowStartClose(Core::Ref<BaseWindow> window);
    void OnSignInResult(bool signedIn);

    void OnSoundClick(Core::Ref<BaseButton> button);
    void OnMusicClick(Core::Ref<BaseButton> button);
    void OnSignInClick(Core::Ref<BaseButton> button);
    void OnLanguageClick(Core::Ref<BaseButton> button);
    void OnHelpClick(Core::Ref<BaseButton> button);
    void OnPrivacyClick(Core::Ref<BaseButton> button);
    void OnAdvancedClick(Core::Ref<BaseButton> button);
    void OnAvatarEditClick(Core::Ref<BaseButton> button);
    void OnDeleteAccountClick(Core::Ref<BaseButton> button);
    void OnPersonalDataClick(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _signInButton;
    Core::Ref<Stage::Node> _facebookLogo;
    Core::Ref<BaseButton> _languageButton;
    Core::Ref<BaseButton> _helpButton;
    Core::Ref<BaseButton> _privacyButton;
    Core::Ref<BaseButton> _advancedButton;
    Core::Ref<BaseButton> _avatarEditButton;
    Core::Ref<BaseButton> _deleteAccountButton;
    Core::Ref<BaseButton> _personalDataButton;
    Core::Ref<IconChangeButton> _soundButton;
    Core::Ref<IconChangeButton> _musicButton;
    Core::Ref<Stage::Text> _buildVersionLabel;
    Core::Ref<Stage::Text> _userIdLabel;
    Core::Ref<Stage::Text> _libraryVersionLabel;
    Core::Ref<Stage::Text> _avatarEditLabel;
    Core::Ref<Stage::Text> _userNameLabel;
    Core::Ref<Stage::Text> _soundLabel;
    Core::Ref<Stage::Text> _musicLabel;
    Core::Ref<Stage::Animator> _animator;

    LocaleLibData::WindowsLocale::MainSettings _mainSettingLocale;
};

}  // namespace Quorlin::Game
