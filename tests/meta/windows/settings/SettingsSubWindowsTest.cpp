/*
 * Checks the windows behind the main settings: advanced settings, language choice, privacy policy
 * and the notifications prompt. Each test opens its window through GameWindowManager, lets it
 * finish showing, presses by node path, and then reads the nodes, the save or the desktop
 * notification centre. Windows are opened more than once on purpose, because a reused window must
 * neither keep stale content nor lose a callback. Callbacks count into local variables, so a
 * missing or doubled call shows up as a wrong number.
 */
#include "device/desktop/DesktopNotificationCenter.h"
#include "framework/screen/ScreenUtil.h"
#include "meta/windows/settings/AdvancedSettingsWindow.h"
#include "meta/windows/settings/EnableNotificationsWindow.h"
#include "meta/windows/settings/LanguageSettingsWindow.h"
#include "meta/windows/settings/PrivacyPolicyWindow.h"
#include "meta/windows/settings/SettingsAccess.h"
#include "meta/windows/settings/SettingsWindowsFixture.h"
#include "monetization/notifications/NotificationService.h"
#include "player/GameStorage.h"
#include "player/GameStorageController.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SettingsSubWindowsTest : public SettingsWindowsTest {};

TEST_F(SettingsSubWindowsTest, TheAccountPanelOfTheAdvancedSettingsTakesTheSizeOfWhatItShows) {
    struct Case {
        const char* name;
        bool offered;
        bool signedIn;
        bool connected;
        bool invite;
        float height;
    };
    // The template's sizes: 380 with the account block, 200 without.
    for (const Case& c :
         {Case{"signed in", true, true, true, false, 380}, Case{"signed out", true, false, false, true, 200},
          Case{"no sign-in at all", false, false, false, false, 200}}) {
        SCOPED_TRACE(c.name);
        // With sign-in offered, exactly one of the two blocks shows, depending on loggedIn. With
        // none offered both are hidden, and the panel keeps the smaller height of 200.
        SocialLoginHelper::Init(c.offered);
        signIn->loggedIn = c.signedIn;
        auto window = GameWindowManager::OpenAdvancedSettingsWindow(false);
        Shown(window);
        EXPECT_EQ(Shows(window, "paper/body/account/connected"), c.connected);
        EXPECT_EQ(Shows(window, "paper/body/account/invite"), c.invite);
        auto panel = window->GetNode().Find("paper/body/account")->GetComponent<Stage::RectTransform>();
        EXPECT_FLOAT_EQ(panel->Size().y, c.height);
        // Only the height may change: the panel's anchored position is -190 in all three cases.
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -190);
        Closed(window);
    }
}

TEST_F(SettingsSubWindowsTest, SwitchingNotificationsOffCancelsThePlannedOnesAndOnPlansNothing) {
    auto service = NotificationService::Create();
    service->Initialize();
    // A reminder planned at the last pause, as the service keeps it.
    Device::DesktopNotificationCenter::Notification reminder;
    reminder.id = 7;
    // One hour ahead, so the reminder cannot come due while the test runs.
    reminder.dueUtcMilliseconds = Stage::Time::UtcMilliseconds() + 3'600'000;
    // The reminder has to be known in two places: the centre holds the notification, and local
    // storage holds its id under the service's key.
    Device::DesktopNotificationCenter::Schedule(reminder);
    GameStorageController::LocalStorage().Save(NotificationService::_saveKey, "7");
    // Without this check the later test for an empty centre could pass with nothing ever planned.
    ASSERT_FALSE(Device::DesktopNotificationCenter::Scheduled().empty());
    // The setting has to start on, since each press only flips it: the first press is then the
    // switching off.
    ASSERT_TRUE(player->Settings()->IsNotificationsEnabled());
    auto window = GameWindowManager::OpenAdvancedSettingsWindow(false);
    Shown(window);
    Press(window, "paper/body/notifications/switch");
    EXPECT_FALSE(player->Settings()->IsNotificationsEnabled());
    EXPECT_TRUE(Device::DesktopNotificationCenter::Scheduled().empty());
    Press(window, "paper/body/notifications/switch");
    EXPECT_TRUE(player->Settings()->IsNotificationsEnabled());
    EXPECT_TRUE(Device::DesktopNotificationCenter::Scheduled().empty()) << "nothing planned until the next pause";
    Closed(window);
    // The test's own reference goes first, then the shared instance, then whatever the
    // notification centre still holds, so that later tests start without them.
    service.Reset();
    NotificationService::DestroyInstance();
    Device::DesktopNotificationCenter::Reset();
}

