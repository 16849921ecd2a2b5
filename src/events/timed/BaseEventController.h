#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "events/timed/GameEventsManager.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

using Core::Callback;

class EventLibItem;
class EventsController;
class BundleData;
class BundleLibItem;
class IAssetFactory;
enum class EBundleName : std::int32_t;

namespace Save {
class IEventItem;
}

/// Seconds from `earlier` to `later`, held inside 32 bits: stored stamps come from the save
/// document and may be anything, so their differences are taken without overflowing.
std::int32_t SecondsBetween(std::int64_t later, std::int64_t earlier);

/// What any timed event shows of itself to those that follow it.
class IEvent {
public:
    virtual ~IEvent() = default;
    /// Raised on each events tick, before the countdown listeners.
    virtual Core::Event<>& OnTickEvent() = 0;
    virtual bool IsActive() const = 0;
    virtual GameEventsManager::EventType GetEventType() const = 0;
};

/// One timed event: the record it runs on, its phases of `Duration` on and `Cooldown` off on the
/// events clock, its saved state and its bundles. Each kind derives from it.
class BaseEventController : public PlayerSubcontroller, public IEvent {
public:
    using EventType = GameEventsManager::EventType;

    explicit BaseEventController(EventType eventType);
    ~BaseEventController() override;

    // Player subcontroller --------------------------------------------------------------
    void ReloadData(const Shared<Save::PlayerData>& newData) override;
    /// Drops the save record; the kinds first clear their bundles.
    void Clear() override;
    void Init() override;
    void Dispose() override;

    // IEvent ----------------------------------------------------------------------------
    Core::Event<>& OnTickEvent() override { return OnTick; }
    bool IsActive() const override;
    EventType GetEventType() const override { return _eventType; }

    /// Phase length in seconds; 0 without a record.
    virtual std::int32_t Duration() const;
    /// Pause between phases in seconds; 0 without iterations.
    virtual std::int32_t Cooldown() const;
    virtual bool IsFinished() const { return false; }
    virtual bool IsFinishedCompletely() const { return false; }
    virtual bool IsActiveNoCheckConnection() const;
    virtual bool IsReadyToShow() const;
    virtual bool IsReadyToShowNoConnection() const;
    /// Seconds left of the current phase, never below 0.
    virtual std::int32_t GetLeftTime() const;
    /// The countdown text of `seconds` (two largest units).
    virtual std::string UpdateTimer(std::int32_t seconds) const;
    /// Switches the event on; returns whether it changed.
    virtual bool TurnOnEvent();
    virtual void TurnOffEvent();
    /// Starts a phase when `serverTime` lies inside one; returns whether the event switched on.
    virtual bool TryOn(std::int32_t serverTime);
    /// Ends the phase once `serverTime` passed it; returns whether the event switched off.
    virtual bool TryOff(std::int32_t serverTime);
    /// Starts loading the event's bundles; `onDone` runs once the UI bundle is ready.
    virtual void LoadBundles(Callback<void()> onDone) = 0;
    /// The end-of-phase reset; the kinds reset their own fields first.
    virtual void ResetSaveData();
    /// The factory of a loaded bundle, none before.
    virtual Shared<IAssetFactory> GetBundleFactory(EBundleName bundleName) const;
    /// The adopted record's bundle record of that kind, none (logged) when it has none.
    virtual Shared<BundleLibItem> GetBundleLibItem(EBundleName bundleName) const;
    /// Works the save out again for a newly adopted record.
    virtual void Reinit();
    /// The per-tick notice: `OnTick`, then the countdown listeners with the seconds left.
    virtual void OnUpdateCall();
    virtual void OnApplicationPause(bool paused);
    virtual void DebugResetEvent();

    // Non-virtual -----------------------------------------------------------------------
    bool HasIteration() const;
    /// No save record, or a record adopted in it.
    bool HasBankId() const;
    bool IsTimeExpired() const { return GetLeftTime() <= 0; }
    /// The events clock (epoch seconds): the server time cached at the tick, else the game clock.
    std::int32_t CurrentTime() const;
    void SaveOpenedWindowTime();
    void TryBeginNewIteration(std::int32_t timeStamp);
    bool CanChangeState() const;
    /// Whether the event may run with its record; adopts the record that holds now once the
    /// current phase is over.
    bool SetCurrentBankId();
    /// Ends the running phase now, so the pause starts now.
    void ForceDeactivation();
    Shared<EventLibItem> FindSuitableLibItem();

    const Shared<Save::IEventItem>& EventSaveItem() const { return _eventSaveItem; }
    const Shared<EventLibItem>& LibItem() const { return _libItem; }
    const std::vector<Shared<EventLibItem>>& AllLibItems() const { return _allLibItems; }
    std::int32_t BeginServerDate() const { return _beginServerDate; }
    std::int32_t EndServerDate() const { return _endServerDate; }
    bool IsDisposed() const { return _isDisposed; }

    /// Countdown listeners (seconds left), called on each tick. The same owner and method is
    /// subscribed once however often it is added.
    template <class O, class C>
    void AddOnUpdate(O* owner, void (C::*method)(int)) {
        _onUpdate.Remove(owner, method);
        _onUpdate.Add(owner, method);
    }
    template <class O, class C>
    void RemoveOnUpdate(O* owner, void (C::*method)(int)) {
        _onUpdate.Remove(owner, method);
    }

    Core::Event<> OnTick;

    /// Set by the events controller that owns this event.
    void SetEventsController(Ref<EventsController> owner) { _eventsController = std::move(owner); }

protected:
    /// Saves through the events controller (always reaches the save).
    void SaveState();
    /// Raises this event's own data-changed event (saves only while the event is active).
    void RaiseOwnDataChanged() { DispatchInternalDataChanged(); }
    /// A fresh bundle map with one entry per bundle kind.
    void CreateBundles();
    /// Clears and forgets every bundle entry.
    void ClearBundles();
    /// Loads the UI bundle as both kinds do; `storeFactory` keeps the factory on the kind.
    void LoadUiBundle(Callback<void()> onDone, const std::function<void(const Shared<IAssetFactory>&)>& storeFactory);

    std::map<EBundleName, Shared<BundleData>> _bundles;
    bool _isAllBundlesReady = false;

private:
    void ApplyRecordTiming(bool resetSave);
    void SwitchOff();
    bool ServerTimeReceived() const;

    EventType _eventType;
    Core::Event<int> _onUpdate;
    Shared<Save::IEventItem> _eventSaveItem;
    Shared<EventLibItem> _libItem;
    std::vector<Shared<EventLibItem>> _allLibItems;
    std::int32_t _beginServerDate = 0;
    std::int32_t _endServerDate = 0;
    bool _isDisposed = false;
    Ref<EventsController> _eventsController;
};

}  // namespace Quorlin::Game
