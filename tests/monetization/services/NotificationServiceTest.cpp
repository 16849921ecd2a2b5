/*
 * Drives the notification service the way pausing, resuming and restarting the game would, and
 * checks what reaches the desktop notification centre, the key-value store and the recorded
 * analytics. RunNotificationsLines plans reminders from the lives, the absence and the battle
 * pass, schedules them and stores their ids as comma-separated text; CancelNotificationsLines
 * reads that text to withdraw them. Initialize works in the other direction and turns the centre's
 * log of shown and tapped notifications into analytics events. The tests set the clocks
 * themselves, so the expected waits are exact seconds.
 */
#include <algorithm>
#include <ctime>
#include <set>

#include "ServicesFixture.h"
#include "base/Random.h"
#include "base/files/Files.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "framework/LogCapture.h"
#include "monetization/notifications/NotificationService.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/controllers/LiveController.h"

namespace Quorlin::Game::Testing {
namespace {

using Device::DesktopNotificationCenter;
constexpr std::int64_t Day = 86400;

class NotificationServiceTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A fixed seed makes draws from Core::Random repeat from run to run. TearDownServices
        // resets the generator, so the seed does not carry over into other tests.
        Core::Random::Seed(7);
        StartAndFinalize();
        service = NotificationService::Create();
        service->Initialize();
        // Leaves an empty schedule and no stored ids, the state from which the tests count.
        service->CancelNotificationsLines();
    }
    void TearDownServices() override {
        // The fixture's own reference goes first, then the singleton. Tests that recreate the
        // service leave this reference empty and rely on DestroyInstance to remove the new one.
        service.Reset();
        NotificationService::DestroyInstance();
        Core::Random::Reset();
    }

    /// Three lives spent at the start; the clock then stands 120 s before the next one comes back.
    void MissThreeLivesWith120SecondsToNext() {
        // One life takes 1800 s to come back. At 1680 s after the start the first is 120 s away
        // and three are missing, so the lives are full after 120 + 2 * 1800 = 3720 s.
        player->Lives()->ChangeLiveDatas(-3, false);
        SetClock(1800 - 120);
        // A failed ASSERT leaves only this helper; the calling test runs on with the wrong setup
        // and reports its own failures too.
        ASSERT_EQ(player->Lives()->GetTimeToAutoIncrement(), 120);
        ASSERT_EQ(player->Lives()->CountToFull(), 3);
    }

    /// Seconds from now to each scheduled notification, by id.
    std::map<int, std::int64_t> ScheduledWaits() const {
        // Keyed by id, so two notifications sharing an id would collapse into one entry. Checks on
        // the number of reminders count distinct ids here.
        std::map<int, std::int64_t> waits;
        const auto now = Stage::Time::UtcMilliseconds();
        for (const auto& notification : DesktopNotificationCenter::Scheduled())
            waits[notification.id] = (notification.dueUtcMilliseconds - now) / 1000;
        return waits;
    }

    Shared<NotificationService> service;
};

