/*
 * Stores and copies the state of the timed events. Each event's Bind writes the common EventItem
 * fields first and then its own into the same record. Copying is split instead: the base CopyFrom
 * handles the common fields and each event's overload only its own, so a complete copy takes both
 * calls.
 */
#include "player/save/events/EventItem.h"

#include "library/rewards/DropData.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void EventItem::Bind(Core::Fields& fields) {
    FIELDS(fields, isActiveState, lastWindowShowTime, beginEventDate, beginEventDateLastIteration, stateEndServerTime,
           bankId);
}

// Field by field and not virtual, so called on a derived event it leaves that event's own fields
// alone.
void EventItem::CopyFrom(const EventItem& source) {
    if (&source == this) return;
    isActiveState = source.isActiveState;
    lastWindowShowTime = source.lastWindowShowTime;
    beginEventDate = source.beginEventDate;
    beginEventDateLastIteration = source.beginEventDateLastIteration;
    stateEndServerTime = source.stateEndServerTime;
    bankId = source.bankId;
}

// Defined here, where DropData is complete, as the vector of unclaimed drops requires.
MysteryCaseEventItem::MysteryCaseEventItem() = default;
MysteryCaseEventItem::MysteryCaseEventItem(const MysteryCaseEventItem&) = default;
MysteryCaseEventItem& MysteryCaseEventItem::operator=(const MysteryCaseEventItem&) = default;
MysteryCaseEventItem::~MysteryCaseEventItem() = default;

void MysteryCaseEventItem::Bind(Core::Fields& fields) {
    EventItem::Bind(fields);
    FIELDS(fields, isFinished, showedBillsOnceBefore, freeAttemptIsAvailable, lastFreeAttemptTimestamp);
    ValueList(fields, "unclaimedDrop", unclaimedDrop);
}

// Chosen when the argument is a MysteryCaseEventItem; passing it as an EventItem selects the base
// version. After this call alone, a bankId of 5 stays 5 even if the source has 7.
void MysteryCaseEventItem::CopyFrom(const MysteryCaseEventItem& source) {
    if (&source == this) return;
    isFinished = source.isFinished;
    showedBillsOnceBefore = source.showedBillsOnceBefore;
    freeAttemptIsAvailable = source.freeAttemptIsAvailable;
    lastFreeAttemptTimestamp = source.lastFreeAttemptTimestamp;
    unclaimedDrop = source.unclaimedDrop;
}

WhellOfFortuneEventItem::WhellOfFortuneEventItem() = default;
WhellOfFortuneEventItem::WhellOfFortuneEventItem(const WhellOfFortuneEventItem&) = default;
WhellOfFortuneEventItem& WhellOfFortuneEventItem::operator=(const WhellOfFortuneEventItem&) = default;
WhellOfFortuneEventItem::~WhellOfFortuneEventItem() = default;

void WhellOfFortuneEventItem::Bind(Core::Fields& fields) {
    EventItem::Bind(fields);
    FIELDS(fields, isFinished, showAdsCount, lastSpinTime);
    ValueList(fields, "unclaimedDrop", unclaimedDrop);
    // Bound apart from the other plain fields so that it follows the drops in the stored order.
    FIELDS(fields, needToShowEventWindow);
}

void WhellOfFortuneEventItem::CopyFrom(const WhellOfFortuneEventItem& source) {
    if (&source == this) return;
    isFinished = source.isFinished;
    showAdsCount = source.showAdsCount;
    lastSpinTime = source.lastSpinTime;
    // The drops are copied into this event's own list, replacing those it held rather than adding
    // to them.
    unclaimedDrop = source.unclaimedDrop;
    needToShowEventWindow = source.needToShowEventWindow;
}

}  // namespace Quorlin::Game::Save
