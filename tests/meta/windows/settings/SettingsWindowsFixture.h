/*
 * Sets up the shared ground for the settings and sign-in window tests: a player, a filled control
 * record, window templates, and a sign-in service that answers within the call. SetUp fills the
 * records and texts before it starts the windows, and TearDown undoes the test's own static state
 * before the base class takes down the rest. The static helpers find a node by path and read or
 * press it, reporting a wrong path as a test failure. Closed carries a window through to hidden,
 * whether or not it is already closing.
 */
#pragma once

#include <string>
#include <vector>

#include "device/network/Http.h"
#include "device/sdks/SocialSignInSdk.h"
#include "framework/AnsweredOnline.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/RecordPorts.h"
#include "library/rewards/Drops.h"
#include "meta/windows/settings/SettingsAccess.h"
#include "net/social/SocialLoginHelper.h"
#include "player/controllers/RecordPlayerPort.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {

/// A sign-in service that answers at once and says whom it signed in.
class FakeSignIn : public Device::SocialSignInSdk {
public:
    bool IsInitialized() const override { return true; }
    void Init(InitDone onDone) override {
        if (onDone) onDone();
    }
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginDone onDone) override {
        ++logins;
        // The state changes before the callback runs, so code inside the callback already sees the
        // user signed in.
        loggedIn = true;
        LoginResult result;
        result.userId = "77";
        if (onDone) onDone(result);
    }
    // Signing out, the status and the user id all rest on loggedIn, so a test can start signed in
    // by setting that field, without raising the logins count.
    void LogOut() override { loggedIn = false; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string UserId() const override { return loggedIn ? "77" : ""; }
    void SetAutoLogAppEventsEnabled(bool) override {}

    bool loggedIn = false;
    int logins = 0;
};

/// A started player whose control record offers the privacy button, two languages and a sign-in
/// gift, the game's window manager over the shipped window templates, and a sign-in service of
/// the test's own.
class SettingsWindowsTest : public CanvasPlayerTest {
protected:
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        auto control = SettingsAccess::Control();
        ASSERT_TRUE(control);
        control->privacyButtonEnabled = true;
        control->languages = {{"en", "English"}, {"ru", "Russian"}};
        // Two money records of gems and one of coins: the window shows the first.
        control->fbReward.clear();
        // Currency 2 comes twice, 30 and 5, and makes 35 gems in all; currency 1 adds 100 coins.
        // The split lets tests see whether records of one currency are summed.
        for (auto [currency, count] : {std::pair{2, 30}, std::pair{2, 5}, std::pair{1, 100}})
            control->fbReward.push_back(Core::MakeShared<DropData>(MoneyDropItem(currency, count).ConvertToDropData()));
        auto texts = LocaleLibrary::Instance()->Locale();
        ASSERT_TRUE(texts);
        texts->windows.mainSettings.defaultName = "Player";
        texts->windows.mainSettings.userID = "Player ID";
        texts->windows.mainSettings.version = "Version";
        RecordPorts::SetPlayer(Core::MakeShared<RecordPlayerPort>());
        // The windows start only after the control record and the texts are filled, so nothing
        // opens with the defaults.
        StartWindows(Core::MakeShared<ContentWindowTemplates>("settings-windows"));
        SocialLoginHelper::Init(true);
    }
    void TearDown() override {
        // Only a test that called GoOnline has a monitor to destroy.
        if (monitor) monitor->GetNode().Destroy();
        Device::Http::SetResponder({});
        SocialLoginHelper::Init(false);
        CanvasPlayerTest::TearDown();
    }

    static std::string TextAt(const Core::Ref<BaseWindow>& window, const std::string& path) {
        auto node = window->GetNode().Find(path);
        // The failure is recorded but does not stop the test, so an empty string is returned
        // instead of reading a missing node.
        EXPECT_TRUE(node) << path;
        return node ? node->GetComponent<Stage::Text>()->GetText() : std::string();
    }
    static bool Shows(const Core::Ref<BaseWindow>& window, const std::string& path) {
        auto node = window->GetNode().Find(path);
        // A mistyped path returns false, which alone would satisfy a check that something is
        // hidden; this expectation makes it fail anyway.
        EXPECT_TRUE(node) << path;
        return node && node->ActiveSelf();
    }
    static Core::Ref<BaseButton> ButtonAt(const Core::Ref<BaseWindow>& window, const std::string& path) {
        auto node = window->GetNode().Find(path);
        EXPECT_TRUE(node) << path;
        return node ? node->GetComponent<BaseButton>() : Core::Ref<BaseButton>();
    }
    static void Press(const Core::Ref<BaseWindow>& window, const std::string& path) {
        if (auto button = ButtonAt(window, path)) button->Press();
    }
    /// The connection check answers.
    void GoOnline() {
        // The monitor is kept so that TearDown can destroy its node.
        monitor = Quorlin::Testing::AnswerOnline();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    }
    /// The window's close runs to its end.
    void Closed(const Core::Ref<BaseWindow>& window) {
        // A window that a press has already started to close is not closed a second time; only its
        // hiding is awaited.
        if (window->State() == BaseWindow::WindowState::Open) windows->Close(window);
        Hidden(window);
    }

    Core::Ref<Core::OnlineMonitor> monitor;
    Core::Shared<FakeSignIn> signIn = Core::MakeShared<FakeSignIn>();
    // Must stay declared after signIn, from which it is built. Members are destroyed in reverse
    // order, so the override ends before the test lets go of the service.
    Device::SocialSignInSdk::Override useSignIn{signIn};
    // Stands as the owner of the callbacks that tests hand to windows and events.
    Core::Shared<Core::Object> owner = Core::MakeShared<Core::Object>();
};

}  // namespace Quorlin::Game::Testing