TEST_F(NotificationServiceTest, PauseSchedulesTheLivesAndAbsenceRemindersAndResumeCancelsThemAll) {
    // Without a regular pass there are no pass reminders, which is what makes the list of exactly
    // seven waits below valid.
    ASSERT_FALSE(player->RegularBattlePass());
    MissThreeLivesWith120SecondsToNext();

    service->RunNotificationsLines();

    // The channel is the game's one, registered quietly.
    ASSERT_EQ(DesktopNotificationCenter::Channels().size(), 1u);
    EXPECT_EQ(DesktopNotificationCenter::Channels()[0].id, "CommonGameChannel");
    EXPECT_EQ(DesktopNotificationCenter::Channels()[0].importance, 2);
    // 120 s to the next life, then two more at 1800 s each; then 2, 3, 5, 7, 14 and 30 days.
    std::vector<std::int64_t> waits;
    // The map is ordered by id, not by time, so the waits are collected and sorted before they are
    // compared.
    for (const auto& [id, wait] : ScheduledWaits()) waits.push_back(wait);
    std::sort(waits.begin(), waits.end());
    EXPECT_EQ(waits, (std::vector<std::int64_t>{3720, 2 * Day, 3 * Day, 5 * Day, 7 * Day, 14 * Day, 30 * Day}));
    // A local copy gives find_if a begin and an end from the same container.
    auto scheduled = DesktopNotificationCenter::Scheduled();
    auto lives = std::find_if(scheduled.begin(), scheduled.end(), [](const auto& n) { return n.id == 1; });
    ASSERT_NE(lives, scheduled.end());
    EXPECT_EQ(lives->title, "Lives are full!");
    EXPECT_EQ(lives->smallIcon, "live_w");
    EXPECT_EQ(lives->largeIcon, "live");
    EXPECT_TRUE(lives->noClearFlag);
    EXPECT_TRUE(lives->enableLog);
    EXPECT_EQ(lives->color, 0x013AA9C3);  // alpha 1 of 255
    auto absence = std::find_if(scheduled.begin(), scheduled.end(), [](const auto& n) { return n.id == 3000; });
    ASSERT_NE(absence, scheduled.end());
    EXPECT_EQ(absence->title, "The house misses you");
    EXPECT_EQ(absence->smallIcon, "meta_w");
    EXPECT_FALSE(absence->noClearFlag);
    // The ids are stored in plan order: lives first, then the absences by days.
    const auto stored = StoredText(NotificationService::_saveKey);
    // The comma after the 2 matters: a second id such as 20 would give "1,20" and fail.
    EXPECT_EQ(stored.substr(0, 4), "1,2,");
    EXPECT_EQ(NotificationService::ParseIds(stored).size(), 7u);
    EXPECT_TRUE(service->PendingNotifications().empty());

    service->CancelNotificationsLines();

    EXPECT_TRUE(DesktopNotificationCenter::Scheduled().empty());
    EXPECT_TRUE(StoredText(NotificationService::_saveKey).empty());
}

// The wait is 120 + (missing - 1) * 1800 s: one missing life gives 120, two give 1920 and five
// give 7320.
TEST_F(NotificationServiceTest, TheLivesReminderWaitsForTheLastMissingLife) {
    struct Case {
        std::int32_t missing;
        std::int64_t wait;  // 120 s to the next life, then 1800 s for each further one
    };
    const Case cases[] = {{1, 120}, {2, 1920}, {5, 7320}};
    std::int64_t at = 0;
    for (const auto& c : cases) {
        player->Lives()->FillLives();
        SetClock(at);
        // Spending at `at` starts the 1800 s period there, so the move to `at` + 1680 s leaves 120
        // s to the next life in each case.
        player->Lives()->ChangeLiveDatas(-c.missing, false);
        SetClock(at + 1800 - 120);
        ASSERT_EQ(player->Lives()->CountToFull(), c.missing);
        service->RunNotificationsLines();
        // Indexing with an absent id inserts 0, which no case expects, so a reminder that was not
        // scheduled fails here as well.
        EXPECT_EQ(ScheduledWaits()[1], c.wait) << c.missing << " missing";
        service->CancelNotificationsLines();
        at += Day;
    }
}

