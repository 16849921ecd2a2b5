/*
 * Runs the wheel event on top of its save record: spins change section weights and gather gains,
 * and the gains are paid through the winnings object. ReloadData fetches the record, Init then
 * prepares the sections, and most methods tolerate a null record or library item. An open visit is
 * the shared state to watch, because both Init and ResetSaveData spare the gains while it lasts.
 * The changes made by spins, adverts and window opening are announced through RaiseOwnDataChanged.
 */
#include "events/timed/WheelOfFortuneEventController.h"

#include <algorithm>

#include "events/timed/TimedEventRewards.h"
#include "library/records/events/EventLibItem.h"
#include "library/rewards/DropItem.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game {
// The winnings object gets functions instead of a pointer to the list, because ReloadData can
// replace the save record at run time. Each call looks at the current record and yields null when
// there is none.
WheelOfFortuneEventController::WheelOfFortuneEventController()
    : BaseEventController(EventType::WhellOfFortune),
      _winnings([this] { return _derivedSaveItem ? &_derivedSaveItem->unclaimedDrop : nullptr; },
                [this] { SaveState(); }) {}

WheelOfFortuneEventController::~WheelOfFortuneEventController() = default;

// Life cycle --------------------------------------------------------------------------------

void WheelOfFortuneEventController::ReloadData(const Shared<Save::PlayerData>& newData) {
    // The cast gives null when the record is of another kind, which is why the methods below test
    // _derivedSaveItem before using it.
    BaseEventController::ReloadData(newData);
    // Read again each time: a replaced document has its own record.
    _derivedSaveItem = Shared<Save::WhellOfFortuneEventItem>(
        std::dynamic_pointer_cast<Save::WhellOfFortuneEventItem>(EventSaveItem().Std()));
}

// Leaves _visitOpen as it is: Init reads it to decide whether the gains of a window still on
// screen must be kept.
void WheelOfFortuneEventController::Clear() {
    ClearBundles();
    BaseEventController::Clear();
    _derivedSaveItem.Reset();
}

void WheelOfFortuneEventController::Init() {
    BaseEventController::Init();
    if (!LibItem()) return;
    CreateBundles();
    // Set up again under an open window, the visit keeps its gains: the window pays them on closing.
    if (!_visitOpen) ResetEventData(false);
    PrepareRewards();
    RaiseOwnDataChanged();
}

bool WheelOfFortuneEventController::IsFinished() const { return _derivedSaveItem && _derivedSaveItem->isFinished; }

bool WheelOfFortuneEventController::IsReadyToShow() const {
    return BaseEventController::IsReadyToShow() && _isAllBundlesReady;
}

bool WheelOfFortuneEventController::IsReadyToShowNoConnection() const {
    return BaseEventController::IsReadyToShowNoConnection() && _isAllBundlesReady;
}

void WheelOfFortuneEventController::LoadBundles(Callback<void()> onDone) {
    LoadUiBundle(std::move(onDone), [this](const Shared<IAssetFactory>& factory) { _wheelOfFortuneFactory = factory; });
}

void WheelOfFortuneEventController::ResetSaveData() {
    // Resets the record for a new phase. _visitOpen has to be read before ResetEventData runs, as
    // that call sets it to false and discards the gains.
    if (!_derivedSaveItem) return;
    auto& save = *_derivedSaveItem;
    if (_visitOpen) {
        // The window is open: its gains stay, to be paid when the visit ends.
        save.needToShowEventWindow = true;
    } else {
        ResetEventData(true);
        _winnings.DropUnclaimed();
    }
    save.isFinished = false;
    save.showAdsCount = 0;
    save.lastSpinTime = 0;
    BaseEventController::ResetSaveData();
}

// State -------------------------------------------------------------------------------------

const Records::EventData* WheelOfFortuneEventController::Event() const {
    // The pointer leads into the library item, so fetch it afresh instead of storing it.
    return LibItem() ? &LibItem()->event : nullptr;
}

bool WheelOfFortuneEventController::NeedToShowEventWindow() const {
    return _derivedSaveItem && _derivedSaveItem->needToShowEventWindow;
}

int WheelOfFortuneEventController::ShowAdsCount() const {
    return _derivedSaveItem ? _derivedSaveItem->showAdsCount : 0;
}

// The test is strict: at exactly 0 seconds left the spin is not free yet.
bool WheelOfFortuneEventController::CanFreeSpin() const { return TimeToFreeSpin() < 0; }

// The sum is widened to 64 bits so that a late timestamp plus a long cooldown can't overflow. With
// a last spin at 1000 and a cooldown of 600, time 1500 leaves 100 seconds, 1600 leaves 0, and 1601
// gives -1, which makes the spin free.
std::int32_t WheelOfFortuneEventController::TimeToFreeSpin() const {
    const std::int32_t lastSpin = _derivedSaveItem ? _derivedSaveItem->lastSpinTime : 0;
    const std::int32_t cooldown = Event() ? Event()->cooldown : 0;
    return SecondsBetween(std::int64_t(lastSpin) + cooldown, CurrentTime());
}

