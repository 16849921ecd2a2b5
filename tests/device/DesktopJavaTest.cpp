#include <gtest/gtest.h>

#include <fstream>

#include "base/files/Files.h"
#include "device/JavaBridge.h"
#include "device/JavaFixture.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {
namespace {

using Testing::JavaTest;

TEST_F(JavaTest, TheAutoRotationSettingAnswersOnlyItsKey) {
    auto resolver = JavaBridge::EngineActivity()->Call("getContentResolver");
    JavaClass settings("android.provider.Settings$System");
    EXPECT_EQ(settings.CallStatic("getInt", resolver, "accelerometer_rotation").AsInt(), 0);
    DesktopDevice::Get().autoRotation = 1;
    EXPECT_EQ(settings.CallStatic("getInt", resolver, "accelerometer_rotation").AsInt(), 1);
    // Another key throws instead of giving a default, and so does the right key with a null
    // resolver.
    EXPECT_THROW(settings.CallStatic("getInt", resolver, "screen_brightness"), JavaException);
    EXPECT_THROW(settings.CallStatic("getInt", JavaValue(), "accelerometer_rotation"), JavaException);
}

TEST_F(JavaTest, ThePackageListRefusesIndexesOutsideIt) {
    auto packages = JavaBridge::EngineActivity()
                        ->Call("getPackageManager")
                        .AsObject()
                        ->Call("getInstalledPackages", std::int32_t{0});
    auto list = packages.AsObject();
    ASSERT_EQ(list->Call("size").AsInt(), 1);
    EXPECT_EQ(list->Call("get", std::int32_t{0}).AsObject()->Get("packageName").AsString(), "com.quorlin.lumora");
    // In a list of one, index 0 is the only valid one; 1 and -1 test the two sides of the range.
    EXPECT_THROW(list->Call("get", std::int32_t{1}), JavaException);
    EXPECT_THROW(list->Call("get", std::int32_t{-1}), JavaException);
}

/// The desktop notification centre with a file and a wall clock of its own.
class NotificationCentreTest : public JavaTest {
protected:
    // The base class resets the notification centre in its own SetUp, so it has to run before the
    // clock and the file are set.
    void SetUp() override {
        JavaTest::SetUp();
        Stage::Time::SetWallClock([this] { return now; });
        DesktopNotificationCenter::UseFile(folder.File("notifications.json"));
    }
    void TearDown() override {
        // The clock lambda captures this fixture, so it must be taken out before the fixture is
        // destroyed.
        Stage::Time::SetWallClock({});
        DesktopNotificationCenter::Reset();
        JavaTest::TearDown();
    }
    DesktopNotificationCenter::Notification Due(int id, std::int64_t inMilliseconds, int interval = 0) {
        DesktopNotificationCenter::Notification n;
        n.id = id;
        n.title = "title " + std::to_string(id);
        n.dueUtcMilliseconds = now + inMilliseconds;
        n.showInterval = interval;
        n.enableLog = true;
        return n;
    }

    Quorlin::Testing::TempFolder folder;
    std::int64_t now = 1'000'000;
};

TEST_F(NotificationCentreTest, WhatIsScheduledSurvivesARestartOfTheGame) {
    DesktopNotificationCenter::RegisterChannel({"lives", "Lives", 4, true, true, {100, 200}});
    DesktopNotificationCenter::Schedule(Due(1, 5000));
    DesktopNotificationCenter::Schedule(Due(2, 9000));
    DesktopNotificationCenter::Schedule(Due(1, 7000));  // the same id replaces

    DesktopNotificationCenter::UseFile(folder.File("notifications.json"));  // read it back
    auto scheduled = DesktopNotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The list is not sorted by due time, or id 1 (now + 7000) would come before id 2 (now +
    // 9000). Replacing an entry moves it to the end.
    EXPECT_EQ(scheduled[0].id, 2);
    EXPECT_EQ(scheduled[1].dueUtcMilliseconds, now + 7000);
    EXPECT_EQ(DesktopNotificationCenter::Channels().at(0).vibrationPattern, (std::vector<int>{100, 200}));
}

// The interval of 60 is in seconds, the due times in milliseconds. The first showing is due at
// 1,001,000 and now moves on to 1,121,000, so the showings at 1,001,000, 1,061,000 and 1,121,000
// have all come due. They give one displayed entry and one log line, and the entry left in the
// schedule lies after now.
TEST_F(NotificationCentreTest, RepeatingNotificationsStayScheduledAndLogEachShowing) {
    DesktopNotificationCenter::Schedule(Due(3, 1000, 60));
    now += 1000 + 2 * 60'000;  // missed showings while the game was away count once
    EXPECT_EQ(DesktopNotificationCenter::Displayed().size(), 1u);
    auto scheduled = DesktopNotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_GT(scheduled[0].dueUtcMilliseconds, now);
    // TakeLog also empties the log, which is why the later call sees the click alone.
    EXPECT_EQ(DesktopNotificationCenter::TakeLog(), std::vector<std::string>{"send.3"});
    DesktopNotificationCenter::Click(3);
    DesktopNotificationCenter::Click(3);  // already gone: nothing more
    EXPECT_EQ(DesktopNotificationCenter::TakeLog(), std::vector<std::string>{"click.3"});
}

TEST_F(NotificationCentreTest, AnUnreadableFileStartsEmptyWithAWarning) {
    DesktopNotificationCenter::Reset();
    {
        // The inner block closes the stream, so the text is on disk before UseFile reads it.
        std::ofstream broken(folder.File("broken.json"));
        broken << "{ not json";
    }
    DesktopNotificationCenter::UseFile(folder.File("broken.json"));
    EXPECT_TRUE(DesktopNotificationCenter::Scheduled().empty());
    EXPECT_TRUE(Logged("is unreadable"));
    // Storing a new schedule must not cost the player the old text, which is still found whole
    // under the .corrupt name.
    DesktopNotificationCenter::Schedule(Due(4, 1000));
    std::ifstream aside(folder.File("broken.json.corrupt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{ not json");

    // A second broken file is kept under the next free name; the first kept one stays as it was.
    ASSERT_TRUE(Core::Files::Write(folder.File("broken.json"), "[]"));
    // An empty array is valid JSON, yet it counts as unreadable too, because it is not the shape
    // the centre expects.
    DesktopNotificationCenter::UseFile(folder.File("broken.json"));
    EXPECT_EQ(Core::Files::ReadText(folder.File("broken.json.corrupt")), "{ not json");
    EXPECT_EQ(Core::Files::ReadText(folder.File("broken.json.corrupt-2")), "[]");
}

}  // namespace
}  // namespace Quorlin::Device
