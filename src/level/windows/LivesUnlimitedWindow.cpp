/*
 * Load fills in the texts and subscribes UpdateTimer to the live controller's tick; each tick then
 * rewrites the time left, until none remains and the window closes. The play button's listener is
 * managed apart from that tick, because the tick is taken up once in Load while AttachListeners
 * runs again on every content reload.
 */
#include "level/windows/LivesUnlimitedWindow.h"

#include "framework/game/TimeUtil.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesUnlimitedWindow);

namespace {

constexpr const char* kUnlimitedPlayCaller = "LivesUnlimitedWindow : OnPlayBtnClick";

Core::Ref<LiveController> CurrentLives() {
    auto player = Player::Instance();
    return player ? player->Lives() : Core::Ref<LiveController>();
}

}  // namespace

void LivesUnlimitedWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    // These two are used without null checks, so they are required; the description is tested
    // before use.
    REQUIRED(fields, _playButton, _timer);
    FIELDS(fields, _timerDescription);
}

void LivesUnlimitedWindow::Load() {
    const auto& texts = Locale().lives;
    SetTitle(texts.unlimitedTitle);
    if (_timerDescription) _timerDescription->SetText(texts.unlimitedTimerDescription);
    _playButton->SetText(texts.playButton);
    if (auto lives = CurrentLives(); lives && !_timerSubscribed) {
        lives->OnTick.Add(this, &LivesUnlimitedWindow::UpdateTimer);
        _timerSubscribed = true;
    }
    // Shows the time at once instead of waiting for the first tick, and closes right away if none
    // is left.
    UpdateTimer();
}

void LivesUnlimitedWindow::UpdateTimer() {
    auto lives = CurrentLives();
    if (!lives) return;
    const auto left = lives->InfiniteLivesTimeLeft();
    if (left > 0) {
        _timer->SetText(Utils::TimeUtil::SecondsToTimeString(left));
        return;
    }
    // Unsubscribes before closing, so that a later tick does not call Close again.
    DetachListeners();
    Close();
}

void LivesUnlimitedWindow::OnPlayClick(Core::Ref<BaseButton>) {
    if (auto hud = GameUIController::Instance()) hud->TryStartLevel(kUnlimitedPlayCaller, true);
    Close();
}

void LivesUnlimitedWindow::ReloadContent() {
    Window::ReloadContent();
    AttachListeners();
}

void LivesUnlimitedWindow::AttachListeners() {
    _playButton->RemoveClickListener(this, &LivesUnlimitedWindow::OnPlayClick);
    _playButton->AddClickListener(this, &LivesUnlimitedWindow::OnPlayClick);
    // Only the base listeners are dropped here: this class's own DetachListeners would also end
    // the tick subscription, which nothing but Load restores.
    Window::DetachListeners();
    Window::AttachListeners();
}

void LivesUnlimitedWindow::DetachListeners() {
    if (_playButton) _playButton->RemoveClickListener(this, &LivesUnlimitedWindow::OnPlayClick);
    if (_timerSubscribed) {
        _timerSubscribed = false;
        if (auto lives = CurrentLives()) lives->OnTick.Remove(this, &LivesUnlimitedWindow::UpdateTimer);
    }
    Window::DetachListeners();
}

void LivesUnlimitedWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
