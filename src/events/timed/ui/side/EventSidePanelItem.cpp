/*
 * Keeps the side panel icons of timed events in step with their controllers. Init looks the
 * controller up, activation subscribes to its updates, and each update decides whether the icon is
 * visible and whether it shows the time left or an offline spinner. Deactivate and Dispose both
 * end the subscription. The two derived items add a reminder mark, which the mystery case ties to
 * its free attempt through a second subscription held only while the icon is shown and no attempt
 * waits.
 */
#include "events/timed/ui/side/EventSidePanelItem.h"

#include <glm/vec3.hpp>

#include "events/timed/BaseEventController.h"
#include "events/timed/EventsController.h"
#include "events/timed/MysteryCaseEventController.h"
#include "framework/online/InternetChecker.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

// Only the two concrete items are registered; the base class has a protected constructor and
// cannot be made on its own.
STAGE_REGISTER(MysteryCaseEventItem);
STAGE_REGISTER(WheelOfFortuneEventItem);

void EventSidePanelItem::Bind(Core::Fields& fields) {
    ButtonSidePanelItem::Bind(fields);
    FIELDS(fields, _timerCanvasGroup, _timerText, _loadingImage);
}

void EventSidePanelItem::Init() {
    ButtonSidePanelItem::Init();
    auto player = Player::Instance();
    auto events = player ? player->Events() : Core::Ref<EventsController>();
    // Stays empty when there is no player, no events or no such event, so the methods below test
    // it before use.
    _eventController = events ? events->GetEventController(_eventType) : Core::Ref<BaseEventController>();
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(0);
    if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(0);
}

// Subscribes even when the icon stays hidden, because a later update is what can bring it into
// view. The state is also worked out at once, so a visible icon does not wait for the first update
// to fill its timer.
void EventSidePanelItem::ActivateAndUpdateVisibilityAtPanel() {
    if (!_eventController) return;
    _eventController->AddOnUpdate(this, &EventSidePanelItem::OnEventUpdate);
    UpdateIsVisibleAtPanelState();
    if (IsVisibleAtPanel()) CheckConnection(_eventController->GetLeftTime());
}

void EventSidePanelItem::UpdateIsVisibleAtPanelState() {
    const auto& event = _eventController;
    SetIsVisibleAtPanel(event && event->IsReadyToShowNoConnection() && !event->IsFinishedCompletely() &&
                        event->GetLeftTime() > 0);
}

// While the icon is hidden, each update with time left checks again whether it may show. Once it
// is visible, only the end of the time hides it here, and further updates at 0 do nothing.
void EventSidePanelItem::OnEventUpdate(int secondsLeft) {
    if (secondsLeft > 0) {
        if (!IsVisibleAtPanel()) {
            UpdateIsVisibleAtPanelState();
            if (!IsVisibleAtPanel()) return;
        }
        CheckConnection(secondsLeft);
    } else if (IsVisibleAtPanel()) {
        SetIsVisibleAtPanel(false);
    }
}

void EventSidePanelItem::CheckConnection(int secondsLeft) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        StartWaitingConnection();
        return;
    }
    // The timer is switched back on before its text is refreshed; offline the text is left as it
    // was.
    StopWaitingConnection();
    if (_timerText && _eventController) _timerText->SetText(_eventController->UpdateTimer(secondsLeft));
}

void EventSidePanelItem::StartWaitingConnection() {
    // Updates keep arriving while offline; without this test each would start the turn again from
    // its beginning.
    if (_needShowWaitingConnectionIcon) return;
    // Set before the test for the spinner image, so that StopWaitingConnection brings the timer
    // back even when there is no image.
    _needShowWaitingConnectionIcon = true;
    _waitingConnectionTween.Kill();
    if (_timerText) _timerText->GetNode().SetActive(false);
    if (!_loadingImage) return;
    _loadingImage->SetActive(true);
    // One full clockwise turn every 2 seconds, without end. Linear easing avoids a halt between
    // turns. As it never finishes by itself, it has to be killed when the wait or the item ends.
    _waitingConnectionTween =
        _loadingImage->DOLocalRotate(glm::vec3(0, 0, -360), SpinnerTurnSeconds, Stage::RotateMode::Beyond360)
            .SetRelative()
            .SetEase(Stage::Ease::Linear)
            .SetLoops(-1);
}

