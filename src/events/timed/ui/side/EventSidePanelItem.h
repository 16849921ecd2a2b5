#pragma once

#include "base/Ref.h"
#include "events/timed/GameEventsManager.h"
#include "shell/hud/side/SidePanelItem.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseEventController;
class MysteryCaseEventController;

/// The icon of a timed event in the left side column: the time left of the event's phase, or a
/// spinner while the device is offline. It is shown while the event runs and its time is not up.
class EventSidePanelItem : public ButtonSidePanelItem {
public:
    static constexpr float SpinnerTurnSeconds = 2;

    GameEventsManager::EventType EventType() const { return _eventType; }
    Core::Ref<BaseEventController> EventController() const { return _eventController; }
    bool SpinnerShown() const { return _needShowWaitingConnectionIcon; }
    Core::Ref<Stage::Text> TimerText() const { return _timerText; }

    void Init() override;
    void ActivateAndUpdateVisibilityAtPanel() override;
    void Deactivate() override;
    void Dispose() override;

    void Bind(Core::Fields& fields) override;

protected:
    explicit EventSidePanelItem(GameEventsManager::EventType eventType) : _eventType(eventType) {}

    virtual void UpdateIsVisibleAtPanelState();

private:
    void OnEventUpdate(int secondsLeft);
    /// Offline the spinner turns in place of the timer; online the timer shows the time left.
    void CheckConnection(int secondsLeft);
    void StartWaitingConnection();
    void StopWaitingConnection();

    Core::Ref<Stage::CanvasGroup> _timerCanvasGroup;
    Core::Ref<Stage::Text> _timerText;
    Core::Ref<Stage::Node> _loadingImage;
    GameEventsManager::EventType _eventType;
    Stage::Tween _waitingConnectionTween;
    bool _needShowWaitingConnectionIcon = false;
    Core::Ref<BaseEventController> _eventController;
};

/// The mystery case's icon; its mark says that a free attempt waits.
class MysteryCaseEventItem : public EventSidePanelItem {
    STAGE_COMPONENT(MysteryCaseEventItem)
public:
    MysteryCaseEventItem() : EventSidePanelItem(GameEventsManager::EventType::MysteryCase) {}

    Core::Ref<Stage::Node> Reminder() const { return _reminder; }

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Dispose() override;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<MysteryCaseEventController> MysteryCase() const;
    void OnReceivedFreeAttempt();

    Core::Ref<Stage::Node> _reminder;
};

/// The wheel of fortune's icon.
class WheelOfFortuneEventItem : public EventSidePanelItem {
    STAGE_COMPONENT(WheelOfFortuneEventItem)
public:
    WheelOfFortuneEventItem() : EventSidePanelItem(GameEventsManager::EventType::WhellOfFortune) {}

    void PlayShowAnimation() override;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _reminder;
};

}  // namespace Quorlin::Game