TEST_F(SettingsSubWindowsTest, TheLanguageGridFollowsTheOrientationAndEachLanguageGetsOneButton) {
    // The language window opens only with a connection, as the last check of this test shows.
    GoOnline();
    auto open = [](glm::vec2 screen) {
        // The screen size is set before the window opens, so the grid is laid out for the
        // orientation under test.
        Stage::ScreenMetrics::SetSize(screen);
        auto window = GameWindowManager::OpenLanguageSettingsWindow(false);
        Shown(window);
        return window;
    };
    auto window = open({1920, 1080});
    ASSERT_TRUE(window);
    auto grid = window->GetNode().Find("paper/body/languages")->GetComponent<Stage::GridLayoutGroup>();
    // Landscape gives two columns and portrait, below, gives one. The two buttons are the two
    // languages the fixture put in the control record.
    EXPECT_EQ(grid->ConstraintCount(), 2);
    EXPECT_EQ(window->Buttons().size(), 2u);
    Closed(window);

    SettingsAccess::Control()->languages.push_back({"de", "Deutsch"});
    window = open({1080, 1920});
    // This is still the grid found in the first opening, so the window's node was reused. Three
    // children, not 2 + 3 = 5, mean the old buttons were kept and only the German one was added.
    EXPECT_EQ(grid->ConstraintCount(), 1);
    EXPECT_EQ(window->Buttons().size(), 3u);
    EXPECT_EQ(grid->GetNode().Children().size(), 3u) << "a second opening adds only the new language";
    Closed(window);

    Core::InternetChecker::DebugInternetIsOn = false;
    EXPECT_FALSE(GameWindowManager::OpenLanguageSettingsWindow(false)) << "offline the internet alert instead";
}

TEST_F(SettingsSubWindowsTest, OnlyAcceptingLeavesThePrivacyWindow) {
    int closed = 0, accepted = 0;
    auto window = GameWindowManager::OpenPrivacyPolicyWindow(
        false, Core::Callback<void()>(owner.Get(), [&closed] { ++closed; }),
        Core::Callback<void()>(owner.Get(), [&accepted] { ++accepted; }), true);
    Shown(window);
    // Three ways out are tried in a row: the back key, the dimming layer and the close button.
    // After all of them the window must still be open and the save unchanged.
    windows->CloseCurrent(false);  // the back key
    windows->Hider()->OnHiderClick.Raise();
    Press(window, "close");
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_FALSE(player->GetData()->privacyAccept);

    Press(window, "paper/body/accept");
    EXPECT_TRUE(player->GetData()->privacyAccept);
    // The accept callback has run by the end of the press, while the close callback is counted
    // only after the window is hidden.
    EXPECT_EQ(accepted, 1);
    Hidden(window);
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsSubWindowsTest, EachPromptCountsOnceInTheSaveWhateverTheAnswer) {
    // Taken before the first prompt, so it is a lower bound for the time stored in the save.
    const auto before = std::chrono::system_clock::now();
    int closed = 0;
    // The empty string stands for no button at all: that round answers by tapping the dimming
    // layer.
    for (const char* answer : {"paper/body/later", "paper/body/ok", ""}) {
        SCOPED_TRACE(answer);
        const int count = player->GetData()->notesPermissionCount;
        auto window = GameWindowManager::OpenEnableNotificationsWindow(
            NotesType::Lives, false, Core::Callback<void()>(owner.Get(), [&closed] { ++closed; }));
        Shown(window);
        // The count has already gone up before any answer is given, so it counts showings and not
        // answers.
        EXPECT_EQ(player->GetData()->notesPermissionCount, count + 1);
        if (*answer)
            Press(window, answer);
        else
            windows->Hider()->OnHiderClick.Raise();
        EXPECT_EQ(window->State(), State::Closing);
        Hidden(window);
        // Leaves no window behind, so the next prompt opens on its own.
        windows->CloseAllWindows(false);
    }
    EXPECT_EQ(closed, 3) << "each showing reports its close once, the reused ones too";

    // The signed value is read as unsigned so that its top bit can be tested and cleared as a
    // plain flag. The remaining bits are the ticks.
    const auto stored = static_cast<std::uint64_t>(player->GetData()->lastEnableNotesPermissionTime);
    EXPECT_TRUE(stored >> 63) << "a local time";
    const auto ticks = static_cast<std::int64_t>(stored & ~(1ULL << 63));
    // The flag is cleared here too, so both sides are plain counts of 100-nanosecond ticks.
    // Dividing by 1e7 gives seconds: a difference of 20000000 ticks is 2.0, within the 5 allowed.
    const auto expected = EnableNotificationsWindow::ToLocalBinaryDate(before) & ~(std::int64_t{1} << 63);
    EXPECT_NEAR(static_cast<double>(ticks - expected) / 1e7, 0.0, 5.0) << "seconds from the test's start";
    // 1 January 1970 is 621355968000000000 ticks after year 1.
    EXPECT_EQ(EnableNotificationsWindow::ToLocalBinaryDate(std::chrono::system_clock::time_point{}),
              static_cast<std::int64_t>(621355968000000000ULL | (1ULL << 63)));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
