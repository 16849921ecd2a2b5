#pragma once

#include <functional>

#include "base/Callback.h"
#include "library/rewards/DropData.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

class DropItem;

/// The winnings of a timed event's game or visit: the gains, held in memory, and the records its
/// save keeps unclaimed until they are paid. A game's gains are kept after the records an earlier
/// game left unpaid, so a new game never writes over those.
class EventWinnings {
public:
    /// The save's unclaimed records, none without a save record.
    using StoredRecords = std::function<DropDataList*()>;
    /// Opens the overlay that shows a paid set; `onDone` runs when it closes.
    using ShowPaid = void (*)(const Drops&, Core::Callback<void()>);

    /// Made by the event that holds it, with calls into that event: they live and die with it.
    EventWinnings(StoredRecords stored, std::function<void()> save);

    const Drops& Gained() const { return _gained; }
    const DropDataList& Unclaimed() const;
    /// Stores the records and saves at once.
    void SetUnclaimed(DropDataList records);

    /// Adds a gain and stores it; the first gain of a set keeps what was unpaid till then.
    void Gain(const DropItem& reward);
    /// Stores the gains (after the earlier unpaid records) as unclaimed.
    void StoreGained();
    /// Takes the gains out of the save (they stay in memory); the earlier unpaid records stay.
    void UnstoreGained();
    /// A new game or visit: nothing gained.
    void ResetGained() { _gained = Drops(); }
    /// A phase end drops every unclaimed record.
    void DropUnclaimed();

    /// Hands the gains out once: credited with the save written, then shown; `onDone` at once
    /// when nothing was gained.
    void PayGained(Core::Callback<void()> onDone, ShowPaid show);
    /// Pays what an earlier game left unclaimed, once, then shows it. The gains of a game
    /// still running are not among them: they are paid when it ends.
    void PayUnclaimed(Core::Callback<void()> onDone, ShowPaid show);

private:
    void Pay(const Drops& drops, DropDataList keep, Core::Callback<void()> onDone, ShowPaid show);

    StoredRecords _stored;
    std::function<void()> _save;
    Drops _gained;
    /// What the save held unpaid when the current set began.
    DropDataList _earlier;
};

}  // namespace Quorlin::Game
