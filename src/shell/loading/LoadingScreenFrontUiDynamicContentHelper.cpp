/*
 * Creates the button panel and the player id text from asset templates, and manages them until
 * they are destroyed. Content must exist before the buttons are activated, and the buttons must be
 * active before hide causes are added or removed; calls out of order throw. Activation stores the
 * two click callbacks and subscribes to the buttons, and deactivation undoes both. The id text
 * appears once the content, the ready flag and the player's settings are all there. Restart
 * returns everything to the state before creation, so the same helper serves the next run.
 */
#include "shell/loading/LoadingScreenFrontUiDynamicContentHelper.h"

#include <stdexcept>

#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/social/SocialLoginHelper.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// Null until a locale is loaded. The pointer leads into the library's own data, so use it at once
// and do not keep it.
const LocaleLibData::OverlaysLocale::Welcome* WelcomeTexts() {
    auto library = LocaleLibrary::Instance();
    if (!library || !library->Locale()) return nullptr;
    return &library->Locale()->overlays.welcome;
}

// Gives an empty reference if the child or its button component is absent; the code below treats
// both buttons as optional.
Core::Ref<Stage::Button> ButtonAt(const Core::Ref<Stage::Node>& panel, std::string_view name) {
    auto node = panel->Find(name);
    return node ? node->GetComponent<Stage::Button>() : Core::Ref<Stage::Button>();
}

}  // namespace

LoadingScreenFrontUiDynamicContentHelper::LoadingScreenFrontUiDynamicContentHelper(
    Core::Ref<Stage::Node> parentTransform)
    : _parentTransform(std::move(parentTransform)) {}

void LoadingScreenFrontUiDynamicContentHelper::CreateContent() {
    if (_contentCreated) throw std::logic_error("content already created!");
    // Set before anything is instantiated, so if a later line throws, DestroyContent does not
    // return early and removes what was made.
    _contentCreated = true;
    auto assets = GameAssetsController::Instance();
    const auto& factory = assets->MainUi();
    _buttonsPanel = factory->InstantiateObject(kButtonsPanelTemplate, _parentTransform, false);
    // Stays hidden until ActivateButtons, since the content is created while loading is still
    // going on.
    _buttonsPanel->SetActive(false);
    _playerIdNode = factory->InstantiateObject(kUserIdTemplate, _parentTransform, false);
    _playerIdText = _playerIdNode->GetComponent<Stage::Text>();
    // The text may sit on the template's root or on one of its children.
    if (!_playerIdText) _playerIdText = _playerIdNode->GetComponentInChildren<Stage::Text>();
    _playBtn = ButtonAt(_buttonsPanel, "playBtn");
    _socialLoginBtn = ButtonAt(_buttonsPanel, "socialLoginBtn");
    if (_socialLoginBtn) {
        auto& social = _socialLoginBtn->GetNode();
        if (auto logo = social.Find("labelGroup/logo")) logo->SetActive(SocialLoginHelper::FacebookOnly());
        if (auto description = social.Find("descriptionLabel")) _saveTitle = description->GetComponent<Stage::Text>();
    }
}

// Returns quietly while something is missing, so it can be called after each event that might
// complete the set. For a player whose id is 42 the text becomes "id: 42".
void LoadingScreenFrontUiDynamicContentHelper::TryShowPlayerId() {
    if (!_contentCreated || !_playerIdIsReady || !_playerIdText) return;
    auto player = Player::Instance();
    if (!player || !player->Settings()) return;
    _playerIdText->SetText("id: " + std::to_string(player->Settings()->Id()));
}

void LoadingScreenFrontUiDynamicContentHelper::SetButtonText(const Core::Ref<Stage::Button>& button,
                                                             const std::string& text) {
    if (!button) return;
    auto& node = button->GetNode();
    auto label = node.Find("label");
    // The fallback search runs only when there is no "label" child. A "label" without a text
    // component leaves the caption unchanged.
    Core::Ref<Stage::Text> target =
        label ? label->GetComponent<Stage::Text>() : node.GetComponentInChildren<Stage::Text>();
    if (target) target->SetText(text);
}

void LoadingScreenFrontUiDynamicContentHelper::PlayState(const Core::Ref<Stage::Button>& button,
                                                         std::string_view state) {
    if (!button) return;
    if (auto animator = button->GetNode().GetComponent<Stage::Animator>()) animator->Play(state);
}

glm::vec2 LoadingScreenFrontUiDynamicContentHelper::GetPlayBtnPosition(bool socialLoginBtnEnabled) {
    return socialLoginBtnEnabled ? kPlayBtnWithSocial : kPlayBtnAlone;
}

