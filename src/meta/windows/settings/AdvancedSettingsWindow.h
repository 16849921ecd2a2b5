#pragma once

#include "library/core/LocaleLibData.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class IconChangeButton;
class UIGrayscaleShader;

/// The advanced settings: the notifications switch and, for a signed-in player, the account
/// block with the sign-out button. The background takes one of two sizes set in the template:
/// with the account block, or with the line that invites to sign in.
class AdvancedSettingsWindow : public Window {
    STAGE_COMPONENT(AdvancedSettingsWindow)

public:
    /// The sign-out button stays clickable but is drawn this grey.
    static constexpr float SignOutGreyAmount = 0.93f;

    void Load();
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void LoadSignInBlock();
    void OnNotificationsClick(Core::Ref<BaseButton> button);
    void OnSignOutClick(Core::Ref<BaseButton> button);

    Core::Ref<IconChangeButton> _notificationsButton;
    Core::Ref<Stage::Text> _notificationsLabel;
    Core::Ref<BaseButton> _signOutButton;
    Core::Ref<UIGrayscaleShader> _signOutGrey;
    Core::Ref<Stage::Node> _hasConnectionContent;
    Core::Ref<Stage::Text> _hasConnectionDescription;
    Core::Ref<Stage::Text> _withoutConnectionDescription;
    Core::Ref<Stage::RectTransform> _background;
    float _hasConnectBgHeight = 0;
    float _hasConnectBgYPos = 0;
    float _withoutConnectBgHeight = 0;
    float _withoutConnectBgYPos = 0;

    LocaleLibData::WindowsLocale::MainSettings _mainSettingLocale;
};

}  // namespace Quorlin::Game
