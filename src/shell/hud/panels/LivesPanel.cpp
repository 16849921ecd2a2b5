/*
 * Shows the lives count or the infinite-lives mark, with the time left beside it. Two events of
 * the lives controller drive it while shown: OnFakeChanged refreshes the count and OnTick the
 * timer. A show fills in both before it subscribes, and hiding, disposing or an outside call to
 * StopUpdateTimer ends the updates until the next show.
 */
#include "shell/hud/panels/LivesPanel.h"

#include "framework/game/TimeUtil.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesPanel);

namespace {

std::string FullLivesText() {
    auto library = LocaleLibrary::Instance();
    // Without a library or locale the timer text for full lives is empty.
    if (!library || !library->Locale()) return {};
    return library->Locale()->panels.lives.full;
}

}  // namespace

void LivesPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _hudReceiver, _livesCounter, _liveRestoreTimerText, _addLivesButton);
    FIELDS(fields, _infiniteLives);
}

glm::vec3 LivesPanel::CounterPos() const { return _livesCounter ? _livesCounter->GetNode().Position() : glm::vec3(0); }

void LivesPanel::SetTextAlphaForBuyAnim(float alpha) {
    if (_livesCounter) _livesCounter->SetAlpha(alpha);
    if (_liveRestoreTimerText) _liveRestoreTimerText->SetAlpha(alpha);
}

void LivesPanel::StopUpdateTimer() {
    if (!_livesController) return;
    _livesController->OnTick.Remove(this, &LivesPanel::UpdateTimer);
    _livesController->OnFakeChanged.Remove(this, &LivesPanel::UpdateCount);
}

void LivesPanel::PerformInit() {
    Panel::PerformInit();
    if (auto player = Player::Instance()) _livesController = player->Lives();
}

void LivesPanel::PerformBeforeShow() {
    Panel::PerformBeforeShow();
    StopUpdateTimer();  // a show after StopUpdateTimer or a forced re-show subscribes once
    UpdateCount();
    if (_livesController) _livesController->OnFakeChanged.Add(this, &LivesPanel::UpdateCount);
    // No count of remaining seconds equals -1, so the UpdateTimer call below writes the text even
    // if the time is the same as before the hide.
    _lastShownLeftTime = -1;
    UpdateTimer();
    if (_livesController) _livesController->OnTick.Add(this, &LivesPanel::UpdateTimer);
}

void LivesPanel::PerformBeforeHide() {
    Panel::PerformBeforeHide();
    StopUpdateTimer();
}

void LivesPanel::PerformDispose() {
    // Has to run while _livesController is still set, because StopUpdateTimer returns at once
    // without it.
    StopUpdateTimer();
    _livesController = {};
    Panel::PerformDispose();
}

void LivesPanel::UpdateCount() {
    if (!_livesController) return;
    const bool infinite = _livesController->IsInfinite();
    if (_infiniteLives) _infiniteLives->SetActive(infinite);
    if (!_livesCounter) return;
    // The counter and the infinite mark swap places: one is active exactly when the other is not,
    // provided both are bound.
    _livesCounter->GetNode().SetActive(!infinite);
    if (!infinite) _livesCounter->SetText(std::to_string(_livesController->Count()));
}

void LivesPanel::UpdateTimer() {
    if (!_livesController) return;
    const bool infinite = _livesController->IsInfinite();
    // Counts down to the end of infinite lives in one case and to the next restored life in the
    // other.
    const std::int32_t seconds =
        infinite ? _livesController->InfiniteLivesTimeLeft() : _livesController->GetTimeToAutoIncrement();
    // Ticks that arrive within the same second stop here: with 59 seconds left, the text is
    // written once, then again at 58.
    if (seconds == _lastShownLeftTime) return;
    _lastShownLeftTime = seconds;
    if (seconds != 0) {
        // Refreshing the count along with the time shows a restored life even if OnFakeChanged was
        // not raised for it.
        if (!infinite) UpdateCount();
        if (_liveRestoreTimerText) _liveRestoreTimerText->SetText(Utils::TimeUtil::SecondsToTimeString(seconds));
        return;
    }
    // Full lives, or infinite lives that just ran out: the counter comes back.
    UpdateCount();
    // Written once on reaching 0; later ticks that still read 0 return at the comparison above.
    if (_liveRestoreTimerText) _liveRestoreTimerText->SetText(FullLivesText());
}

}  // namespace Quorlin::Game
