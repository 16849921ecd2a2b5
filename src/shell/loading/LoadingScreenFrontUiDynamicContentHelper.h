/*
 * Declares an object that holds references to the front's buttons panel, its two buttons and the
 * id text, together with the two click callbacks and a few flags about its state. The inline
 * getters read those fields as they stand and create nothing, so ContentCreated and
 * ButtonsActivated tell a caller what to expect from them. The scene types are only forward
 * declared here, so code that calls into them includes their headers itself.
 */
#pragma once

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Button;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The parts of the loading screen's front that come from the main UI bundle once it is open:
/// the play and social sign-in buttons and the player's id.
class LoadingScreenFrontUiDynamicContentHelper : public Core::Object {
public:
    static constexpr const char* kButtonsPanelTemplate = "WelcomeScreenButtonsPanel";
    static constexpr const char* kUserIdTemplate = "WelcomeScreenUserId";
    // The two places differ only in height: x stays at 392, while y is -70 beside the social
    // button and -167 without it, 97 units apart.
    static constexpr glm::vec2 kPlayBtnWithSocial{392, -70};
    static constexpr glm::vec2 kPlayBtnAlone{392, -167};

    explicit LoadingScreenFrontUiDynamicContentHelper(Core::Ref<Stage::Node> parentTransform);

    void CreateContent();
    void DestroyContent();
    void TryShowPlayerId();
    // Only stores the flag; this call by itself shows and hides nothing.
    void SetPlayerIdReady(bool ready) { _playerIdIsReady = ready; }
    void ActivateButtons(bool enableSocialBtn, Core::Callback<void()> onPlayBtnClick,
                         Core::Callback<void()> onSocialLoginBtnClick);
    void DeactivateButtons();
    void AddButtonsHideCause();
    void RemoveButtonsHideCause();
    // Static, so the position can be asked for without a helper or its content.
    static glm::vec2 GetPlayBtnPosition(bool socialLoginBtnEnabled);
    void Restart();
    void Dispose();

    bool ContentCreated() const { return _contentCreated; }
    bool ButtonsActivated() const { return _buttonsActivated; }
    Core::Ref<Stage::Button> PlayButton() const { return _playBtn; }
    Core::Ref<Stage::Button> SocialLoginButton() const { return _socialLoginBtn; }
    Core::Ref<Stage::Node> ButtonsPanel() const { return _buttonsPanel; }
    Core::Ref<Stage::Text> PlayerIdText() const { return _playerIdText; }

private:
    void OnPlayClick();
    void OnSocialClick();
    static void SetButtonText(const Core::Ref<Stage::Button>& button, const std::string& text);
    static void PlayState(const Core::Ref<Stage::Button>& button, std::string_view state);

    Core::Ref<Stage::Node> _parentTransform;
    Core::Ref<Stage::Node> _buttonsPanel;
    Core::Ref<Stage::Node> _playerIdNode;
    Core::Ref<Stage::Button> _playBtn;
    Core::Ref<Stage::Button> _socialLoginBtn;
    Core::Ref<Stage::Text> _saveTitle;
    Core::Ref<Stage::Text> _playerIdText;
    Core::Callback<void()> _onPlayBtnClick;
    Core::Callback<void()> _onSocialLoginBtnClick;
    bool _playerIdIsReady = false;
    int _buttonsHideCauseCount = 0;
    bool _contentCreated = false;
    bool _buttonsActivated = false;
};

}  // namespace Quorlin::Game
