/*
 * Keeps one controller per supported event kind and drives them all from a frame-skipping tick. A
 * tick caches the server time, notifies the controllers, lets phases end and start, sorts the
 * events into active and inactive lists, then requests bundles for the active ones. The lists
 * follow what IsActive() reports and lag behind it until the sorting step. Only listed active
 * events have their data changes forwarded to the save. Controllers outlive Clear(), so a later
 * Init() reuses them.
 */
#include "events/timed/EventsController.h"

#include <algorithm>

#include "events/timed/BaseEventController.h"
#include "events/timed/EventControllerFactory.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "framework/game/TimeUtil.h"
#include "framework/process/ParallelProcess.h"
#include "library/records/events/EventLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/SessionsData.h"
#include "net/server/PingController.h"
#include "player/Player.h"

namespace Quorlin::Game {
namespace {

void Erase(std::vector<Shared<BaseEventController>>& list, const BaseEventController* controller) {
    std::erase_if(list, [controller](const auto& entry) { return entry.Get() == controller; });
}

bool Contains(const std::vector<Shared<BaseEventController>>& list, const BaseEventController* controller) {
    return std::any_of(list.begin(), list.end(), [controller](const auto& entry) { return entry.Get() == controller; });
}

/// The server clock in seconds; -1 while no server time has arrived.
std::int32_t ServerTimeOrNone() {
    const std::int32_t seconds = PingController::Instance()->ApproximateServerTimeSec();
    // A zero from the ping controller counts as no time and becomes -1, the value CurrentTime()
    // tests for; 1000 would pass through unchanged.
    return seconds == 0 ? -1 : seconds;
}

}  // namespace

EventsController::EventsController() = default;

EventsController::~EventsController() = default;

void EventsController::CreateMissingControllers() {
    for (const auto type : supportedEventTypes) {
        // Both ReloadData() and Init() come through here, so whichever runs first creates the
        // controllers and the other leaves them and their state alone.
        if (_eventsByType.contains(type)) continue;
        auto controller = EventControllerFactory::CreateEventControllerFactory(type);
        if (!controller) continue;
        // The owner is set before the controller enters the map, so ReloadData() and Init() never
        // reach one without it.
        controller->SetEventsController(Ref<EventsController>(this));
        _eventsByType.emplace(type, std::move(controller));
    }
}

// The order of supportedEventTypes decides who is handled first, also when running events exclude
// each other. The result holds its own shared pointers, so a loop over it does not depend on the
// map staying unchanged.
std::vector<Shared<BaseEventController>> EventsController::Ordered() const {
    std::vector<Shared<BaseEventController>> ordered;
    for (const auto type : supportedEventTypes)
        if (auto found = _eventsByType.find(type); found != _eventsByType.end()) ordered.push_back(found->second);
    return ordered;
}

void EventsController::ReloadData(const Shared<Save::PlayerData>& newData) {
    CreateMissingControllers();
    for (const auto& controller : Ordered()) controller->ReloadData(newData);
}

void EventsController::Init() {
    // Cached before the controllers start, because CurrentTime() reads this field and would
    // otherwise answer with a value from before this set-up.
    _cachedServerTime = ServerTimeOrNone();
    CreateMissingControllers();
    for (const auto& controller : Ordered()) controller->Init();
    ActiveAndInactiveEventsOnInit();
    StartTimer();
}

void EventsController::Clear() {
    StopTimer();
    // Emptied, so a second set-up sorts each event once.
    for (const auto& controller : _activeEvents) Unsubscribe(*controller);
    _activeEvents.clear();
    _inactiveEvents.clear();
    for (const auto& controller : Ordered()) controller->Clear();
}

void EventsController::Dispose() {
    StopTimer();
    for (const auto& controller : Ordered()) {
        // Detached before disposal, so a data change raised while disposing no longer triggers a
        // save from here.
        Unsubscribe(*controller);
        controller->Dispose();
    }
    _activeEvents.clear();
    _inactiveEvents.clear();
}

std::int32_t EventsController::CurrentTime() const {
    // The cached time also needs a living Player; without one the game clock answers even when
    // server time is known.
    if (_cachedServerTime != -1 && Player::Instance()) return _cachedServerTime;
    return Utils::TimeUtil::GetTimestamp();
}

Ref<MysteryCaseEventController> EventsController::MysteryCaseEvent() const {
    auto found = _eventsByType.find(EventType::MysteryCase);
    if (found == _eventsByType.end()) return {};
    return Ref<MysteryCaseEventController>(dynamic_cast<MysteryCaseEventController*>(found->second.Get()));
}

Ref<WheelOfFortuneEventController> EventsController::WheelOfFortuneEvent() const {
    auto found = _eventsByType.find(EventType::WhellOfFortune);
    if (found == _eventsByType.end()) return {};
    return Ref<WheelOfFortuneEventController>(dynamic_cast<WheelOfFortuneEventController*>(found->second.Get()));
}

Ref<BaseEventController> EventsController::GetEventController(EventType eventType) const {
    auto found = _eventsByType.find(eventType);
    return found == _eventsByType.end() ? Ref<BaseEventController>() : Ref<BaseEventController>(found->second);
}

void EventsController::SaveState() { DispatchInternalDataChanged(); }

void EventsController::OnEventDataChanged() { SaveState(); }

void EventsController::OnApplicationPause(bool paused) {
    for (const auto& controller : Ordered()) controller->OnApplicationPause(paused);
}

// The tick ----------------------------------------------------------------------------------

void EventsController::StartTimer() {
    // The flag pairs registration with removal: a repeated Init() does not add the handlers twice.
    if (_isTimerActive) return;
    Core::Juggler::AddUpdateHandler(Ref<Core::IUpdateHandler>(this));
    Core::Juggler::AddPauseHandler(Ref<Core::IPauseHandler>(this));
    _isTimerActive = true;
}

void EventsController::StopTimer() {
    if (!_isTimerActive) return;
    Core::Juggler::RemoveUpdateHandler(Ref<Core::IUpdateHandler>(this));
    Core::Juggler::RemovePauseHandler(Ref<Core::IPauseHandler>(this));
    _isTimerActive = false;
}

void EventsController::Update() {
    // Ticks on one call out of UPDATE_SKIP_FRAME_COUNT + 1. With a constant of 3, the counter goes
    // 2, 1, 0 and returns, then reaches -1 and ticks.
    if (--_skipFrameCount >= 0) return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    if (_isTimerActive) Tick();
}

void EventsController::Tick() {
    // Until the first server time arrives the events count on the game clock and no phase
    // switches: a phase started or ended on a guessed time would be saved for good.
    _cachedServerTime = ServerTimeOrNone();
    for (const auto& controller : Ordered()) controller->OnUpdateCall();
    if (HasServerTime()) TryChangeEventsState(CurrentTime());
    CheckActiveStates();
    CheckInactiveStates();
    LoadActiveBundles();
}

void EventsController::TryChangeEventsState(std::int32_t serverTime) {
    bool changed = false;
    const auto ordered = Ordered();
    // The compound assignment always evaluates its right side, so every TryOff() runs; a
    // short-circuiting || would skip the rest after the first change. An event ended here stays in
    // _activeEvents until CheckActiveStates(), so those it excludes can start on the next tick at
    // the earliest.
    for (const auto& controller : ordered) changed |= controller->TryOff(serverTime);
    for (const auto& controller : ordered)
        if (TestEventActivityAllowed(*controller)) changed |= controller->TryOn(serverTime);
    if (changed) GameAnalyticsController::LogEvent(SessionsData("active", EBroadcastChannel::Default));
}

// Reads only the tested event's own exclusions. If A lists B but B does not list A, a running B
// keeps A off, while a running A lets B start. An event without an adopted record is refused.
bool EventsController::TestEventActivityAllowed(const BaseEventController& controller) const {
    const auto& record = controller.LibItem();
    if (!record) return false;
    if (record->incompatibility.empty()) return true;
    for (const auto& active : _activeEvents) {
        const auto& other = active->LibItem();
        if (!other) continue;
        if (std::find(record->incompatibility.begin(), record->incompatibility.end(), other->id) !=
            record->incompatibility.end())
            return false;
    }
    return true;
}

void EventsController::CheckActiveStates() {
    for (auto it = _activeEvents.begin(); it != _activeEvents.end(); ++it) {
        if ((*it)->IsActive()) continue;
        // Copied before the erase, which invalidates the iterator. The return follows for the same
        // reason, so one event moves per tick and a second waits for the next.
        auto controller = *it;
        _activeEvents.erase(it);
        _inactiveEvents.push_back(controller);
        Unsubscribe(*controller);
        return;
    }
}

void EventsController::CheckInactiveStates() {
    for (auto it = _inactiveEvents.begin(); it != _inactiveEvents.end(); ++it) {
        // An event waiting its turn here is running already, but is not yet subscribed or given
        // LoadBundles().
        if (!(*it)->IsActive()) continue;
        auto controller = *it;
        _inactiveEvents.erase(it);
        _activeEvents.push_back(controller);
        Subscribe(*controller);
        return;
    }
}

void EventsController::ActiveAndInactiveEventsOnInit() {
    const auto ordered = Ordered();
    for (const auto& controller : ordered) {
        if (!controller->IsActive() || Contains(_activeEvents, controller.Get())) continue;
        _activeEvents.push_back(controller);
        Subscribe(*controller);
    }
    // From the last to the first: of two running events that exclude each other the earlier stays.
    for (auto index = static_cast<std::ptrdiff_t>(_activeEvents.size()) - 1; index >= 0; --index) {
        auto controller = _activeEvents[static_cast<std::size_t>(index)];
        if (TestEventActivityAllowed(*controller)) continue;
        // Still subscribed at this point, so a data change raised by the forced end reaches the
        // save. Walking backwards, the erase shifts only entries already tested. With A before B,
        // each listing the other, B is tested first and removed, then A passes.
        controller->ForceDeactivation();
        Erase(_activeEvents, controller.Get());
        Unsubscribe(*controller);
    }
    // Picks up the events just forced off as well, since they are now in neither list.
    for (const auto& controller : ordered)
        if (!Contains(_activeEvents, controller.Get()) && !Contains(_inactiveEvents, controller.Get()))
            _inactiveEvents.push_back(controller);
}

// Runs on every tick while something is active, so LoadBundles() is called repeatedly for the same
// event and its implementations must tolerate that.
void EventsController::LoadActiveBundles() {
    if (_activeEvents.empty()) return;
    auto process = MakeShared<Core::ParallelProcess>(false, "EventsController.LoadBundles");
    for (const auto& controller : _activeEvents) {
        Ref<BaseEventController> event = controller;
        process->AddAsyncAction(Callback<void(Core::ProcessDone)>(controller.Get(), [event](Core::ProcessDone done) {
            if (event) event->LoadBundles(std::move(done));
        }));
    }
    process->Execute();
}

void EventsController::Subscribe(BaseEventController& controller) {
    // Removing first keeps a single subscription, so one data change causes one save.
    controller.OnInternalDataChanged.Remove(this, &EventsController::OnEventDataChanged);
    controller.OnInternalDataChanged.Add(this, &EventsController::OnEventDataChanged);
}

void EventsController::Unsubscribe(BaseEventController& controller) {
    controller.OnInternalDataChanged.Remove(this, &EventsController::OnEventDataChanged);
}

}  // namespace Quorlin::Game