TEST_F(NotificationServiceTest, EachScheduledReminderIsLoggedWithItsLocalShowTime) {
    MissThreeLivesWith120SecondsToNext();
    // The capture has to exist before the run, because the lines are written while the reminders
    // are scheduled.
    Quorlin::Testing::LogCapture log;
    service->RunNotificationsLines();

    // Now plus the 3720 s wait for three missing lives. The text goes through localtime_r, so the
    // expectation follows the machine's time zone instead of assuming one.
    const std::time_t shown = static_cast<std::time_t>(Stage::Time::UtcMilliseconds() / 1000 + 3720);
    std::tm local{};
    localtime_r(&shown, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    EXPECT_TRUE(log.Has(Core::LogType::Log, std::string("Try to schedule notification id 1, show time = ") + text))
        << text;
}

TEST_F(NotificationServiceTest, FullLivesPlanNoLivesReminderAndAShownReminderGoesAtResume) {
    // No life has been spent, so only the six absence reminders remain of the seven that the pause
    // test finds.
    service->RunNotificationsLines();
    auto waits = ScheduledWaits();
    EXPECT_EQ(waits.size(), 6u);
    EXPECT_FALSE(waits.contains(1));

    SetClock(2 * Day);  // the two-day reminder is shown now
    ASSERT_EQ(DesktopNotificationCenter::Displayed().size(), 1u);
    // One notification is on display and five still wait; the cancel has to remove both kinds.
    service->CancelNotificationsLines();
    EXPECT_TRUE(DesktopNotificationCenter::Displayed().empty());
    EXPECT_TRUE(DesktopNotificationCenter::Scheduled().empty());
}

TEST_F(NotificationServiceTest, SwitchedOffNotificationsScheduleNothingAndKeepTheStoredIds) {
    service->RunNotificationsLines();
    const auto stored = StoredText(NotificationService::_saveKey);
    ASSERT_FALSE(stored.empty());
    player->Settings()->SetIsNotificationsEnabled(false);
    // The settings window cancels when the player switches them off; the next pause adds nothing.
    service->CancelNotificationsLines();
    // A marker that the service did not write. If the run stored its empty plan in spite of the
    // setting, the "5" would be gone.
    store->SetString(NotificationService::_saveKey, "5");
    service->RunNotificationsLines();
    EXPECT_TRUE(DesktopNotificationCenter::Scheduled().empty());
    EXPECT_EQ(StoredText(NotificationService::_saveKey), "5");
}

// The text is split at commas and a piece counts only if the whole of it is a number that fits 32
// bits. Thus " 31" fails on its space and 99999999999 on its size, while -4 is accepted; a bad
// piece does not stop the ones after it.
TEST_F(NotificationServiceTest, StoredIdsThatAreNotWholeNumbersAreSkipped) {
    struct Case {
        std::string stored;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        {"11,204,31", {11, 204, 31}},
        {"11,,abc,204, 31,-4", {11, 204, -4}},
        {"99999999999,7", {7}},
        {"", {}},
        {",", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationService::ParseIds(c.stored), c.ids) << c.stored;
    EXPECT_EQ(NotificationService::JoinIds({11, 204, 31}), "11,204,31");

    // A damaged value cancels the ids it still names and goes.
    for (int id : {11, 204, 5})
        DesktopNotificationCenter::Schedule(
            {.id = id, .dueUtcMilliseconds = Stage::Time::UtcMilliseconds() + Day * 1000});
    store->SetString(NotificationService::_saveKey, "11,x,204");
    service->CancelNotificationsLines();
    ASSERT_EQ(DesktopNotificationCenter::Scheduled().size(), 1u);
    // Id 5 is not named in the stored text and survives: the cancel works by stored ids and does
    // not sweep the whole schedule.
    EXPECT_EQ(DesktopNotificationCenter::Scheduled()[0].id, 5);
    EXPECT_TRUE(StoredText(NotificationService::_saveKey).empty());
}

TEST_F(NotificationServiceTest, TheNativeLogBecomesSendAndClickEventsAndMalformedLinesAreSkipped) {
    // Initialize reads the log, so the service made in SetUp is removed and a new one is started
    // once the file is in place.
    NotificationService::DestroyInstance();
    service.Reset();
    const auto file = folder.File("notifications.json");
    // Three of the nine entries are usable. The others lack a dot, an id or a kind, have an id
    // that is no number or exceeds 32 bits, or name a kind other than send and click.
    ASSERT_TRUE(Core::Files::Write(
        file, R"({"log": ["send.3000", "click.3001", "garbage", "send.", "click.x1", "send.99999999999", "open.4",
                 ".5", "click.-2"]})"));
    DesktopNotificationCenter::UseFile(file);

    NotificationService::Create()->Initialize();

    // The default channel records other events too, so the two notification events are picked out
    // by name, in the order sent.
    std::vector<std::pair<std::string, std::int64_t>> events;
    for (const auto& record : defaultChannel->events)
        if (record.name == "SEND_NOTIFICATION" || record.name == "CLICK_NOTIFICATION")
            events.emplace_back(record.Text("type"), record.Int("id"));
    EXPECT_EQ(events,
              (std::vector<std::pair<std::string, std::int64_t>>{{"send", 3000}, {"click", 3001}, {"click", -2}}));
}

TEST_F(NotificationServiceTest, AReminderShownAndTappedInTheBackgroundIsReportedAtTheNextStart) {
    service->RunNotificationsLines();
    SetClock(2 * Day + 1);  // the two-day reminder (id 2) is shown, and the player taps it
    DesktopNotificationCenter::Click(2);
    SetClock(3 * Day + 1);  // the three-day one (id 3000) is shown and left
    // Dropping the service stands for the end of the program; the centre keeps its log for the
    // next Initialize.
    service.Reset();
    NotificationService::DestroyInstance();

    Quorlin::Testing::LogCapture log;
    NotificationService::Create()->Initialize();

    std::vector<std::pair<std::string, std::int64_t>> events;
    for (const auto& record : defaultChannel->events)
        if (record.name == "SEND_NOTIFICATION" || record.name == "CLICK_NOTIFICATION")
            events.emplace_back(record.Text("type"), record.Int("id"));
    // The events follow the order in which things happened: shown, tapped, then the second one
    // shown.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::int64_t>>{{"send", 2}, {"click", 2}, {"send", 3000}}));
    EXPECT_TRUE(log.Has(Core::LogType::Log, "[NotificationService]: Recieved notification - click.2"));
}

TEST_F(NotificationServiceTest, TheRegularPassGetsItsStartEndAndTicketRemindersOnTheServerClock) {
    // Moves the server's time and leaves the wall clock alone. Two days in, the reminder for day
    // 13 must wait 11 days; a wait taken from the unmoved wall clock would still be 13.
    const auto serverSays = [](std::int64_t secondsAfterStart) {
        SystemData system;
        system.time = static_cast<std::uint64_t>((StartSeconds + secondsAfterStart) * 1000);
        PingController::Instance()->OnSystemGet(system);
    };
    serverSays(0);
    Frames(61, 0.016f);  // the passes' controller acts and starts the sample's fourteen-day season
    auto pass = player->RegularBattlePass();
    ASSERT_TRUE(pass);
    ASSERT_EQ(pass->StartStamp(), StartSeconds);
    ASSERT_EQ(pass->EndStamp(), StartSeconds + 14 * Day);
    pass->Data()->LastTicketTime = static_cast<std::int32_t>(StartSeconds + Day);

    struct Case {
        const char* name;
        std::int64_t serverAt;
        bool hasTickets;
        std::map<int, std::int64_t> waits;  // by record id of the reminder's text
    };
    // Counted from the season's start, 3006 is due on day 1 and 3007 on day 13, a day before the
    // end. 3008, 3009 and 3010 fall on days 5, 9 and 16, which is 4, 8 and 15 days after the last
    // ticket on day 1. A reminder whose moment has passed is left out: at day 13 plus one second
    // only 3010 remains, with 3 days less a second to wait.
    const Case cases[] = {
        {"at the start", 0, true, {{3006, Day}, {3007, 13 * Day}, {3008, 5 * Day}, {3009, 9 * Day}, {3010, 16 * Day}}},
        {"two days in: no start reminder",
         2 * Day,
         true,
         {{3007, 11 * Day}, {3008, 3 * Day}, {3009, 7 * Day}, {3010, 14 * Day}}},
        {"less than a day left: no end reminder", 13 * Day + 1, true, {{3010, 3 * Day - 1}}},
        {"no ticket yet", 2 * Day, false, {{3007, 11 * Day}}},
    };
    for (const auto& c : cases) {
        serverSays(c.serverAt);
        // A ticket time of 0 means that there has been no ticket, and the three reminders that
        // hang on it disappear.
        pass->Data()->LastTicketTime = c.hasTickets ? static_cast<std::int32_t>(StartSeconds + Day) : 0;
        service->RunNotificationsLines();
        // The same run also schedules other reminders, so the pass's own are selected by id range
        // and icon. Both times are cut to whole seconds before the subtraction: 20.0 s and 10.4 s
        // give 10, where subtracting first would give 9.
        std::map<int, std::int64_t> waits;
        for (const auto& notification : DesktopNotificationCenter::Scheduled())
            if (notification.id >= 3006 && notification.id <= 3010 && notification.smallIcon == "coin_w")
                waits[notification.id] = notification.dueUtcMilliseconds / 1000 - Stage::Time::UtcMilliseconds() / 1000;
        EXPECT_EQ(waits, c.waits) << c.name;
        service->CancelNotificationsLines();
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
