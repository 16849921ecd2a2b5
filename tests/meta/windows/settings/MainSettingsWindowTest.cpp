/*
 * Opens the main settings window and the nickname window on the fixture's window manager, presses
 * their buttons by node path, and compares what the nodes show with what the player's settings and
 * save hold. A test first puts the platform, sign-in state or control record in place, then opens
 * the window, acts, and reads the result. The platform and the connection switch are static, so a
 * test that changes them changes them for the whole process. The window's state is read between a
 * press and the end of its animation, to tell what happens at once from what happens later.
 */
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "meta/windows/settings/AvatarNicknameWindow.h"
#include "meta/windows/settings/MainSettingsWindow.h"
#include "meta/windows/settings/SettingsAccess.h"
#include "meta/windows/settings/SettingsWindowsFixture.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "player/SettingsController.h"
#include "player/save/AvatarData.h"
#include "player/save/PlayerData.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/controls/InputField.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game::Testing {
namespace {

using Platform = Core::OperatingSystem::RuntimePlatform;

class MainSettingsWindowTest : public SettingsWindowsTest {
protected:
    void TearDown() override {
        // The platform outlives a test: the first one ends on WebGLPlayer, its last case. It goes
        // back to Android before the base teardown runs.
        Core::OperatingSystem::SetPlatform(Platform::Android);
        SettingsWindowsTest::TearDown();
    }
    // Waits for the showing only when a window came back, so a null reaches the caller and fails
    // there instead of crashing here.
    Core::Ref<MainSettingsWindow> Open() {
        auto window = GameWindowManager::OpenMainSettingsWindow(false);
        if (window) Shown(window);
        return window;
    }
    static constexpr const char* Body = "paper/body/";
    static std::string At(const char* part) { return std::string(Body) + part; }
};

// In the four rows the sign-in switch shows when the service is offered and nobody is signed in,
// and the delete button is its opposite. With no service at all, as on the Mac row, the account
// can still be deleted.
TEST_F(MainSettingsWindowTest, TheButtonsShowAsTheAccountThePlatformAndTheControlRecordSay) {
    struct Case {
        const char* name;
        bool signInOffered;
        bool signedIn;
        Platform platform;
        bool privacyButton;
        bool signInShown;
        bool deleteShown;
    };
    const Case cases[] = {
        {"signed out on Android", true, false, Platform::Android, true, true, false},
        {"signed in on the iPhone", true, true, Platform::IPhonePlayer, true, false, true},
        {"no service on the Mac", false, false, Platform::OSXPlayer, false, false, true},
        {"on the web player", true, false, Platform::WebGLPlayer, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case varies is set before Open, so its window comes up with the values
        // already in place.
        SocialLoginHelper::Init(c.signInOffered);
        signIn->loggedIn = c.signedIn;
        Core::OperatingSystem::SetPlatform(c.platform);
        SettingsAccess::Control()->privacyButtonEnabled = c.privacyButton;
        auto window = Open();
        ASSERT_TRUE(window);
        EXPECT_EQ(Shows(window, At("switches/signIn")), c.signInShown);
        // The logo follows the offer alone. On the iPhone row the switch around it is hidden while
        // the logo itself is still active, which Shows can tell because it reads the node's own
        // flag.
        EXPECT_EQ(Shows(window, At("switches/signIn/icon/logo")), c.signInOffered) << "Facebook is the only service";
        EXPECT_EQ(Shows(window, At("buttons/deleteAccount")), c.deleteShown);
        EXPECT_EQ(Shows(window, At("buttons/privacy")), c.privacyButton);
        EXPECT_EQ(Shows(window, At("buttons/advanced")), c.platform != Platform::WebGLPlayer);
        // The expected value is asked of the consent service itself, so this holds whether or not
        // a form is available.
        EXPECT_EQ(Shows(window, At("buttons/personalData")), ConsentInformation::IsConsentFormAvailable());
        Closed(window);
    }
}

TEST_F(MainSettingsWindowTest, TheIdentityLinesShowAnUnsignedIdAndTheDefaultNameStandsForNone) {
    // This id is above 2147483647, the largest signed 32-bit value. Printed as signed it would
    // read -294967296.
    player->Settings()->SetId(4000000000u);
    auto window = Open();
    EXPECT_EQ(TextAt(window, At("footer/userId")), "Player ID 4000000000");
    // rfind starting at 0 can match only at the very beginning, so this checks the prefix and
    // leaves the version number free.
    EXPECT_EQ(TextAt(window, At("footer/version")).rfind("Version ", 0), 0u);
    EXPECT_EQ(TextAt(window, At("profile/name")), "Player");
    Closed(window);
    // The name changes while the window is closed, so the next opening has to read it afresh.
    player->SetAvatarNickname("Mira");
    window = Open();
    EXPECT_EQ(TextAt(window, At("profile/name")), "Mira");
}

TEST_F(MainSettingsWindowTest, TappingASwitchTwiceLeavesItAsItWasAndEachTapIsOneChange) {
    auto window = Open();
    auto settings = player->Settings();
    int changes = 0;
    settings->OnChanged.Add(owner.Get(), [&changes] { ++changes; });
    for (const char* part : {"switches/sound", "switches/music"}) {
        SCOPED_TRACE(part);
        // Starting from zero for each switch makes the counts 1 and 2 mean the same on both
        // rounds.
        changes = 0;
        // Both settings are remembered, so the last two checks also catch a switch that changed
        // the other one's setting.
        const bool sound = settings->IsSoundsEnabled(), music = settings->IsMusicEnabled();
        Press(window, At(part));
        EXPECT_EQ(changes, 1);
        EXPECT_NE(std::string(part) == "switches/sound" ? settings->IsSoundsEnabled() : settings->IsMusicEnabled(),
                  std::string(part) == "switches/sound" ? sound : music);
        Press(window, At(part));
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(settings->IsSoundsEnabled(), sound);
        EXPECT_EQ(settings->IsMusicEnabled(), music);
    }
}

// The settings step back for the nickname window and come back as it starts closing, already
// showing the new name.
TEST_F(MainSettingsWindowTest, ANewNicknameShowsAsTheNicknameWindowStartsClosing) {
    auto window = Open();
    // One animator is asked twice: it must be in the fast hide state under the nickname window and
    // in the fast show state once that window starts to close.
    auto animator = window->GetNode().GetComponent<Stage::Animator>();
    Press(window, At("profile/edit"));
    // The cast gives null when another window is on top, and the check below then stops the test
    // before it is used.
    auto nickname = Core::RefCast<AvatarNicknameWindow>(windows->TopmostWindow());
    ASSERT_TRUE(nickname);
    Shown(nickname);
    EXPECT_EQ(animator->CurrentState(), MainSettingsWindow::FastHideState);
    nickname->GetNode().Find("paper/body/input")->GetComponent<Stage::InputField>()->SetText("Ada");
    Press(nickname, "paper/body/ok");
    // Nothing has advanced the closing yet, so the checks down to the saved nickname prove that
    // the name is in place before the nickname window is gone.
    EXPECT_EQ(nickname->State(), BaseWindow::WindowState::Closing);
    EXPECT_EQ(animator->CurrentState(), MainSettingsWindow::FastShowState);
    EXPECT_EQ(TextAt(window, At("profile/name")), "Ada");
    EXPECT_EQ(player->GetData()->avatarData->nickname, "Ada");
    Hidden(nickname);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);
}

TEST_F(MainSettingsWindowTest, AnEmptyNicknameLocksOkAndOneLetterUnlocksIt) {
    // The window opens once with no saved name and once with one, so the lock is checked both as
    // first set up and after each edit.
    for (const std::string saved : {"", "Mira"}) {
        SCOPED_TRACE(saved);
        player->SetAvatarNickname(saved);
        auto nickname = GameWindowManager::OpenAvatarNicknameWindow({}, true);
        Shown(nickname);
        auto ok = ButtonAt(nickname, "paper/body/ok");
        auto grey = nickname->GetNode().Find("paper/body/ok")->GetComponent<UIGrayscaleShader>();
        EXPECT_EQ(ok->IsLocked(), saved.empty());
        EXPECT_EQ(grey->Amount(), saved.empty() ? 1.0f : 0.0f);
        auto input = nickname->GetNode().Find("paper/body/input")->GetComponent<Stage::InputField>();
        input->SetText("");
        EXPECT_TRUE(ok->IsLocked());
        EXPECT_EQ(grey->Amount(), 1.0f);
        input->SetText("A");
        EXPECT_FALSE(ok->IsLocked());
        EXPECT_EQ(grey->Amount(), 0.0f);
        // The tap comes while the text is the valid "A", so it is not the lock on OK that keeps
        // the window open.
        windows->Hider()->OnHiderClick.Raise();
        EXPECT_EQ(nickname->State(), BaseWindow::WindowState::Open) << "the dimmer does not close it";
        Closed(nickname);
    }
}

TEST_F(MainSettingsWindowTest, ASignInThatDoesNotEndSignedInClosesTheSettings) {
    Core::InternetChecker::DebugInternetIsOn = false;
    auto window = Open();
    // The connection is off and nobody is signed in. The press alone must start the closing, and
    // the switch still showing afterwards tells that no sign-in took place.
    Press(window, At("switches/signIn"));
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
    EXPECT_TRUE(Shows(window, At("switches/signIn")));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
