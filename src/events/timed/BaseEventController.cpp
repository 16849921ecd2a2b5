/*
 * Runs the phases of a timed event: it picks the library record that applies, keeps dates and
 * on/off state in the player's save record, and switches the event by server time. ReloadData must
 * supply the save record before Init, which chooses the library record and aligns the saved dates
 * with it. TryOn and TryOff then move the save through phases of Duration seconds with Cooldown
 * seconds between them. In the save, a bank id of 0 means that no record is chosen, and a state
 * end of 0 that the end has to be worked out again. CreateBundles must run before LoadUiBundle,
 * which otherwise has nothing to load.
 */
#include "events/timed/BaseEventController.h"

#include <algorithm>
#include <limits>

#include "events/battlepass/BundleData.h"
#include "events/timed/EventsController.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/events/EventLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game {
namespace {

// Record dates are in milliseconds, while the save and the clock use seconds. The fraction is cut
// off: 1999 becomes 1.
std::int32_t ToSeconds(std::uint64_t milliseconds) { return static_cast<std::int32_t>(milliseconds / 1000); }

// Skips null entries and gives an empty pointer when no record has the id.
Shared<EventLibItem> FindById(const std::vector<Shared<EventLibItem>>& items, std::int32_t id) {
    for (const auto& item : items)
        if (item && item->id == id) return item;
    return {};
}

}  // namespace

BaseEventController::BaseEventController(EventType eventType) : _eventType(eventType) {}

BaseEventController::~BaseEventController() = default;

// Player subcontroller ---------------------------------------------------------------------

void BaseEventController::ReloadData(const Shared<Save::PlayerData>& newData) {
    // Null data keeps the record held so far. The switch below likewise leaves it alone for event
    // types it does not list.
    if (!newData) return;
    switch (_eventType) {
        case EventType::WhellOfFortune:
            _eventSaveItem = newData->whellOfFortuneEventItem;
            break;
        case EventType::MysteryCase:
            _eventSaveItem = newData->mysteryCaseEventItem;
            break;
    }
}

// Lets go of the save record only; the library record and the bundles stay.
void BaseEventController::Clear() { _eventSaveItem.Reset(); }

void BaseEventController::Init() {
    _isDisposed = false;
    const auto type = GameEventsManager::GetEventType(_eventType);
    auto library = EventLibrary::Instance();
    // An unknown type or a missing library gives an empty list, and FindSuitableLibItem then finds
    // nothing.
    _allLibItems = type && library ? library->GetAllActiveLibItems(*type) : std::vector<Shared<EventLibItem>>{};
    // Cleared before the save is tested, so a failed set-up does not keep the record of an earlier
    // one.
    _libItem = {};
    if (!_eventSaveItem) {
        Core::Debug::LogError("EventController: no save record for " + GameEventsManager::EventTypeName(_eventType));
        return;
    }
    _libItem = FindSuitableLibItem();
    if (!_libItem) return;
    // Must come before SetCurrentBankId: it may clear the bank id, which is then set anew. With
    // false, the dates are aligned but ResetSaveData is not called.
    ApplyRecordTiming(false);
    SetCurrentBankId();
    auto& save = *_eventSaveItem;
    if (save.BeginEventDateLastIteration() == 0) save.SetIsActiveState(false);
    // The end is 0 when the record has no end date, for instance. It is then taken as the start
    // plus the duration.
    if (save.StateEndServerTime() == 0) {
        save.SetStateEndServerTime(_beginServerDate + Duration());
        save.SetIsActiveState(false);
    }
}

// Aligns the save again after the library record was changed, without choosing one. Unlike Init it
// asks for a full reset when the dates differ.
void BaseEventController::Reinit() {
    if (!_libItem || !_eventSaveItem) return;
    _isDisposed = false;
    ApplyRecordTiming(true);
    auto& save = *_eventSaveItem;
    if (save.BeginEventDateLastIteration() == 0) save.SetIsActiveState(false);
    // ResetSaveData has set the end to 0 if the reset took place, so this is where the end of the
    // new record gets filled in.
    if (save.StateEndServerTime() == 0) {
        save.SetStateEndServerTime(_beginServerDate + Duration());
        save.SetIsActiveState(false);
    }
}

