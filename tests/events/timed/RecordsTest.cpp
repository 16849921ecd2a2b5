/*
 * Checks how an event picks its record when several share its type, and how the dates of that
 * record shape the phases. The first test calls the selection directly with hand-made records; the
 * others launch a session and tick through it. Changing to another record resets the saved state,
 * so a new window does not inherit dates or rewards from the old one. The last tests cover a
 * duration that is missing, an end date that has passed and a server clock that goes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/timed/GameEventsManager.h"
#include "events/timed/TimedEventsFixture.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game::Testing {
namespace {

// Dates in a record are milliseconds, while durations, pauses and ticks are seconds.
std::string Ms(std::int64_t seconds) { return std::to_string(seconds * 1000); }

/// The records of a kind: which one runs, for how long, and what its dates do to the phases.
class RecordsTest : public TimedEventsTest {
protected:
    /// Makes the wheel's sample record a second mystery case, listed after the first.
    static void SecondMysteryCase() { Record(WheelId)->event.type = EventLibItem::MYSTERY_CASE_TYPE; }
    // Counts the matching lines instead of just finding one, so a message logged twice is noticed.
    int Logged(std::string_view part) const {
        int count = 0;
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(RecordsTest, TheFirstListedRecordWhoseDatesHoldIsTakenAndAnOverlapIsLogged) {
    auto first = MakeShared<EventLibItem>();
    first->id = 1;
    first->event.begin = 1'000'000;
    first->event.end = 2'000'000;
    auto second = MakeShared<EventLibItem>();
    second->id = 2;
    second->event.begin = 1'500'000;
    second->event.end = 3'000'000;
    auto undated = MakeShared<EventLibItem>();
    undated->id = 3;
    // The undated record stands first, to show that a place at the front does not win without
    // dates that hold.
    const std::vector<Shared<EventLibItem>> records{undated, first, second};

    struct Case {
        std::int32_t time;
        int id;
        bool overlap;
    };
    // The begin is inside the window and the end is outside: 1000 finds the first record, 2000 no
    // longer does. From 1500 to 1999 both hold, and the earlier in the list is taken with one log
    // line. An id of 0 means no record was found.
    for (const auto& [time, id, overlap] : std::vector<Case>{{999, 0, false},
                                                             {1000, 1, false},
                                                             {1499, 1, false},
                                                             {1500, 1, true},
                                                             {1999, 1, true},
                                                             {2000, 2, false},
                                                             {2999, 2, false},
                                                             {3000, 0, false}}) {
        // Emptied in each round, so that the count belongs to this time alone.
        errors.clear();
        const auto found = GameEventsManager::GetCurrentLibItem(records, time);
        EXPECT_EQ(found ? found->id : 0, id) << time;
        EXPECT_EQ(Logged("Several EventLibItems with dates overlapping! Setting EventLibItem with id: 1"),
                  overlap ? 1 : 0)
            << time;
    }
}

TEST_F(RecordsTest, APhaseOverAdoptsTheRecordThatHoldsNowAndStartsItsWindowAfresh) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) - 50;
    // With the wheel's record turned into a mystery case, the wheel has none left and the mystery
    // case has two whose windows meet at begin + 1000.
    SecondMysteryCase();
    Timing(MysteryCaseId,
           "{\"begin\": " + Ms(begin) + ", \"end\": " + Ms(begin + 1000) + R"(, "duration": 100, "iteration": 200})");
    Timing(WheelId, "{\"begin\": " + Ms(begin + 1000) + ", \"end\": " + Ms(begin + 2000) +
                        R"(, "duration": 50, "iteration": 100})");
    Launch();
    ASSERT_FALSE(Wheel()->LibItem()) << "no wheel record is left";
    auto mystery = Mystery();
    ASSERT_TRUE(mystery->LibItem());
    EXPECT_EQ(mystery->LibItem()->id, MysteryCaseId);

    TickAt(begin + 60);
    EXPECT_TRUE(mystery->IsActive());
    EXPECT_EQ(mystery->GetLeftTime(), 40);
    TickAt(begin + 100);
    EXPECT_FALSE(mystery->IsActive());
    // A reward is planted in the old save so that the reset further down can be seen.
    mystery->DerivedSaveItem()->unclaimedDrop = {DropData{}};

    // This is 10 s into the second record's first phase of 50 s, so 40 s are left. The first
    // record's phase from 900 would have ended at 1000, so being active here already proves the
    // change of record.
    TickAt(begin + 1010);
    ASSERT_TRUE(mystery->LibItem());
    EXPECT_EQ(mystery->LibItem()->id, WheelId) << "the second record holds now";
    EXPECT_TRUE(mystery->IsActive());
    EXPECT_EQ(mystery->GetLeftTime(), 40) << "its own phases of 50 s from its own begin";
    const auto& saved = *mystery->DerivedSaveItem();
    EXPECT_EQ(saved.bankId, WheelId);
    EXPECT_EQ(saved.beginEventDate, begin + 1000);
    EXPECT_EQ(saved.beginEventDateLastIteration, begin + 1000);
    EXPECT_TRUE(saved.unclaimedDrop.empty()) << "the save is reset for the new window";
    // One more tick, after which the stored document must carry the new record's id as well.
    Tick();
    EXPECT_EQ(StoredData()->mysteryCaseEventItem->bankId, WheelId);

    // A later start keeps the adopted record while its phase runs.
    Restart();
    ASSERT_TRUE(Mystery()->LibItem());
    EXPECT_EQ(Mystery()->LibItem()->id, WheelId);
}

TEST_F(RecordsTest, ADurationOfZeroIsTakenFromTheDatesAndWithoutAnEndTheEventNeverStarts) {
    // The dates are 86,400,000 ms apart, which gives a duration of 86,400 s, and the record itself
    // receives the value.
    Timing(MysteryCaseId, R"({"begin": 1700000000000, "end": 1700086400000, "duration": 0, "iteration": 0})");
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) - 50;
    // Without an end there is nothing to work the duration out from, so the event has to stay off
    // although its begin has passed.
    Timing(WheelId, "{\"begin\": " + Ms(begin) + R"(, "end": 0, "duration": 0, "iteration": 10})");
    Launch();
    EXPECT_EQ(Record(MysteryCaseId)->event.duration, 86'400);
    EXPECT_EQ(Mystery()->Duration(), 86'400);
    for (const int offset : {50, 60, 61, 75}) {
        TickAt(begin + offset);
        EXPECT_FALSE(Wheel()->IsActive()) << offset;
        EXPECT_FALSE(Wheel()->EventSaveItem()->IsActiveState()) << offset;
    }
}

TEST_F(RecordsTest, ASingleRepeatingRecordOutlivesItsEndAndAServerTimeBeforeThePhaseEndsIt) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    // The end at 150 falls into the first pause. As no other record could take over, the phases go
    // on past it: the next starts at 300, and at 310 has 90 s left.
    Timing(MysteryCaseId,
           "{\"begin\": " + Ms(begin) + ", \"end\": " + Ms(begin + 150) + R"(, "duration": 100, "iteration": 200})");
    Disable(WheelId);
    Launch();
    TickAt(begin + 10);
    EXPECT_TRUE(Mystery()->IsActive());
    TickAt(begin + 100);
    EXPECT_FALSE(Mystery()->IsActive());
    TickAt(begin + 310);
    EXPECT_TRUE(Mystery()->IsActive()) << "a phase after the record's end";
    EXPECT_EQ(Mystery()->GetLeftTime(), 90);

    // The server clock goes back before the phase's start: the phase ends.
    TickAt(begin + 250);
    // At 250 the time is before the running phase's start at 300. The saved state has to be
    // switched off and its end cleared, or the phase would last longer than its 100 s.
    EXPECT_FALSE(Mystery()->EventSaveItem()->IsActiveState());
    EXPECT_EQ(Mystery()->EventSaveItem()->StateEndServerTime(), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
