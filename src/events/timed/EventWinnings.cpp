#include "events/timed/EventWinnings.h"

#include <utility>

#include "events/timed/TimedEventRewards.h"
#include "library/rewards/DropItem.h"

namespace Quorlin::Game {
namespace {

const DropDataList& NoRecords() {
    static const DropDataList none;
    return none;
}

}  // namespace

EventWinnings::EventWinnings(StoredRecords stored, std::function<void()> save)
    : _stored(std::move(stored)), _save(std::move(save)) {}

const DropDataList& EventWinnings::Unclaimed() const {
    const auto* records = _stored();
    return records ? *records : NoRecords();
}

void EventWinnings::SetUnclaimed(DropDataList records) {
    auto* stored = _stored();
    if (!stored) return;
    *stored = std::move(records);
    _save();
}

void EventWinnings::Gain(const DropItem& reward) {
    if (_gained.IsEmpty()) _earlier = Unclaimed();
    _gained.AddToDrops(reward.ConvertToDropData());
    StoreGained();
}

// Without gains everything stored is an earlier game's: it stays as it is.
void EventWinnings::StoreGained() {
    if (_gained.IsEmpty()) return;
    DropDataList records = _earlier;
    for (auto& record : _gained.GetAllDropDatas()) records.push_back(std::move(record));
    SetUnclaimed(std::move(records));
}

void EventWinnings::UnstoreGained() {
    if (_gained.IsEmpty()) return;
    SetUnclaimed(_earlier);
}

void EventWinnings::DropUnclaimed() {
    _earlier.clear();
    if (auto* stored = _stored()) stored->clear();
}

void EventWinnings::PayGained(Core::Callback<void()> onDone, ShowPaid show) {
    if (_gained.IsEmpty()) return onDone();
    // Taken out first: the set is handed out once, whatever calls come after.
    Pay(std::exchange(_gained, Drops()), _earlier, std::move(onDone), show);
}

void EventWinnings::PayUnclaimed(Core::Callback<void()> onDone, ShowPaid show) {
    const DropDataList& unpaid = _gained.IsEmpty() ? Unclaimed() : _earlier;
    if (unpaid.empty()) return onDone();
    const Drops drops(unpaid);
    _earlier.clear();
    Pay(drops, _gained.GetAllDropDatas(), std::move(onDone), show);
}

void EventWinnings::Pay(const Drops& drops, DropDataList keep, Core::Callback<void()> onDone, ShowPaid show) {
    // What stays unclaimed (the earlier records, or a running game's gains) is stored with the
    // credit, in the same save.
    TimedEventRewards::Credit(drops, [this, &keep] { SetUnclaimed(std::move(keep)); });
    show(drops, std::move(onDone));
}

}  // namespace Quorlin::Game
