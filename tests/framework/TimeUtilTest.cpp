/*
 * Pins the time helpers, the game clock built on top of them, the lookup by priority order and the
 * list shuffle. Tests that depend on the current time first fix the wall clock and the zone with a
 * TestClock. The game clock gets its offset, suffixes, connection state and ping through
 * process-wide callbacks; the fixture puts these back after each test and clears the cached server
 * time. The shuffle test replaces the random source and has to give it back itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "base/Random.h"
#include "base/Ref.h"
#include "framework/TestClock.h"
#include "framework/game/TimeUtil.h"
#include "framework/game/TimeUtilPorts.h"
#include "framework/util/PriorityOrderingAlgorithm.h"
#include "framework/util/RandomUtil.h"
#include "framework/util/TimeUtil.h"

namespace Quorlin::Core {
namespace {

using Utils::DateTime;
using Utils::DateTimeKind;
using Utils::TimeUtil;

std::int64_t Ms(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second).milliseconds;
}

TEST(TimeUtilTest, StampsAndDatesFollowTheWallClockAndTheZone) {
    // 22:30:15.250 UTC is already 00:30:15 on 8 May two hours east, so a mix-up of UTC and local
    // time shows in the day as well as in the hour.
    Quorlin::Testing::TestClock clock(Ms(2024, 5, 7, 22, 30, 15) + 250, "XST-2");
    EXPECT_EQ(TimeUtil::GetTimestamp(), Ms(2024, 5, 7, 22, 30, 15) / 1000);
    EXPECT_EQ(TimeUtil::GetTimestampInMilliseconds(), Ms(2024, 5, 7, 22, 30, 15) + 250);
    EXPECT_EQ(TimeUtil::GetLocalTimestamp(), Ms(2024, 5, 8, 0, 30, 15) / 1000);
    const DateTime local = TimeUtil::Local();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ((std::array{local.Year(), local.Month(), local.Day(), local.Hour(), local.Millisecond()}),
              (std::array{2024, 5, 8, 0, 250}));
    EXPECT_EQ(TimeUtil::GetDateFormat(), "2024-05-07");
    EXPECT_EQ(TimeUtil::GetDateTimeFormat("{3}:{4}:{5} {2}.{1}.{0}"), "22:30:15 07.05.2024");
    // The flag says whether the number is in milliseconds (true) or seconds (false). In the check
    // after this one, the Local kind doesn't move the time: 04:05:06 still prints as 04h in a zone
    // two hours ahead.
    EXPECT_EQ(TimeUtil::GetDateFormat(Ms(1999, 12, 31, 23, 59, 59), true), "1999-12-31");
    EXPECT_EQ(
        TimeUtil::GetDateTimeFormat(Ms(2001, 2, 3, 4, 5, 6) / 1000, false, "{0}/{1}/{2} {3}h", DateTimeKind::Local),
        "2001/02/03 04h");
    EXPECT_EQ(TimeUtil::GetTimestamp(TimeUtil::GetUtcDateTime(-1.5)), -1);  // toward zero
    EXPECT_THROW(TimeUtil::GetUtcDateTime(1e300), std::out_of_range);
}

TEST(TimeUtilTest, SameDayIsTheLocalCalendarDay) {
    Quorlin::Testing::TestClock clock(0, "XST-2");
    const std::int64_t localMidnightSeconds = Ms(2024, 5, 8) / 1000 - std::int64_t{2} * 3600;
    const double localMidnight = static_cast<double>(localMidnightSeconds);
    // Both moments lie on 7 May in UTC, 21:59:59 and 22:00:00, so comparing UTC days would answer
    // true.
    EXPECT_FALSE(TimeUtil::IsSameDay(localMidnight - 1, localMidnight));
    EXPECT_TRUE(TimeUtil::IsSameDay(localMidnight, localMidnight + 86399));
    EXPECT_TRUE(TimeUtil::IsSameDay(localMidnight - 2 * 3600, localMidnight - 1));  // 22:00 and 23:59:59
}

TEST(TimeUtilTest, NightDelaysMoveToElevenInTheMorning) {
    struct Case {
        int hour, minute, delay, expected;
    };
    // The clock stands at 08:00 local; the delay ends at 08:00 + delay.
    const Case cases[] = {
        {0, 0, 3 * 3600, 3 * 3600},                        // 11:00: day time, unchanged
        {0, 0, 13 * 3600 + 59 * 60, 13 * 3600 + 59 * 60},  // 21:59
        {0, 0, 14 * 3600 + 30 * 60, 27 * 3600},            // 22:30 -> 11:00 next day
        {0, 0, 17 * 3600 + 15 * 60, 27 * 3600},            // 01:15 -> 11:00
        {0, 0, 2 * 3600 + 59 * 60, 3 * 3600},              // 10:59 -> 11:00
    };
    Quorlin::Testing::TestClock clock(Ms(2024, 5, 7, 5, 0, 0), "XST-3");  // 08:00 local
    for (const auto& c : cases) {
        int seconds = c.delay;
        // Changes its argument in place, which is why a copy of the delay goes in. A delay of 17
        // hours 15 minutes ends at 01:15, already the next day, and 11:00 on that day is 27 hours
        // after 08:00; the end moves to the next 11:00, not a day further.
        TimeUtil::MissNightTime(seconds);
        EXPECT_EQ(seconds, c.expected) << c.delay;
    }
}

TEST(TimeUtilTest, DurationTexts) {
    // The flags choose days, hours, minutes and seconds, in that order. 90061 seconds are 1 day, 1
    // hour, 1 minute and 1 second; with hours alone the result is "01", the hours left after the
    // day, not 25.
    EXPECT_EQ(TimeUtil::SecondsToTime(3725, false, true, true, true), "01:02:05");
    EXPECT_EQ(TimeUtil::SecondsToTime(45, false, false, true, true), "00:45");
    EXPECT_EQ(TimeUtil::SecondsToTime(90061, true, true, true, false), "01:01:01");
    EXPECT_EQ(TimeUtil::SecondsToTime(90061, false, true, false, false), "01");

    const TimeUtil::Time suffixes{"s ", "m ", "h ", "d "};
    struct Case {
        int seconds;
        bool showZeros;
        int maxParts;
        const char* expected;
    };
    // With showZeros off, zero parts are left out, as in "1h 5s " for 3605. The limit keeps the
    // largest parts and drops the rest, so 125 with one part gives "2m "; a limit of 0 still
    // prints one part for 86400.
    const Case cases[] = {
        {90061, false, 2, "1d 1h "}, {0, false, 4, ""},      {0, true, 4, "0d 0h 0m 0s "}, {3600, false, 4, "1h "},
        {3605, false, 4, "1h 5s "},  {59, false, 1, "59s "}, {86400, false, 0, "1d "},     {125, false, 1, "2m "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(suffixes, c.seconds, c.showZeros, c.maxParts), c.expected)
            << c.seconds << " " << c.maxParts;
}

class GameTimeTest : public ::testing::Test {
protected:
    Quorlin::Testing::TestClock clock{Ms(2024, 5, 7, 12, 0, 0)};
    Game::Utils::TimeUtilPorts saved = Game::Utils::TimeUtilPorts::Current();
    void TearDown() override {
        Game::Utils::TimeUtilPorts::Current() = saved;
        Game::Utils::TimeUtil::ResetCachedServerTime();
    }
    Game::Utils::TimeUtilPorts& Ports() { return Game::Utils::TimeUtilPorts::Current(); }
    using HackPort = decltype(Game::Utils::TimeUtilPorts::timeHack);
};

TEST_F(GameTimeTest, TheGameClockAddsTheSaveDocumentsTimeHack) {
    using Game::Utils::TimeUtil;
    const int core = TimeUtil::GetTimestamp(TimeUtil::UtcNow());
    EXPECT_EQ(TimeUtil::GetTimestamp(), core);
    Ports().timeHack = HackPort::Unowned([] { return std::optional<int>(); });
    EXPECT_EQ(TimeUtil::GetTimestamp(), core);
    Ports().timeHack = HackPort::Unowned([] { return std::optional<int>(3600); });
    EXPECT_EQ(TimeUtil::GetTimestamp(), core + 3600);

    // The player that set the port is disposed by a soft restart: the clock is the system's again.
    auto player = MakeShared<Object>();
    Ports().timeHack = HackPort(player.Get(), [] { return std::optional<int>(7200); });
    EXPECT_EQ(TimeUtil::GetTimestamp(), core + 7200);
    // The port itself isn't cleared: the callback is tied to the player, and once the last
    // reference is gone its offset no longer counts.
    player.Reset();
    EXPECT_EQ(TimeUtil::GetTimestamp(), core);
}

TEST_F(GameTimeTest, DurationsUseTheUiTextsSuffixes) {
    using Game::Utils::TimeUtil;
    EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(3600, false, 2), "");
    Ports().timeSuffixes = decltype(Ports().timeSuffixes)::Unowned([] {
        return std::optional<Utils::TimeUtil::Time>({"s", "m", "h", "d"});
    });
    EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(3660, false, 2), "1h1m");
    // SecondsToTimeString shows the two largest units and keeps a zero in the second, as in "1h
    // 0m"; below a minute just the seconds appear.
    const std::pair<int, const char*> cases[] = {
        {59, "59s"}, {3600, "1h 0m"}, {125, "2m 5s"}, {90061, "1d 1h"}, {0, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::SecondsToTimeString(seconds), text) << seconds;
}

TEST_F(GameTimeTest, TimedGiftsAndCountdownsKeepWholeDaysInTheirHours) {
    using Game::Utils::TimeUtil;
    Ports().timeSuffixes = decltype(Ports().timeSuffixes)::Unowned([] {
        return std::optional<Utils::TimeUtil::Time>({"s", "m", "h", "d"});
    });
    // A day and an hour is 25 hours, not the hour left after the day; a day on the hour has no
    // hours of the day, so it shows its minutes.
    const std::pair<int, const char*> gifts[] = {{90, "1h"},      {45, "45m"},   {60, "1h"},   {1380, "23h"},
                                                 {1440, "1440m"}, {1500, "25h"}, {4320, "72h"}};
    // Whole hours win over minutes, so 90 gives "1h" and the half hour is dropped. Exactly one day
    // gives "1440m", while three days give "72h".
    for (const auto& [minutes, text] : gifts) EXPECT_EQ(TimeUtil::GetHoursOrMinutesText(minutes), text) << minutes;
    const std::pair<int, const char*> countdowns[] = {{0, "0h 0m"}, {3 * 3600 + 125, "3h 2m"}, {90061, "25h 1m"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(TimeUtil::GetHoursAndMinutesText(seconds), text) << seconds;
}

TEST_F(GameTimeTest, ServerTimeIsCachedAsADifferenceToTheGameClock) {
    using Game::Utils::TimeUtil;
    std::vector<int> answers;
    auto record = Callback<void(int)>::Unowned([&answers](int seconds) { answers.push_back(seconds); });
    int pings = 0;
    bool pingSucceeds = false;
    // The extra 999 ms must be cut off, not rounded up to the next second.
    const std::uint64_t serverMs = static_cast<std::uint64_t>(Ms(2024, 5, 7, 12, 10, 0)) + 999;
    bool online = false;
    Ports().isConnectionAvailable = Callback<bool()>::Unowned([&online] { return online; });
    Ports().sendPing =
        decltype(Ports().sendPing)::Unowned([&](Callback<void(bool, std::uint64_t)> done, Callback<void()>) {
            ++pings;
            done(pingSucceeds, serverMs);
        });
    Ports().timeHack = HackPort::Unowned([] { return std::optional<int>(60); });

    TimeUtil::GetCachedServerTime(record, {});  // offline
    online = true;
    TimeUtil::GetCachedServerTime(record, {});  // the ping fails
    pingSucceeds = true;
    TimeUtil::GetCachedServerTime(record, {});  // cached now
    clock.Set(Ms(2024, 5, 7, 12, 0, 30));
    // The difference stored by the call before is added to the clock, which has moved 30 seconds,
    // so no ping is needed.
    TimeUtil::GetCachedServerTime(record, {});  // from the cache, 30 s on
    TimeUtil::ResetCachedServerTime();
    // The fake server still says 12:10:00, so an answer without the 30 seconds shows that it came
    // from a new ping. The three pings belong to the second, third and fifth call.
    TimeUtil::GetCachedServerTime(record, {});  // asks again

    const int server = static_cast<int>(Ms(2024, 5, 7, 12, 10, 0) / 1000) + 60;
    EXPECT_EQ(answers, (std::vector<int>{-1, -1, server, server + 30, server}));
    EXPECT_EQ(pings, 3);
}

TEST_F(GameTimeTest, OutlandishOffsetsAndServerTimesWrapAroundLikeThirtyTwoBitSeconds) {
    // The offset comes from the save document and the time from the server's answer: neither may
    // make the arithmetic undefined. Sums wrap as 32-bit seconds do.
    using Game::Utils::TimeUtil;
    static constexpr int Max = std::numeric_limits<int>::max();
    const std::int64_t core = TimeUtil::GetTimestamp(TimeUtil::UtcNow());
    Ports().timeHack = HackPort::Unowned([] { return std::optional<int>(Max); });
    // 1715083200 + 2147483647 = 3862566847, which wraps to -432400449. The sum is made in 64 bits
    // because core is an int64, so the test's own arithmetic doesn't overflow.
    EXPECT_EQ(TimeUtil::GetTimestamp(), static_cast<std::int32_t>(core + Max));

    std::vector<int> answers;
    Ports().isConnectionAvailable = Callback<bool()>::Unowned([] { return true; });
    Ports().sendPing =
        decltype(Ports().sendPing)::Unowned([](Callback<void(bool, std::uint64_t)> done, Callback<void()>) {
            done(true, std::numeric_limits<std::uint64_t>::max());
        });
    const auto record = Callback<void(int)>::Unowned([&answers](int seconds) { answers.push_back(seconds); });
    TimeUtil::GetCachedServerTime(record, {});
    TimeUtil::GetCachedServerTime(record, {});  // from the cache
    ASSERT_EQ(answers.size(), 2u);
    // The cached difference wraps as well, and adding it back wraps to the same value while the
    // clock stands still.
    EXPECT_EQ(answers[0], answers[1]);
}

TEST(PriorityOrderingTest, FallsBackToTheFirstEarlierItemNotCompleted) {
    std::set<int> completed;
    // Given out of order: sorted by priority the ids are 10, 20, 30, 40.
    const PriorityOrderingAlgorithm order({{30, 3}, {10, 1}, {40, 4}, {20, 2}}, completed);
    EXPECT_EQ(order.GetByOrder(0), 10);
    EXPECT_EQ(order.GetByOrder(2), 30);
    // The algorithm refers to this set instead of copying it, so the set has to outlive it. With
    // 10 and 30 done, order 2 starts at 30 and falls back to 20.
    completed = {10, 30};  // read live
    EXPECT_EQ(order.GetByOrder(2), 20);
    EXPECT_EQ(order.GetByOrder(0), 10);  // order 0 never falls back
    completed = {10, 20, 30};
    // With each earlier item done as well, the item at the asked order is returned after all.
    EXPECT_EQ(order.GetByOrder(2), 30);
    completed = {};
    EXPECT_EQ(order.GetByOrder(3, 40), 10);  // the ignored id falls back like a completed one
    EXPECT_EQ(order.GetByOrder(4), std::nullopt);
    EXPECT_EQ(order.GetByOrder(-1), std::nullopt);
}

TEST(RandomUtilTest, ShuffleKeepsTheEntriesAndDrawsFromTheProcessSource) {
    std::vector<int> none, one{7};
    RandomUtil::ShuffleList(none);
    RandomUtil::ShuffleList(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    // A source of all-one bits draws j = 2^64-1 mod n: 3 (no swap), then 0 (swap 2 and 0), then 1 (no swap).
    Random::SetSource([] { return ~std::uint64_t{0}; });
    std::vector<int> list{1, 2, 3, 4};
    RandomUtil::ShuffleList(list);
    Random::SetSource({});
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1, 4}));

    // A fixed seed makes the order repeatable; otherwise the check that it changed could fail by
    // chance. The reset further down ends the seeding for later tests.
    Random::Seed(11);
    std::vector<int> big(50);
    for (int i = 0; i < 50; ++i) big[static_cast<std::size_t>(i)] = i;
    auto shuffled = big;
    RandomUtil::ShuffleList(shuffled);
    Random::Reset();
    EXPECT_NE(shuffled, big);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, big);
}

}  // namespace
}  // namespace Quorlin::Core