void EventSidePanelItem::StopWaitingConnection() {
    if (!_needShowWaitingConnectionIcon) return;
    _needShowWaitingConnectionIcon = false;
    _waitingConnectionTween.Kill();
    if (_loadingImage) _loadingImage->SetActive(false);
    if (_timerText) _timerText->GetNode().SetActive(true);
}

// Ending the wait first leaves the timer switched on and the flag clear, so the next activation
// starts from a known state.
void EventSidePanelItem::Deactivate() {
    StopWaitingConnection();
    if (_eventController) _eventController->RemoveOnUpdate(this, &EventSidePanelItem::OnEventUpdate);
}

// Repeats the removal so that an item disposed of without being deactivated leaves no listener
// behind.
void EventSidePanelItem::Dispose() {
    _waitingConnectionTween.Kill();
    if (_eventController) _eventController->RemoveOnUpdate(this, &EventSidePanelItem::OnEventUpdate);
}

// ---- The mystery case ----

void MysteryCaseEventItem::Bind(Core::Fields& fields) {
    EventSidePanelItem::Bind(fields);
    FIELDS(fields, _reminder);
}

// Looked up at each call and not kept, so the result can be empty and each caller tests it.
Core::Ref<MysteryCaseEventController> MysteryCaseEventItem::MysteryCase() const {
    auto player = Player::Instance();
    return player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
}

void MysteryCaseEventItem::PlayShowAnimation() {
    auto event = MysteryCase();
    const bool freeAttempt = event && event->FreeAttemptIsAvailable();
    if (_reminder) _reminder->SetActive(freeAttempt);
    // Listens only while no free attempt waits, as the mark is already lit otherwise. Removing
    // before adding keeps a single subscription when the icon is shown twice in a row.
    if (event && !freeAttempt) {
        event->ReceivedFreeAttempt.Remove(this, &MysteryCaseEventItem::OnReceivedFreeAttempt);
        event->ReceivedFreeAttempt.Add(this, &MysteryCaseEventItem::OnReceivedFreeAttempt);
    }
    PlayShowTrigger();
}

// A hidden icon needs no news of the attempt: the next show reads the state afresh.
void MysteryCaseEventItem::PlayHideAnimation() {
    if (auto event = MysteryCase())
        event->ReceivedFreeAttempt.Remove(this, &MysteryCaseEventItem::OnReceivedFreeAttempt);
    PlayHideTrigger();
}

// Works once per show: it unsubscribes itself and then lights the mark.
void MysteryCaseEventItem::OnReceivedFreeAttempt() {
    if (auto event = MysteryCase())
        event->ReceivedFreeAttempt.Remove(this, &MysteryCaseEventItem::OnReceivedFreeAttempt);
    if (_reminder) _reminder->SetActive(true);
}

void MysteryCaseEventItem::Dispose() {
    if (auto event = MysteryCase())
        event->ReceivedFreeAttempt.Remove(this, &MysteryCaseEventItem::OnReceivedFreeAttempt);
    EventSidePanelItem::Dispose();
}

// ---- The wheel of fortune ----

void WheelOfFortuneEventItem::Bind(Core::Fields& fields) {
    EventSidePanelItem::Bind(fields);
    FIELDS(fields, _reminder);
}

void WheelOfFortuneEventItem::PlayShowAnimation() {
    // This mark follows no event, so it is simply put out before each show.
    if (_reminder) _reminder->SetActive(false);
    PlayShowTrigger();
}

}  // namespace Quorlin::Game
