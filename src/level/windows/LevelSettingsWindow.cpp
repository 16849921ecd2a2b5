/*
 * Runs the small menu over a level. Load sets the toggles from the player's settings, moves the
 * button group onto the settings button and stores the caller's callback, which runs after the
 * window has closed. A tap on a toggle flips the stored setting, while the exit button closes the
 * window and then asks the level screen to quit. Settings are looked up afresh for each use, so a
 * missing player leaves the toggles without effect.
 */
#include "level/windows/LevelSettingsWindow.h"

#include "level/Match3Screen.h"
#include "level/hud/LevelSettingsPanel.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/IconChangeButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelSettingsWindow);

namespace {

Ref<SettingsController> Settings() {
    auto player = Player::Instance();
    return player ? player->Settings() : Ref<SettingsController>();
}

}  // namespace

void LevelSettingsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _exitLevelButton, _soundBtn, _musicBtn, _buttons);
}

// A second Load replaces the stored callback without running the earlier one.
void LevelSettingsWindow::Load(Core::Callback<void()> onClose) {
    if (auto settings = Settings()) {
        if (_soundBtn) _soundBtn->SetState(settings->IsSoundsEnabled());
        if (_musicBtn) _musicBtn->SetState(settings->IsMusicEnabled());
    }
    _onClose = std::move(onClose);
    PlaceButtonsOverSettingsPanel();
    // Removing first keeps a single subscription when the window is loaded again.
    OnClosed.Remove(this, &LevelSettingsWindow::OnClose);
    OnClosed.Add(this, &LevelSettingsWindow::OnClose);
}

void LevelSettingsWindow::PlaceButtonsOverSettingsPanel() {
    auto panel = LevelSettingsPanel::Instance();
    if (!panel || !_buttons) return;
    // The panel may stretch over the screen: its button is where the player tapped.
    auto button = panel->Button();
    const auto world = button ? button->GetNode().Position() : panel->GetNode().Position();
    // A canvas node keeps its place through its rectangle: anchored at the centre of the window,
    // which covers the screen, its anchored position is its place in the window.
    auto parent = _buttons->Parent();
    // Without a parent, the world position is used as it is.
    const auto to = parent ? parent->InverseTransformPoint(world) : world;
    if (auto rect = _buttons->GetComponent<Stage::RectTransform>()) {
        rect->SetAnchoredPosition({to.x, to.y});
        return;
    }
    // A node without a rectangle moves in x and y only and keeps its depth.
    _buttons->SetLocalPosition({to.x, to.y, _buttons->LocalPosition().z});
}

void LevelSettingsWindow::AttachListeners() {
    // Detaching first lets this run repeatedly without a tap being handled twice, which would flip
    // a toggle back at once.
    DetachListeners();
    Window::AttachListeners();
    if (_exitLevelButton) _exitLevelButton->AddClickListener(this, &LevelSettingsWindow::OnExitSettingClick);
    if (_musicBtn) _musicBtn->AddClickListener(this, &LevelSettingsWindow::OnMusicClick);
    if (_soundBtn) _soundBtn->AddClickListener(this, &LevelSettingsWindow::OnSoundClick);
}

void LevelSettingsWindow::DetachListeners() {
    Window::DetachListeners();
    if (_exitLevelButton) _exitLevelButton->RemoveClickListener(this, &LevelSettingsWindow::OnExitSettingClick);
    if (_musicBtn) _musicBtn->RemoveClickListener(this, &LevelSettingsWindow::OnMusicClick);
    if (_soundBtn) _soundBtn->RemoveClickListener(this, &LevelSettingsWindow::OnSoundClick);
}

void LevelSettingsWindow::OnMusicClick(Core::Ref<BaseButton> /*button*/) {
    if (auto settings = Settings()) settings->SetIsMusicEnabled(!settings->IsMusicEnabled());
}

void LevelSettingsWindow::OnSoundClick(Core::Ref<BaseButton> /*button*/) {
    if (auto settings = Settings()) settings->SetIsSoundsEnabled(!settings->IsSoundsEnabled());
}

void LevelSettingsWindow::OnExitSettingClick(Core::Ref<BaseButton> /*button*/) {
    // The window begins to close before the quit is requested; with no level screen, closing is
    // all that happens.
    Close();
    if (auto screen = Match3Screen::Instance()) screen->TryQuit();
}

void LevelSettingsWindow::OnClose(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &LevelSettingsWindow::OnClose);
    // The callback is taken out of the field before it runs, so it cannot run twice, and a new one
    // stored during the call is not lost.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace Quorlin::Game
