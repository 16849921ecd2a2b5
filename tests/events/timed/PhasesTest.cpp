/*
 * Checks when a timed event switches on and off, by setting up its record, launching, and ticking
 * at chosen server seconds. A phase of the record's duration is followed by a pause of its
 * iteration, over and over from the begin date; level, known server time and excluding events may
 * hold it back. The tests compare the live event with its save item, because a restart rebuilds
 * the event from the save. Further tests clear the event lists and swap the player's document
 * while an event runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/timed/TimedEventsFixture.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game::Testing {
namespace {

/// Counts down for a test: the seconds each tick reported.
class PhaseCountdown : public Core::Object {
public:
    void OnLeft(int seconds) { reported.push_back(seconds); }
    std::vector<int> reported;
};

// Compares addresses, so another event of the same type would not pass for this one.
bool Listed(const std::vector<Shared<BaseEventController>>& list, const BaseEventController* event) {
    return std::any_of(list.begin(), list.end(), [event](const auto& entry) { return entry.Get() == event; });
}

TEST_F(TimedEventsTest, AnEventOfDuration100AndPause200IsOnInItsPhasesOnly) {
    // The begin lies well ahead of the real clock, so that nothing has started at Launch and each
    // TickAt below picks the second itself.
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(MysteryCaseId, begin, 100, 200);
    Disable(WheelId);
    Launch();
    auto mystery = Mystery();
    ASSERT_TRUE(mystery);

    struct Probe {
        int offset;
        bool on;
        int left;
    };
    // The period is 300 s, 100 on and 200 off. The start second belongs to the phase and the end
    // second does not: on at 0 and 99, off at 100, on again at 300. Before the first start the
    // time left runs to the end of that phase, so one second early it is 101; in a pause it is 0.
    const std::vector<Probe> probes{{-1, false, 101}, {0, true, 100},   {99, true, 1},  {100, false, 0},
                                    {299, false, 0},  {300, true, 100}, {399, true, 1}, {400, false, 0},
                                    {599, false, 0},  {600, true, 100}};
    for (const auto& probe : probes) {
        TickAt(begin + probe.offset);
        EXPECT_EQ(mystery->IsActive(), probe.on) << "B+" << probe.offset;
        EXPECT_EQ(mystery->GetLeftTime(), probe.left) << "B+" << probe.offset;
        EXPECT_EQ(Listed(player->Events()->ActiveEvents(), mystery.Get()), probe.on) << "B+" << probe.offset;
    }
    for (const auto& error : errors) EXPECT_EQ(error.find("Event"), std::string::npos) << error;
    // The probes pass five switches: on at 0, off at 100, on at 300, off at 400 and on at 600.
    EXPECT_EQ(AnalyticsRecords("SESSIONS", "active").size(), 5u) << "one session record for each switch";
}

TEST_F(TimedEventsTest, AReturnInsideALaterPhaseJoinsItAndTheCountdownFollowsTheTick) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(MysteryCaseId, begin, 100, 200);
    Disable(WheelId);
    Launch();
    TickAt(begin + 50);
    ASSERT_TRUE(Mystery()->IsActive());

    // The game is away through two pauses and comes back 50 s before the phase ends.
    Restart();
    auto countdown = MakeShared<PhaseCountdown>();
    Mystery()->AddOnUpdate(countdown.Get(), &PhaseCountdown::OnLeft);
    Mystery()->AddOnUpdate(countdown.Get(), &PhaseCountdown::OnLeft);
    // Phases start at 0, 300 and 600, so 650 is 50 s into the third. The event must join that one
    // with its own start, not resume the phase it was saved in.
    TickAt(begin + 650);
    EXPECT_TRUE(Mystery()->IsActive());
    EXPECT_EQ(Mystery()->GetLeftTime(), 50);
    EXPECT_EQ(Mystery()->EventSaveItem()->BeginEventDateLastIteration(), begin + 600);
    TickAt(begin + 660);
    ASSERT_FALSE(countdown->reported.empty());
    EXPECT_EQ(countdown->reported.back(), 40);
    const auto calls = countdown->reported.size();
    Tick();
    EXPECT_EQ(countdown->reported.size(), calls + 1) << "one call a tick for a handler added twice";
    // The third phase began at 600 and lasts 100 s, so its saved end is 700.
    EXPECT_EQ(StoredData()->mysteryCaseEventItem->stateEndServerTime, begin + 700) << "the new phase is saved";
}

TEST_F(TimedEventsTest, NoPhaseStartsOrEndsBeforeTheServerTimeIsKnown) {
    // An undated event with a single phase: started on a guessed clock, it would be used up.
    Timing(MysteryCaseId, R"({"begin": 0, "end": 0, "duration": 600, "iteration": -1})");
    Disable(WheelId);
    // The session starts without a server time. The ticks must leave the save untouched, since a
    // begin date written now would count as the event's one start.
    Launch(false);
    for (int i = 0; i < 3; ++i) Tick();
    const auto& saved = *player->GetData()->mysteryCaseEventItem;
    EXPECT_FALSE(saved.isActiveState);
    EXPECT_EQ(saved.beginEventDate, 0);
    EXPECT_EQ(saved.beginEventDateLastIteration, 0);
    EXPECT_FALSE(Mystery()->IsActive());

    Restart(true);
    Tick();
    const auto now = PingController::Instance()->ApproximateServerTimeSec();
    EXPECT_TRUE(Mystery()->IsActive()) << "the phase starts with the first server time";
    // The begin is set one second before the present, which is why 599 of the 600 s are left.
    EXPECT_EQ(player->GetData()->mysteryCaseEventItem->beginEventDate, now - 1);
    EXPECT_EQ(Mystery()->GetLeftTime(), 599);
}

TEST_F(TimedEventsTest, AnEventWithoutIterationsRunsOnePhase) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(WheelId, begin, 100, -1);
    Timing(WheelId, R"({"recoveryTime": -1})");
    Disable(MysteryCaseId);
    Launch();
    TickAt(begin + 10);
    EXPECT_TRUE(Wheel()->IsActive());
    TickAt(begin + 100);
    EXPECT_FALSE(Wheel()->IsActive());
    // With a pause of 200 s a second phase would begin at 300, so the probes stand right there and
    // far beyond.
    for (const int offset : {300, 301, 5000}) {
        TickAt(begin + offset);
        EXPECT_FALSE(Wheel()->IsActive()) << offset;
    }
}

TEST_F(TimedEventsTest, TheLevelGateHoldsTheEventUntilThePlayerGetsThere) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(MysteryCaseId, begin, 100, 200);
    Timing(MysteryCaseId, R"({"startOnLevel": 3})");
    Disable(WheelId);
    Launch();
    TickAt(begin + 10);
    EXPECT_FALSE(Mystery()->IsActive());
    player->SetLevel(3);
    TickAt(begin + 20);
    EXPECT_TRUE(Mystery()->IsActive());
    // The phase ran on behind the gate: the event joins it 20 s in and has 80 s left, not a fresh
    // 100.
    EXPECT_EQ(Mystery()->GetLeftTime(), 80);
}

TEST_F(TimedEventsTest, OfTwoRunningEventsThatExcludeEachOtherTheWheelIsStoppedAtTheNextStart) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(MysteryCaseId, begin, 1000, 200);
    Rhythm(WheelId, begin, 1000, 200);
    Launch();
    TickAt(begin + 100);
    ASSERT_TRUE(Mystery()->IsActive());
    ASSERT_TRUE(Wheel()->IsActive());

    // The wheel's record names the other event, and it is the wheel that gives way. The rule is
    // applied when the events start again.
    Record(WheelId)->incompatibility = {MysteryCaseId};
    Restart();
    const auto now = player->Events()->CurrentTime();
    EXPECT_TRUE(Mystery()->IsActive());
    EXPECT_FALSE(Wheel()->IsActive());
    const auto& wheel = *player->GetData()->whellOfFortuneEventItem;
    // The phase lasts 1000 s, so a start moved to 1000 s ago makes it end at this very second. The
    // pause of 200 s then follows by the usual sum.
    EXPECT_EQ(wheel.beginEventDateLastIteration, now - 1000) << "the phase counts as ended now";
    EXPECT_EQ(wheel.stateEndServerTime, 0);
    EXPECT_TRUE(wheel.needToShowEventWindow);
    // Its pause runs from now.
    Record(WheelId)->incompatibility.clear();
    TickAt(now + 199);
    EXPECT_FALSE(Wheel()->IsActive());
    TickAt(now + 200);
    EXPECT_TRUE(Wheel()->IsActive());
    EXPECT_EQ(Wheel()->GetLeftTime(), 1000);
}

TEST_F(TimedEventsTest, ClearingTheEventsForANewSetUpListsEachEventOnce) {
    Disable(WheelId);
    Launch();
    Tick();
    ASSERT_TRUE(Mystery()->IsActive());
    player->HoldTillNextFinalization();
    EXPECT_TRUE(player->Events()->ActiveEvents().empty());
    EXPECT_TRUE(player->Events()->InactiveEvents().empty());
    Finalize();
    const auto events = player->Events();
    // The sum covers the running event and the disabled wheel. An event listed twice, or left over
    // from before the clearing, would make it more than 2.
    EXPECT_EQ(events->ActiveEvents().size() + events->InactiveEvents().size(), 2u);
    EXPECT_TRUE(Listed(events->ActiveEvents(), Mystery().Get()));
}

// The events must look up their save items in the present document. One that held on to its old
// item would write the reward where it is no longer saved, so the old document has to stay empty
// and the item addresses have to match the new one.
TEST_F(TimedEventsTest, AReplacedDocumentTakesTheEventsWrites) {
    Disable(WheelId);
    Launch();
    Tick();
    ASSERT_TRUE(Mystery()->IsActive());
    auto replacement = MakeShared<Save::PlayerData>();
    replacement->CopyFrom(*player->GetData());
    const auto old = player->GetData();
    player->SetData(replacement);
    Mystery()->DebugResetTutorial();
    Mystery()->SetUnclaimedReward({DropData{}});
    Wheel()->ResetLastSpinTime();
    EXPECT_EQ(replacement->mysteryCaseEventItem->unclaimedDrop.size(), 1u);
    EXPECT_TRUE(old->mysteryCaseEventItem->unclaimedDrop.empty());
    EXPECT_EQ(Mystery()->DerivedSaveItem().Get(), replacement->mysteryCaseEventItem.Get());
    EXPECT_EQ(Wheel()->DerivedSaveItem().Get(), replacement->whellOfFortuneEventItem.Get());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