// Each button is optional. With enableSocialBtn false, the play button takes the kPlayBtnAlone
// position and the social one is switched off without a click handler.
void LoadingScreenFrontUiDynamicContentHelper::ActivateButtons(bool enableSocialBtn,
                                                               Core::Callback<void()> onPlayBtnClick,
                                                               Core::Callback<void()> onSocialLoginBtnClick) {
    if (!_contentCreated) throw std::logic_error("content is not created yet!");
    if (_buttonsActivated) throw std::logic_error("buttons already activated!");
    _buttonsActivated = true;
    _buttonsPanel->SetActive(true);
    // Without a loaded locale the captions stay as the template has them, and the buttons still
    // work.
    const auto* texts = WelcomeTexts();
    _onPlayBtnClick = std::move(onPlayBtnClick);
    _onSocialLoginBtnClick = std::move(onSocialLoginBtnClick);
    if (_playBtn) {
        if (texts) SetButtonText(_playBtn, texts->playBtn);
        if (auto rect = _playBtn->GetNode().GetComponent<Stage::RectTransform>())
            rect->SetAnchoredPosition(GetPlayBtnPosition(enableSocialBtn));
        _playBtn->GetNode().SetActive(true);
        PlayState(_playBtn, "PlayOn");
        _playBtn->OnClick.Add(this, &LoadingScreenFrontUiDynamicContentHelper::OnPlayClick);
    }
    if (_socialLoginBtn) {
        if (enableSocialBtn) {
            if (texts) SetButtonText(_socialLoginBtn, texts->fbBtn);
            if (texts && _saveTitle) _saveTitle->SetText(texts->saveTitle);
            _socialLoginBtn->GetNode().SetActive(true);
            PlayState(_socialLoginBtn, "LoginOn");
            _socialLoginBtn->OnClick.Add(this, &LoadingScreenFrontUiDynamicContentHelper::OnSocialClick);
        } else {
            _socialLoginBtn->GetNode().SetActive(false);
        }
    }
}

void LoadingScreenFrontUiDynamicContentHelper::OnPlayClick() {
    // Copied to a local because the callback may call DeactivateButtons, which resets the member
    // while the call is still running.
    auto onClick = _onPlayBtnClick;
    onClick();
}

void LoadingScreenFrontUiDynamicContentHelper::OnSocialClick() {
    auto onClick = _onSocialLoginBtnClick;
    onClick();
}

// Does nothing when the buttons are not active, so Restart can call it in any state.
void LoadingScreenFrontUiDynamicContentHelper::DeactivateButtons() {
    if (!_buttonsActivated) return;
    _buttonsActivated = false;
    if (_buttonsPanel) _buttonsPanel->SetActive(false);
    for (const auto& button : {_playBtn, _socialLoginBtn}) {
        if (!button) continue;
        // Without this, the next activation would add a second handler and one click would be
        // reported twice.
        button->OnClick.RemoveAll(this);
        button->GetNode().SetActive(false);
    }
    _onPlayBtnClick.Reset();
    _onSocialLoginBtnClick.Reset();
}

// Counts causes so that overlapping ones do not show the panel too early. With two causes the
// count goes 0, 1, 2 and the panel is hidden at the first; removing them goes 1, 0 and shows it
// only at the last.
void LoadingScreenFrontUiDynamicContentHelper::AddButtonsHideCause() {
    if (!_buttonsActivated) throw std::logic_error("buttons not activated!");
    if (_buttonsHideCauseCount++ == 0) _buttonsPanel->SetActive(false);
}

void LoadingScreenFrontUiDynamicContentHelper::RemoveButtonsHideCause() {
    if (!_buttonsActivated) throw std::logic_error("buttons not activated!");
    // An unmatched removal would take the count below zero, and the next cause would then fail to
    // hide the panel.
    if (_buttonsHideCauseCount <= 0) throw std::logic_error("counter error!");
    if (--_buttonsHideCauseCount == 0) _buttonsPanel->SetActive(true);
}

void LoadingScreenFrontUiDynamicContentHelper::DestroyContent() {
    if (!_contentCreated) return;
    // Handlers are removed while the buttons still exist, before the references are dropped and
    // the nodes destroyed.
    if (_buttonsActivated) DeactivateButtons();
    _playBtn = {};
    _socialLoginBtn = {};
    _saveTitle = {};
    _playerIdText = {};
    if (_playerIdNode) _playerIdNode->Destroy();
    if (_buttonsPanel) _buttonsPanel->Destroy();
    _playerIdNode = {};
    _buttonsPanel = {};
    _contentCreated = false;
}

void LoadingScreenFrontUiDynamicContentHelper::Restart() {
    DeactivateButtons();
    DestroyContent();
    // The next run has to announce its player id again, so an id from before the restart is not
    // shown early.
    _playerIdIsReady = false;
    // A login pending at the restart never removes its cause, because the buttons are inactive by
    // then. A leftover 1 would make the next cause go from 1 to 2 and leave the panel visible.
    _buttonsHideCauseCount = 0;
}

void LoadingScreenFrontUiDynamicContentHelper::Dispose() { DestroyContent(); }

}  // namespace Quorlin::Game