// The record's default duration and dates, and the reset of a save that belongs to another
// window of dates.
void BaseEventController::ApplyRecordTiming(bool resetSave) {
    // A reference into the library record, so the duration worked out below stays there for later
    // calls. Begin 1,000,000 and end 4,600,000 give 4600 - 1000 = 3600 seconds; an end before the
    // begin gives 0.
    auto& event = _libItem->event;
    if (event.duration == 0 && event.end != 0)
        event.duration = std::max(0, ToSeconds(event.end) - ToSeconds(event.begin));
    _beginServerDate = ToSeconds(event.begin);
    _endServerDate = ToSeconds(event.end);
    auto& save = *_eventSaveItem;
    // A record without a begin date takes over the saved one, so the comparison below does not see
    // a change of date.
    if (_beginServerDate == 0 && save.BeginEventDate() != 0) _beginServerDate = save.BeginEventDate();
    // Any one difference is enough: another begin, a saved id of another record, or another end.
    // An unset id and a record without an end date are not compared.
    const bool otherWindow = _beginServerDate != save.BeginEventDate() ||
                             (save.BankId() != 0 && save.BankId() != _libItem->id) ||
                             (_endServerDate != 0 && _endServerDate != save.StateEndServerTime());
    if (!otherWindow) return;
    save.SetBeginEventDate(_beginServerDate);
    save.SetBeginEventDateLastIteration(_beginServerDate);
    save.SetStateEndServerTime(_endServerDate);
    save.SetIsActiveState(false);
    // Clearing the id makes SetCurrentBankId choose again, including its targeting test.
    save.SetBankId(0);
    // This also sets the state end written above back to 0; Reinit fills it in afterwards.
    if (resetSave) ResetSaveData();
}

void BaseEventController::Dispose() {
    Clear();
    // A bundle load may still be running; its completion in LoadUiBundle reads this flag and
    // leaves the bundle data alone.
    _isDisposed = true;
}

// State -------------------------------------------------------------------------------------

std::int32_t BaseEventController::Duration() const { return _libItem ? _libItem->event.duration : 0; }

// Zero counts as repeating: the next phase follows without a pause. A negative value means that
// the event does not repeat.
bool BaseEventController::HasIteration() const { return _libItem && _libItem->event.Iteration() >= 0; }

// Gives 0 both for an event without a pause and for one that does not repeat, so test HasIteration
// to tell them apart.
std::int32_t BaseEventController::Cooldown() const { return HasIteration() ? _libItem->event.Iteration() : 0; }

// Without a save record the answer is true; callers that need the record test for it themselves.
bool BaseEventController::HasBankId() const { return !_eventSaveItem || _eventSaveItem->BankId() != 0; }

