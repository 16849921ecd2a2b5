#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "events/timed/GameEventsManager.h"
#include "framework/Juggler.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

class BaseEventController;
class MysteryCaseEventController;
class WheelOfFortuneEventController;

/// Owns the timed events: steps them every 60th frame on the server clock, switches their
/// phases, moves them between the active and inactive lists and saves what they change.
class EventsController : public PlayerSubcontroller, public Core::IUpdateHandler, public Core::IPauseHandler {
public:
    using EventType = GameEventsManager::EventType;

    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;
    /// The kinds that exist, in the order every walk over the events follows.
    static inline const std::vector<EventType> supportedEventTypes{EventType::MysteryCase, EventType::WhellOfFortune};

    EventsController();
    ~EventsController() override;

    void ReloadData(const Shared<Save::PlayerData>& newData) override;
    /// Stops the timer and clears every event; both lists are emptied.
    void Clear() override;
    void Init() override;
    void Dispose() override;

    /// The events tick, on the first frame after the timer starts and on every 60th after it.
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// Epoch seconds: the server time cached at the last tick, else the game clock. Before any
    /// server time exists it is the game clock.
    std::int32_t CurrentTime() const;
    /// Whether the last tick had a server time; phases switch only then.
    bool HasServerTime() const { return _cachedServerTime > 0; }

    Ref<MysteryCaseEventController> MysteryCaseEvent() const;
    Ref<WheelOfFortuneEventController> WheelOfFortuneEvent() const;
    Ref<BaseEventController> GetEventController(EventType eventType) const;

    const std::vector<Shared<BaseEventController>>& ActiveEvents() const { return _activeEvents; }
    const std::vector<Shared<BaseEventController>>& InactiveEvents() const { return _inactiveEvents; }

    /// Raises this controller's data-changed event, which the player saves on.
    void SaveState();

private:
    void CreateMissingControllers();
    void Tick();
    void TryChangeEventsState(std::int32_t serverTime);
    bool TestEventActivityAllowed(const BaseEventController& controller) const;
    void CheckActiveStates();
    void CheckInactiveStates();
    void ActiveAndInactiveEventsOnInit();
    void LoadActiveBundles();
    void StartTimer();
    void StopTimer();
    void Subscribe(BaseEventController& controller);
    void Unsubscribe(BaseEventController& controller);
    void OnEventDataChanged();
    /// The controllers in the order of the supported kinds.
    std::vector<Shared<BaseEventController>> Ordered() const;

    int _skipFrameCount = 0;
    bool _isTimerActive = false;
    std::int32_t _cachedServerTime = -1;
    std::map<EventType, Shared<BaseEventController>> _eventsByType;
    std::vector<Shared<BaseEventController>> _activeEvents;
    std::vector<Shared<BaseEventController>> _inactiveEvents;
};

}  // namespace Quorlin::Game
