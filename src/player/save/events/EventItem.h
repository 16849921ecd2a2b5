/*
 * Holds the saved state of timed events behind one abstract interface, so that a controller can
 * work on an event without knowing its kind. EventItem supplies the common fields with plain
 * accessors, and the derived events add their own fields and override Bind. CopyFrom is not
 * virtual: on a derived event the argument's static type picks either the common fields or the
 * event's own, so a full copy takes both calls, or an assignment.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {
// Only declared here, though both derived events keep a vector of it; code that touches the
// elements of `unclaimedDrop` needs the full definition.
class DropData;
}

namespace Quorlin::Game::Save {

/// What the event controllers read and change of an event's saved state, whatever its kind.
class IEventItem {
public:
    // Virtual so that deleting an event through this interface also destroys the derived part,
    // including its `unclaimedDrop` list.
    virtual ~IEventItem() = default;
    virtual bool IsActiveState() const = 0;
    virtual void SetIsActiveState(bool value) = 0;
    virtual std::int32_t LastWindowShowTime() const = 0;
    virtual void SetLastWindowShowTime(std::int32_t value) = 0;
    virtual std::int32_t BeginEventDate() const = 0;
    virtual void SetBeginEventDate(std::int32_t value) = 0;
    virtual std::int32_t BeginEventDateLastIteration() const = 0;
    virtual void SetBeginEventDateLastIteration(std::int32_t value) = 0;
    virtual std::int32_t StateEndServerTime() const = 0;
    virtual void SetStateEndServerTime(std::int32_t value) = 0;
    virtual std::int32_t BankId() const = 0;
    virtual void SetBankId(std::int32_t value) = 0;
};

/// The saved state common to the timed events.
class EventItem : public IEventItem {
public:
    EventItem() = default;
    // Declaring the copy operations leaves the class without implicit moves, so moving an
    // EventItem copies it.
    EventItem(const EventItem&) = default;
    EventItem& operator=(const EventItem&) = default;
    ~EventItem() override = default;

    // Public, and the setters below store without checks, so direct access and access through the
    // interface reach the same state.
    bool isActiveState = false;
    std::int32_t lastWindowShowTime = 0;
    std::int32_t beginEventDate = 0;
    std::int32_t beginEventDateLastIteration = 0;
    std::int32_t stateEndServerTime = 0;
    std::int32_t bankId = 0;

    bool IsActiveState() const override { return isActiveState; }
    void SetIsActiveState(bool value) override { isActiveState = value; }
    std::int32_t LastWindowShowTime() const override { return lastWindowShowTime; }
    void SetLastWindowShowTime(std::int32_t value) override { lastWindowShowTime = value; }
    std::int32_t BeginEventDate() const override { return beginEventDate; }
    void SetBeginEventDate(std::int32_t value) override { beginEventDate = value; }
    std::int32_t BeginEventDateLastIteration() const override { return beginEventDateLastIteration; }
    void SetBeginEventDateLastIteration(std::int32_t value) override { beginEventDateLastIteration = value; }
    std::int32_t StateEndServerTime() const override { return stateEndServerTime; }
    void SetStateEndServerTime(std::int32_t value) override { stateEndServerTime = value; }
    std::int32_t BankId() const override { return bankId; }
    void SetBankId(std::int32_t value) override { bankId = value; }

    // Virtual so that a call through an EventItem reference reaches the override of the actual
    // event.
    virtual void Bind(Core::Fields& fields);
    /// Copies the six fields above.
    void CopyFrom(const EventItem& source);
};

/// The mystery-case event.
class MysteryCaseEventItem : public EventItem {
public:
    // The constructors, assignment and destructor are defined out of line because they instantiate
    // vector code that needs a complete DropData, which is only declared here.
    MysteryCaseEventItem();
    MysteryCaseEventItem(const MysteryCaseEventItem&);
    MysteryCaseEventItem& operator=(const MysteryCaseEventItem&);
    ~MysteryCaseEventItem() override;

    bool isFinished = false;
    bool showedBillsOnceBefore = false;
    bool freeAttemptIsAvailable = false;
    std::int32_t lastFreeAttemptTimestamp = 0;
    std::vector<DropData> unclaimedDrop;

    void Bind(Core::Fields& fields) override;
    using EventItem::CopyFrom;
    /// Copies this event's own five fields; the common ones stay as they are.
    void CopyFrom(const MysteryCaseEventItem& source);
};

/// The wheel-of-fortune event.
class WhellOfFortuneEventItem : public EventItem {
public:
    // Out of line for the same reason as in MysteryCaseEventItem: `unclaimedDrop` holds an
    // incomplete type at this point.
    WhellOfFortuneEventItem();
    WhellOfFortuneEventItem(const WhellOfFortuneEventItem&);
    WhellOfFortuneEventItem& operator=(const WhellOfFortuneEventItem&);
    ~WhellOfFortuneEventItem() override;

    bool isFinished = false;
    std::int32_t showAdsCount = 0;
    std::int32_t lastSpinTime = 0;
    std::vector<DropData> unclaimedDrop;
    bool needToShowEventWindow = false;

    void Bind(Core::Fields& fields) override;
    using EventItem::CopyFrom;
    /// Copies this event's own five fields; the common ones stay as they are.
    void CopyFrom(const WhellOfFortuneEventItem& source);
};

}  // namespace Quorlin::Game::Save