// Spins -------------------------------------------------------------------------------------

void WheelOfFortuneEventController::PrepareRewards() {
    _rewardItems.clear();
    // The list and _emptyItem share this one object, so a weight changed through either is seen by
    // both.
    _emptyItem = MakeShared<WhellRewardItem>(0.0f, std::nullopt);
    _rewardItems.push_back(_emptyItem);
    const auto* event = Event();
    if (!event) return;
    // Starts one increment below the losing section's weight, because OnSpinDone adds an increment
    // before using it. The first win therefore lifts the empty section from 0 to exactly
    // weightLosingSection, provided maxWeight allows it.
    _lastEmptyRewardWeight = event->weightLosingSection - event->weightIncrement;
    for (const auto& section : event->dropAndWeight)
        _rewardItems.push_back(MakeShared<WhellRewardItem>(section.weight, Drops(section.drop)));
}

// Starts the cooldown and moves the empty section's weight. With a losing weight of 10, an
// increment of 5 and a maximum of 18, three wins give 10, 15 and 18, and further wins leave it at
// 18. An empty result sets it to 0 and the remembered weight to 13, so the next win brings it back
// to 18.
void WheelOfFortuneEventController::OnSpinDone(WhellRewardItem& whellReward) {
    if (_derivedSaveItem) _derivedSaveItem->lastSpinTime = CurrentTime();
    const auto* event = Event();
    const float increment = event ? event->weightIncrement : 0.0f;
    if (!whellReward.IsEmpty()) {
        const auto items = whellReward.Drop->GetAllDropItems();
        // Just the first item of a section's drop is counted as gained, so further items in the
        // same drop would not be paid.
        if (!items.empty()) UpdateGainedRewards(*items.front());
        if (_emptyItem) {
            const float maxWeight = event ? event->maxWeight : 0.0f;
            if (_emptyItem->Weight < maxWeight)
                _emptyItem->Weight = std::min(maxWeight, _lastEmptyRewardWeight + increment);
            _lastEmptyRewardWeight = _emptyItem->Weight;
        }
    } else {
        whellReward.Weight = 0;
        // Steps back by one increment, so the next win restores the weight the section had before
        // this empty result.
        _lastEmptyRewardWeight -= increment;
    }
    RaiseOwnDataChanged();
}

// Winnings ----------------------------------------------------------------------------------

const DropDataList& WheelOfFortuneEventController::UnclaimedReward() const { return _winnings.Unclaimed(); }

void WheelOfFortuneEventController::SetUnclaimedReward(DropDataList records) {
    _winnings.SetUnclaimed(std::move(records));
}

void WheelOfFortuneEventController::UpdateGainedRewards(const DropItem& reward) { _winnings.Gain(reward); }

void WheelOfFortuneEventController::CopyGainedRewardsInUnclaimedReward() { _winnings.StoreGained(); }

void WheelOfFortuneEventController::ResetUnclaimedReward() { _winnings.UnstoreGained(); }

// Discards the gains and ends the visit together. Pay or store the gains before calling it.
void WheelOfFortuneEventController::ResetEventData(bool resetShowWin) {
    _winnings.ResetGained();
    _visitOpen = false;
    if (resetShowWin && _derivedSaveItem) _derivedSaveItem->needToShowEventWindow = true;
}

// GiveReward and ClaimUnclaimedReward differ in which set they pay, this visit's gains or the
// stored records; both are shown through the same reward overlay.
void WheelOfFortuneEventController::GiveReward(Callback<void()> onDone) {
    _winnings.PayGained(std::move(onDone), &TimedEventRewards::ShowReward);
}

void WheelOfFortuneEventController::ClaimUnclaimedReward(Callback<void()> onDone) {
    _winnings.PayUnclaimed(std::move(onDone), &TimedEventRewards::ShowReward);
}

void WheelOfFortuneEventController::ResetLastSpinTime() {
    if (!_derivedSaveItem) return;
    // A zero time puts the end of the cooldown far in the past, which makes the next spin free.
    _derivedSaveItem->lastSpinTime = 0;
    RaiseOwnDataChanged();
}

void WheelOfFortuneEventController::OnAdsShowed() {
    if (!_derivedSaveItem) return;
    auto& save = *_derivedSaveItem;
    ++save.showAdsCount;
    const auto* event = Event();
    // The comparison is strict: with a maximum of 3, the fourth advert finishes the event. A price
    // above zero keeps it running whatever the count.
    if (event && save.showAdsCount > event->maxAdvertisementCount && event->price <= 0) save.isFinished = true;
    RaiseOwnDataChanged();
}

void WheelOfFortuneEventController::WindowShowedOnEventStart() {
    // Set before the record is checked, so the visit counts as open even without a save record.
    _visitOpen = true;
    if (!_derivedSaveItem) return;
    _derivedSaveItem->needToShowEventWindow = false;
    RaiseOwnDataChanged();
}

}  // namespace Quorlin::Game
