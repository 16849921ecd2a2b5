#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {
struct DropData;
}

namespace Quorlin::Game::Save {

/// The saved state common to the timed events.
class EventItem {
public:
    EventItem() = default;
    EventItem(const EventItem&) = default;
    EventItem& operator=(const EventItem&) = default;
    virtual ~EventItem() = default;

    bool isActiveState = false;
    std::int32_t lastWindowShowTime = 0;
    std::int32_t beginEventDate = 0;
    std::int32_t beginEventDateLastIteration = 0;
    std::int32_t stateEndServerTime = 0;
    std::int32_t bankId = 0;

    virtual void Bind(Core::Fields& fields);
    /// Copies the six fields above.
    void CopyFrom(const EventItem& source);
};

/// The mystery-case event.
class MysteryCaseEventItem : public EventItem {
public:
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
