/*
 * Checks what the Android notification code sends to Java, and how the desktop notification centre
 * behaves behind the same interface. The first fixture installs a recording Java runtime, answers
 * the start-up calls with named objects, and compares recorded text. The second installs no such
 * runtime and drives a replaced wall clock, so due times are reached without waiting. In both, the
 * centre must be initialised before notifications are scheduled or cancelled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "device/desktop/DesktopNotificationCenter.h"
#include "framework/FrameworkFixture.h"
#include "framework/platform/FakeJava.h"
#include "framework/platform/notifications/AndroidNotification.h"
#include "framework/platform/notifications/AndroidNotificationCenter.h"
#include "framework/platform/notifications/AndroidNotificationChannel.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {
namespace {

using Device::JavaArgs;
using Device::JavaValue;
using Testing::FakeJava;

class NotificationsTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Classes are listed under their full names, whereas the answer keys below use the part
        // after the last dot.
        java->classes = {std::string(Device::JavaBridge::EnginePlayerClass), AndroidNotificationCenter::JavaClassName,
                         AndroidNotificationLog::JavaClassName};
        java->Returns("StagePlayerActivity.field:currentActivity", java->MakeObject("activity"));
        // The object is named "centre", so later calls on it are recorded as "centre.…" and can be
        // told from static calls, which start with "NotificationCenter.".
        java->Returns("NotificationCenter.InitializeImpl",
                      java->MakeObject("centre", AndroidNotificationCenter::JavaClassName));
        java->Returns("centre.CreateNotificationIntent", java->MakeObject("intent"));
        // Each putExtra answers with a new object that is again named "intent". Whether the caller
        // chains on the result or keeps using the first object, the recorded text is the same.
        java->answers["intent.putExtra"] = [this](JavaArgs) { return JavaValue(java->MakeObject("intent")); };
    }

    /// The fake's calls after Initialize.
    std::vector<std::string> CallsAfterInitialize() { return {java->calls.begin() + 2, java->calls.end()}; }

    // Members are built in this order and destroyed in reverse, so the fake exists before the
    // override takes it, and the override is in place before the centre is built.
    Shared<FakeJava> java = MakeShared<FakeJava>();
    Device::JavaRuntime::Override use{java};
    AndroidNotificationCenter centre;
};

TEST_F(NotificationsTest, InitializeHandsTheActivityToThePlugIn) {
    // Exactly two calls are expected: the activity is read from the player class first, because it
    // is the argument of the static initialiser.
    centre.Initialize();
    EXPECT_EQ(java->calls, (std::vector<std::string>{"StagePlayerActivity.field:currentActivity()",
                                                     "NotificationCenter.InitializeImpl(activity)"}));
}

TEST_F(NotificationsTest, ChannelsGoWithADefinedImportance) {
    centre.Initialize();
    struct Case {
        int importance;
        // Values 0, 2, 3 and 4 pass through unchanged. Value 1 and the out-of-range values 5 and
        // -1 are sent as 3.
        const char* sent;
    } cases[] = {{0, "0"}, {1, "3"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "3"}, {-1, "3"}};
    for (const auto& c : cases) {
        // Clearing drops the start-up calls on the first round and the previous case's call on
        // later ones, so exactly one line is expected.
        java->calls.clear();
        AndroidNotificationChannel channel("lives", "Lives", static_cast<EImportance>(c.importance));
        centre.RegisterChannel(channel);
        // The two flags and the vibration pattern are the channel's defaults, since the test sets
        // nothing but id, name and importance.
        EXPECT_EQ(java->calls,
                  std::vector<std::string>{fmt::format("centre.RegisterChannel(\"lives\", \"Lives\", {}, true, true, "
                                                       "[100,200,300,400,500,400,300,200,400])",
                                                       c.sent)})
            << c.importance;
    }
}

TEST_F(NotificationsTest, AChannelWithoutIdOrNameIsRefusedBeforeAnyCall) {
    centre.Initialize();
    java->calls.clear();
    struct Case {
        const char* id;
        const char* name;
        const char* error;
    } cases[] = {
        {"", "", "Cannot register notification channel, the channel Id is not set"},
        {"", "Lives", "Cannot register notification channel, the channel Id is not set"},
        {"lives", "", "Cannot register notification channel, the channel Name is not set"},
    };
    for (const auto& c : cases) {
        try {
            centre.RegisterChannel(AndroidNotificationChannel(c.id, c.name, EImportance::High));
            ADD_FAILURE() << "registered " << c.id << "/" << c.name;
        } catch (const std::runtime_error& error) {
            // The message is compared as well as the type, because both refusals throw the same
            // kind of exception.
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    EXPECT_TRUE(java->calls.empty());
}

// Colours are given as red, green, blue, alpha but packed with alpha in the top byte. In the third
// case alpha gives 0x01, red 58 gives 0x3A, green 169 gives 0xA9 and blue 195 gives 0xC3, making
// 0x013AA9C3. Opaque white sets all 32 bits, which reads as -1 in a signed integer.
TEST_F(NotificationsTest, ColoursPackAsSignedArgb) {
    struct Case {
        Color color;
        std::int32_t packed;
    } cases[] = {
        {{0, 0, 0, 0}, 0},
        {{1, 1, 1, 1}, -1},
        {{0.22745098f, 0.6627451f, 0.7647059f, 0.003921569f}, 0x013AA9C3},
        {{2, -1, 0.5f, 1}, static_cast<std::int32_t>(0xFFFF0080u)},  // clamped; 127.5 rounds to even 128
        {{0, 0, 0.5f / 255.0f, 0}, 0},                               // 0.5 rounds to even 0
        {{std::nanf(""), 1, std::nanf(""), 1}, static_cast<std::int32_t>(0xFF00FF00u)},  // NaN has no byte: 0
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidNotificationCenter::PackColor(c.color), c.packed);
}

// The recorded text also pins the argument types: a 64-bit number would print with an "L" suffix
// and a float with "f", so 7, 1800 and -1 must be sent as 32-bit integers. Text left unset on the
// notification is sent as null, while the empty background is sent as "".
TEST_F(NotificationsTest, ScheduleSendsTheIntentWithTwentyTypedExtrasInOrder) {
    centre.Initialize();
    java->calls.clear();
    AndroidNotification n;
    n.Id = 7;
    n.ChannelId = "lives";
    n.Title = "Full";
    n.TextContent = "Lives are full";
    n.SmallIcon = "icon_small";
    n.LargeIcon = "icon_large";
    n.TimeToWait = 1800;
    n.EnableLog = true;
    n.Color = {1, 1, 1, 1};
    n.UseCustomSmallView = true;
    n.SmallView = "view";
    n.SmallViewBackground = "";  // an empty text is not an unset one
    centre.ScheduleNotification(n);
    EXPECT_EQ(java->calls, (std::vector<std::string>{
                               "centre.CreateNotificationIntent()",
                               "intent.putExtra(\"id\", 7)",
                               "intent.putExtra(\"channelId\", \"lives\")",
                               "intent.putExtra(\"title\", \"Full\")",
                               "intent.putExtra(\"textContent\", \"Lives are full\")",
                               "intent.putExtra(\"smallIcon\", \"icon_small\")",
                               "intent.putExtra(\"largeIcon\", \"icon_large\")",
                               "intent.putExtra(\"timeToWait\", 1800)",
                               "intent.putExtra(\"showInterval\", 0)",
                               "intent.putExtra(\"enableLog\", true)",
                               "intent.putExtra(\"noClearFlag\", false)",
                               "intent.putExtra(\"color\", -1)",
                               "intent.putExtra(\"useCustomSmallView\", true)",
                               "intent.putExtra(\"useTextWithCustomSmallView\", false)",
                               "intent.putExtra(\"useLargeIconWithCustomSmallView\", false)",
                               "intent.putExtra(\"smallView\", \"view\")",
                               "intent.putExtra(\"smallViewBackground\", \"\")",
                               "intent.putExtra(\"smallViewBackgroundElement\", null)",
                               "intent.putExtra(\"smallViewIconElement\", null)",
                               "intent.putExtra(\"smallViewTitleElement\", null)",
                               "intent.putExtra(\"smallViewDescriptionElement\", null)",
                               "NotificationCenter.ScheduleNotification(intent)",
                           }));
}

TEST_F(NotificationsTest, CancelsAndTheLogGoToThePlugIn) {
    centre.Initialize();
    java->calls.clear();
    // These answers are needed by the log, which reaches its data through the activity's
    // application context rather than through the centre object.
    java->Returns("activity.getApplicationContext", java->MakeObject("context"));
    java->Returns("NotificationLog.getData", std::vector<std::string>{"send.7", "click.7"});
    centre.CancelPendingNotification(7);
    centre.CancelDisplayedNotifications();
    EXPECT_EQ(AndroidNotificationLog::GetData(), (std::vector<std::string>{"send.7", "click.7"}));
    // The activity is read again here, after Initialize already read it: fetching the log looks it
    // up afresh.
    EXPECT_EQ(java->calls,
              (std::vector<std::string>{"centre.CancelPendingNotification(7)", "centre.CancelDisplayedNotifications()",
                                        "StagePlayerActivity.field:currentActivity()",
                                        "activity.getApplicationContext()", "NotificationLog.getData(context)"}));
}

/// On the desktop the stand-in's centre keeps what was scheduled and shows it when due.
class DesktopNotificationsTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The clock must be replaced before the centre is initialised and used, so that due times
        // are computed from `now`. The lambda reads the member on each call, so adding to `now`
        // moves time forward.
        Stage::Time::SetWallClock([this] { return now; });
        centre.Initialize();
    }
    void TearDown() override {
        // The clock function captures this fixture, so it is removed before the fixture is
        // destroyed.
        Stage::Time::SetWallClock({});
        FrameworkTest::TearDown();
    }

    std::int64_t now = 1'700'000'000'000;
    AndroidNotificationCenter centre;
};

TEST_F(DesktopNotificationsTest, ScheduledNotificationsAreListedShownWhenDueAndLogged) {
    centre.RegisterChannel(AndroidNotificationChannel("lives", "Lives", EImportance::High));
    AndroidNotification lives;
    lives.Id = 7;
    lives.ChannelId = "lives";
    lives.Title = "Full";
    lives.TimeToWait = 60;
    lives.EnableLog = true;
    // Copies take over the channel, title and waiting time, and then differ in the fields set
    // below.
    AndroidNotification quiet = lives;
    quiet.Id = 8;
    quiet.EnableLog = false;
    quiet.TimeToWait = 30;
    AndroidNotification cancelled = lives;
    cancelled.Id = 9;
    centre.ScheduleNotification(lives);
    centre.ScheduleNotification(quiet);
    centre.ScheduleNotification(cancelled);
    centre.CancelPendingNotification(9);

    auto scheduled = Device::DesktopNotificationCenter::Scheduled();
    // Three were scheduled and number 9 was cancelled, which leaves two.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].title, "Full");
    // The waiting time is in seconds and the due time in milliseconds, so 60 becomes 60'000. The
    // first entry is number 7 although number 8 is due earlier, so the list is not sorted by due
    // time.
    EXPECT_EQ(scheduled[0].dueUtcMilliseconds, now + 60'000);
    EXPECT_EQ(Device::DesktopNotificationCenter::Channels().at(0).importance, 4);
    EXPECT_TRUE(AndroidNotificationLog::GetData().empty());

    // This lands exactly on the due time of number 7, which already counts as due; number 8 fell
    // due 30 seconds earlier.
    now += 60'000;
    EXPECT_EQ(Device::DesktopNotificationCenter::Displayed().size(), 2u);
    Device::DesktopNotificationCenter::Click(7);
    // Number 8 was shown too but leaves no "send.8", because its logging is off.
    EXPECT_EQ(AndroidNotificationLog::GetData(), (std::vector<std::string>{"send.7", "click.7"}));
    EXPECT_TRUE(AndroidNotificationLog::GetData().empty());  // handed over once
    centre.CancelDisplayedNotifications();
    EXPECT_TRUE(Device::DesktopNotificationCenter::Displayed().empty());
}

// Initialize itself does not throw when Java answers null; the failure comes with the first
// operation that needs the object. The answer has to be erased before Initialize, since SetUp has
// already put it in the table.
TEST_F(NotificationsTest, WithoutACentreObjectEveryOperationFails) {
    // The centre object is process-wide: a plug-in that answers none leaves it unset.
    java->answers.erase("NotificationCenter.InitializeImpl");
    centre.Initialize();
    EXPECT_THROW(centre.CancelDisplayedNotifications(), NullRefError);
    EXPECT_THROW(centre.ScheduleNotification(AndroidNotification()), NullRefError);
}

}  // namespace
}  // namespace Quorlin::Core