// Subtracts in 64 bits and clamps, since two 32-bit times can lie too far apart: 2,000,000,000
// minus -2,000,000,000 gives 2,147,483,647 instead of wrapping round.
std::int32_t SecondsBetween(std::int64_t later, std::int64_t earlier) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(later - earlier, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A phase already over, or a state end of 0, gives 0 and not a negative number.
std::int32_t BaseEventController::GetLeftTime() const {
    if (!_eventSaveItem) return 0;
    return std::max(0, SecondsBetween(_eventSaveItem->StateEndServerTime(), CurrentTime()));
}

bool BaseEventController::IsActive() const {
    // The kinds count a finished event as inactive; the test without the connection does not.
    return !IsFinished() && IsActiveNoCheckConnection() && Core::InternetChecker::IsConnectionAvailable();
}

bool BaseEventController::IsActiveNoCheckConnection() const {
    // The saved flag alone is not enough: it stays set after the time has run out until TryOff
    // clears it, so the remaining time is tested as well.
    return _libItem && HasBankId() && _eventSaveItem && _eventSaveItem->IsActiveState() && GetLeftTime() > 0;
}

bool BaseEventController::IsReadyToShow() const { return IsActive(); }

bool BaseEventController::IsReadyToShowNoConnection() const { return IsActiveNoCheckConnection(); }

std::string BaseEventController::UpdateTimer(std::int32_t seconds) const {
    return Utils::TimeUtil::SecondsToTimeString(seconds);
}

std::int32_t BaseEventController::CurrentTime() const {
    // The events controller's clock comes first; the utility timestamp serves when there is no
    // controller.
    if (_eventsController) return _eventsController->CurrentTime();
    return Utils::TimeUtil::GetTimestamp();
}

void BaseEventController::SaveState() {
    if (_eventsController) _eventsController->SaveState();
}

void BaseEventController::SaveOpenedWindowTime() {
    if (!_eventSaveItem) return;
    _eventSaveItem->SetLastWindowShowTime(CurrentTime());
    SaveState();
}

// True only when the state really changed from off to on, so a second call returns false and saves
// nothing.
bool BaseEventController::TurnOnEvent() {
    if (!_eventSaveItem || _eventSaveItem->IsActiveState()) return false;
    _eventSaveItem->SetIsActiveState(true);
    SaveState();
    return true;
}

void BaseEventController::TurnOffEvent() {
    if (!_eventSaveItem || !_eventSaveItem->IsActiveState()) return;
    _eventSaveItem->SetIsActiveState(false);
    SaveState();
}

// Clears the last window time, the active flag and the state end. The begin dates and the bank id
// stay, because TryOn and TryBeginNewIteration count the next phase from them.
void BaseEventController::ResetSaveData() {
    if (!_eventSaveItem) return;
    _eventSaveItem->SetLastWindowShowTime(0);
    _eventSaveItem->SetIsActiveState(false);
    _eventSaveItem->SetStateEndServerTime(0);
    SaveState();
}

void BaseEventController::DebugResetEvent() { ResetSaveData(); }

void BaseEventController::OnApplicationPause(bool /*paused*/) {}

void BaseEventController::OnUpdateCall() {
    OnTick.Raise();
    _onUpdate.Raise(GetLeftTime());
}

// Phases ------------------------------------------------------------------------------------

bool BaseEventController::CanChangeState() const {
    // The event stays as it is until a record is chosen, whichever way it is to be switched.
    if (!_libItem || !HasBankId()) return false;
    const int startOnLevel = _libItem->event.startOnLevel;
    // A start level of 0 means no level limit, so the player is not needed. With a limit, a
    // missing player or level controller gives false.
    if (startOnLevel == 0) return true;
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Ref<LevelController>();
    return levels && static_cast<std::int64_t>(levels->CurrentLevelOrder()) >= startOnLevel;
}

bool BaseEventController::TryOn(std::int32_t serverTime) {
    if (!_eventSaveItem || _eventSaveItem->IsActiveState()) return false;
    // May replace _libItem and realign the dates, so it has to run before the duration and the
    // last start are read.
    if (!SetCurrentBankId()) return false;
    // A time of -1 stands for no time at all and changes nothing.
    if (!CanChangeState() || serverTime == -1) return false;
    auto& save = *_eventSaveItem;
    const std::int32_t duration = Duration();
    // The last phase is over, so a repeating event first moves on to its newest one. If that is
    // not due yet, the dates stay and the range test below refuses.
    if (serverTime >= save.BeginEventDateLastIteration() + duration) TryBeginNewIteration(serverTime);
    // An event with no date anywhere starts now. Starting one second back keeps the current time
    // from falling before the start.
    if (_beginServerDate == 0 && save.BeginEventDate() == 0 && save.BeginEventDateLastIteration() == 0) {
        save.SetBeginEventDateLastIteration(CurrentTime() - 1);
        save.SetBeginEventDate(CurrentTime() - 1);
    }
    // Read again here, because both steps above may have moved the start.
    const std::int32_t last = save.BeginEventDateLastIteration();
    // The phase includes its first second and excludes its end: with a start of 1000 and a
    // duration of 300, 1000 to 1299 turn it on and 1300 does not.
    if (serverTime >= last + duration || serverTime < last) return false;
    save.SetStateEndServerTime(last + duration);
    return TurnOnEvent();
}

bool BaseEventController::TryOff(std::int32_t serverTime) {
    if (!_eventSaveItem || !_eventSaveItem->IsActiveState()) return false;
    if (!CanChangeState() || serverTime == -1) return false;
    const std::int32_t last = _eventSaveItem->BeginEventDateLastIteration();
    // Before the end there is one reason to switch off: the time lies before the phase's start,
    // and the server's time has been received. Without that time, an early clock proves nothing
    // and the event stays on.
    if (serverTime < last + Duration()) {
        if (serverTime >= last || !ServerTimeReceived()) return false;
        SwitchOff();
        return true;
    }
    // In this order, because SwitchOff sets the state end to 0 and TryBeginNewIteration then
    // writes the new one. During the cooldown no new phase is due, and the end stays 0 until TryOn
    // sets it.
    SwitchOff();
    TryBeginNewIteration(serverTime);
    return true;
}

void BaseEventController::SwitchOff() {
    if (!_eventSaveItem || !_eventSaveItem->IsActiveState()) return;
    TurnOffEvent();
    ResetSaveData();
}

bool BaseEventController::ServerTimeReceived() const {
    // An approximate time of 0 is read as no answer from the server yet.
    return PingController::Instance()->ApproximateServerTimeMs() != 0;
}

// Moves the saved start to the newest phase once the last one and its cooldown are over. Events
// that do not repeat are left alone.
void BaseEventController::TryBeginNewIteration(std::int32_t timeStamp) {
    if (!HasIteration() || !_eventSaveItem) return;
    auto& save = *_eventSaveItem;
    const std::int32_t duration = Duration();
    const std::int32_t cooldown = Cooldown();
    std::int32_t last = save.BeginEventDateLastIteration();
    if (timeStamp < last + duration + cooldown) return;
    const std::int32_t period = duration + cooldown;
    if (_beginServerDate != 0 || save.BeginEventDate() != 0 || last != 0) {
        // The newest phase start not later than the time, a whole number of periods on.
        if (period > 0) last += (timeStamp - last) - ((timeStamp - last) % period);
    } else {
        last = CurrentTime() - 1;
        save.SetBeginEventDate(last);
    }
    save.SetBeginEventDateLastIteration(last);
    save.SetStateEndServerTime(last + duration);
    // A new phase may belong to another record or no longer suit the player, so the id is dropped
    // and chosen anew.
    save.SetBankId(0);
    SetCurrentBankId();
    SaveState();
}

// Ends a running phase at once by moving it back in time. Start 1000, duration 300 and time now
// 1200 leave 100 seconds, so the start becomes 900 and the phase ends at 1200. Without the shift,
// TryOn would find the same phase still running and turn it on again.
void BaseEventController::ForceDeactivation() {
    if (!_eventSaveItem || !_eventSaveItem->IsActiveState()) return;
    auto& save = *_eventSaveItem;
    const std::int32_t left = std::max(0, SecondsBetween(save.StateEndServerTime(), CurrentTime()));
    save.SetBeginEventDateLastIteration(save.BeginEventDateLastIteration() - left);
    save.SetStateEndServerTime(save.StateEndServerTime() - left);
    TurnOffEvent();
    ResetSaveData();
}

// The record ------------------------------------------------------------------------------

Shared<EventLibItem> BaseEventController::FindSuitableLibItem() {
    // The save record must be present; Init returns before this call when it is not.
    auto& save = *_eventSaveItem;
    Shared<EventLibItem> found;
    // With at most one candidate the saved id decides. An id that is no longer in the list is
    // cleared, and the single record left, if there is one, is taken below.
    if (save.BankId() != 0 && _allLibItems.size() <= 1) {
        found = FindById(_allLibItems, save.BankId());
        if (found) return found;
        Core::Debug::LogWarning("EventController: libItem of id " + std::to_string(save.BankId()) + " does not exist!");
        save.SetBankId(0);
    }
    if (_allLibItems.size() == 1) {
        found = _allLibItems.front();
    } else if (_allLibItems.size() > 1) {
        // With several candidates the saved record is kept while its phase lasts, even if another
        // is current by date. After that the dates decide, and the saved record is the fallback.
        if (CurrentTime() < save.StateEndServerTime()) {
            found = FindById(_allLibItems, save.BankId());
        } else {
            found = GameEventsManager::GetCurrentLibItem(_allLibItems, CurrentTime());
            if (!found) found = FindById(_allLibItems, save.BankId());
        }
    }
    if (!found)
        Core::Debug::LogWarning("EventController: libItem of eventType " +
                                GameEventsManager::EventTypeName(_eventType) + " does not exist!");
    return found;
}

// Makes sure that a record is chosen and suits the player; true means the save holds its id. It
// can replace _libItem, so values read from the record earlier may be out of date after the call.
bool BaseEventController::SetCurrentBankId() {
    if (!_eventSaveItem) return false;
    auto& save = *_eventSaveItem;
    if (save.BankId() != 0) {
        // A single candidate cannot be replaced, and a running phase keeps its record.
        if (_allLibItems.size() < 2 || CurrentTime() < save.StateEndServerTime()) return true;
        auto current = GameEventsManager::GetCurrentLibItem(_allLibItems, CurrentTime());
        if (!current) current = FindById(_allLibItems, save.BankId());
        if (current && current->id == save.BankId()) return true;
        if (!current) return false;
        _libItem = current;
        save.SetBankId(current->id);
        SaveState();
        // Realigning the dates to the new record may set the bank id back to 0. That is why the
        // code goes on below and sets it once more after the targeting test.
        Reinit();
    }
    if (!_libItem) return false;
    // Targeting is tested when an id is being chosen; an id that is kept returns above without it.
    auto player = Player::Instance();
    if (!player || !player->CheckTargeting(_libItem->targeting)) return false;
    save.SetBankId(_libItem->id);
    return true;
}

// Bundles ---------------------------------------------------------------------------------

Shared<IAssetFactory> BaseEventController::GetBundleFactory(EBundleName bundleName) const {
    auto found = _bundles.find(bundleName);
    // An unknown name and an entry without data both give an empty factory.
    return found == _bundles.end() || !found->second ? Shared<IAssetFactory>() : found->second->BundleFactory();
}

Shared<BundleLibItem> BaseEventController::GetBundleLibItem(EBundleName bundleName) const {
    if (!_libItem) return {};
    // Any name other than UI reads the art bundle.
    const int id = bundleName == EBundleName::UI ? _libItem->uiBundle : _libItem->artBundle;
    // An id of 0 means that the record names no bundle, which is a warning. An id that the library
    // does not know is an error.
    if (id == 0) {
        Core::Debug::LogWarning("On current season event bundle is not selected");
        return {};
    }
    auto library = BundleLibrary::Instance();
    auto record = library ? library->GetItem(id) : Shared<BundleLibItem>();
    if (!record) Core::Debug::LogError("Not found BundleLibItem with id - " + std::to_string(id));
    return record;
}

// Makes an entry for both names even when the record is missing, so LoadUiBundle can look up UI
// and call the entries without testing them for null.
void BaseEventController::CreateBundles() {
    ClearBundles();
    for (const auto name : {EBundleName::UI, EBundleName::Art})
        _bundles[name] = MakeShared<BundleData>(GetBundleLibItem(name));
}

void BaseEventController::ClearBundles() {
    // The entries are cleared before the map lets go of them. Dropping the ready flag lets a later
    // LoadUiBundle start again.
    for (auto& [name, bundle] : _bundles)
        if (bundle) bundle->Clear();
    _bundles.clear();
    _isAllBundlesReady = false;
}

void BaseEventController::LoadUiBundle(Callback<void()> onDone,
                                       const std::function<void(const Shared<IAssetFactory>&)>& storeFactory) {
    // The tick's process waits for each event: every way out answers it, so none is left open.
    if (!_libItem || _bundles.empty() || _isAllBundlesReady) return onDone();
    const bool allReady =
        std::all_of(_bundles.begin(), _bundles.end(), [](const auto& entry) { return entry.second->BundleReady(); });
    const bool anyLoading =
        std::any_of(_bundles.begin(), _bundles.end(), [](const auto& entry) { return entry.second->BundleLoading(); });
    // A call made while a load is running is answered at once; it does not wait for that load to
    // end.
    if (allReady || anyLoading) return onDone();
    // All entries are marked, although only the UI bundle is loaded here, so that another tick
    // does not start a second load.
    for (auto& [name, bundle] : _bundles) bundle->SetBundleLoading(true);
    auto ui = _bundles.at(EBundleName::UI);
    if (!ui->BundleLibItem()) {
        // Stays loading: without its record the event is never ready until the next set-up.
        Core::Debug::LogError("EventController: no UI bundle record for " +
                              GameEventsManager::EventTypeName(_eventType));
        return onDone();
    }
    auto assets = GameAssetsController::Instance();
    if (!assets) return onDone();
    auto factory = assets->GetAssetFactory(ui->BundleLibItem(), false);
    // The caller gets the factory even if it is empty; the test for that comes after.
    storeFactory(factory);
    ui->SetBundleFactory(factory);
    if (!factory) {
        ui->SetBundleLoading(false);
        return onDone();
    }
    // Attached before the preload starts, so that an error raised during it finds its handler.
    factory->HandleOnBundleError(Callback<void()>(this, [ui, onDone] {
        ui->SetBundleLoading(false);
        onDone();
    }));
    factory->PreloadAllAssets(Callback<void()>(this, [this, ui, onDone] {
        // After Dispose the bundle data is left alone, but the waiting process still gets its
        // answer.
        if (_isDisposed) return onDone();
        ui->OnBundlePreloaded();
        // Read after OnBundlePreloaded, which has to take in the result first. The flag follows
        // the UI bundle alone and makes later calls return at the top.
        if (ui->BundleReady()) _isAllBundlesReady = true;
        onDone();
    }));
}

}  // namespace Quorlin::Game
