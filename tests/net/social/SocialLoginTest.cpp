#include <gtest/gtest.h>

#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopSocialSignIn.h"
#include "net/server/FakePorts.h"
#include "net/server/NetFixture.h"
#include "net/social/FacebookSocialService.h"
#include "net/social/SocialLoginHelper.h"

namespace Quorlin::Game::Testing {
namespace {

class SocialLoginTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Device::DataFolder::Set(folder.Path());
        sdk = Core::MakeShared<Device::DesktopSocialSignIn>();
        use.emplace(sdk);
        windows = Core::MakeShared<FakeServerWindows>();
        application = Core::MakeShared<FakeApplication>();
        // One fake serves both window ports, so `opened` lists server and social windows together
        // in the order they appeared.
        NetPorts::ServerWindows = windows;
        NetPorts::SocialWindows = windows;
        PlayerPorts::Restart = application;
        SocialLoginHelper::Init(true);
        server.Answer("initV3", R"({"response":{"game":{"apiUrl":"game.test:443","pid":"1",
            "authvars":{"platformId":"viewer-1","locale":"en"}}}})");
    }
    void TearDown() override {
        SocialLoginHelper::Init(false);
        use.reset();
        NetTest::TearDown();
        // The folder setting is global and would otherwise still name this test's temporary
        // folder.
        Device::DataFolder::Set({});
    }
    /// Logs in; the results so far (a window may answer later, when the test presses it).
    const std::vector<bool>& Login() {
        // Results add up over several logins in one test, and the returned reference is to that
        // same growing list.
        SocialLoginHelper::Login(Core::Callback<void(bool)>::Unowned([this](bool ok) { results.push_back(ok); }));
        Settle();
        return results;
    }

    Quorlin::Testing::TempFolder folder;
    Core::Shared<Device::DesktopSocialSignIn> sdk;
    std::optional<Device::SocialSignInSdk::Override> use;
    Core::Shared<FakeServerWindows> windows;
    Core::Shared<FakeApplication> application;
    std::vector<bool> results;
};

TEST_F(SocialLoginTest, TheServiceListFollowsTheControlSwitch) {
    EXPECT_TRUE(SocialLoginHelper::Available());
    EXPECT_TRUE(SocialLoginHelper::FacebookOnly());
    // Switching the services off again also leaves no logged service.
    SocialLoginHelper::Init(false);
    EXPECT_FALSE(SocialLoginHelper::Available());
    EXPECT_EQ(SocialLoginHelper::LoggedService(), ESocialService::None);
}

// The stand-in signs in at once: the game restarts with a library reload, and the next session
// names the social account ("overridePlatform" and the authvars' "platformName").
TEST_F(SocialLoginTest, ALoginRestartsWithTheSocialIdentity) {
    MakeController("viewer-1");
    bool initialised = false;
    SocialLoginHelper::InitSocialServices(Core::Callback<void()>::Unowned([&] { initialised = true; }));
    // The callback has run before any frame does, so callers may count on an immediate answer
    // here.
    EXPECT_TRUE(initialised);
    EXPECT_EQ(Login(), (std::vector<bool>{true}));
    EXPECT_EQ(application->restarts, (std::vector<bool>{true}));
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"loading", "loaded"}));
    EXPECT_EQ(SocialLoginHelper::LoggedService(), ESocialService::Facebook);
    // The exact order matters: the SDK is initialised and automatic logging turned off before the
    // login is asked for.
    EXPECT_EQ(sdk->Kept().calls, (std::vector<std::string>{"init", "autoLog false", "login public_profile"}));

    // The fake application only records the restart, so the test plays it: the old controller
    // goes, and a new one starts under the social account's id.
    controller->Dispose();
    MakeController(sdk->UserId());
    controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([](bool) {}));
    Settle();
    // Takes the latest request, because earlier ones may belong to the session before the restart.
    const auto& init = server.Seen().back();
    EXPECT_EQ(init.method, "initV3");
    EXPECT_EQ(init.Arg("viewer_id"), sdk->UserId());
    EXPECT_EQ(init.Arg("overridePlatform"), "fb");
    // The leading comma and the closing brace pin the name as the last field of the authvars
    // object.
    EXPECT_NE(init.url.find(R"(,"platformName":"fb"})"), std::string::npos);
}

TEST_F(SocialLoginTest, ACancelledLoginShowsTheErrorWindowWithoutSdkLines) {
    MakeController("viewer-1");
    sdk->nextLogin = Device::DesktopSocialSignIn::Outcome::Cancel;
    // Nothing is reported while the error window is open; the `false` comes only with the press.
    EXPECT_TRUE(Login().empty());
    EXPECT_EQ(windows->opened.back(), "socialLoginError");
    EXPECT_TRUE(errors.empty());
    windows->Press();
    EXPECT_TRUE(application->restarts.empty());

    EXPECT_EQ(results, (std::vector<bool>{false}));
    // A real SDK error takes the same path as a cancel but also writes two error lines. The list
    // then holds both failures.
    sdk->nextLogin = Device::DesktopSocialSignIn::Outcome::Error;
    Login();
    windows->Press();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(errors.size(), 2u) << "the SDK's error and raw result";
}

TEST_F(SocialLoginTest, OfflineTheInternetAlertAnswersFalse) {
    MakeController("viewer-1");
    // Offline, the login stops at the alert: no loading window opens and no request reaches the
    // server.
    Online(false);
    Login();
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"internetAlert"}));
    windows->Press();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(SocialLoginTest, LogoutRestartsOnlyWhenSignedIn) {
    SocialLoginHelper::Logout();
    EXPECT_TRUE(application->restarts.empty());
    MakeController("viewer-1");
    Login();
    SocialLoginHelper::Logout();
    // The first entry is the login's restart, the second the logout's. The logout before anyone
    // signed in added none.
    EXPECT_EQ(application->restarts, (std::vector<bool>{true, true}));
    EXPECT_EQ(SocialLoginHelper::LoggedService(), ESocialService::None);
}

TEST_F(SocialLoginTest, TheStandInKeepsItsStateAcrossRuns) {
    MakeController("viewer-1");
    Login();
    const auto id = sdk->UserId();
    ASSERT_FALSE(id.empty());
    // A new object over the same data folder stands for the next run of the game.
    Device::DesktopSocialSignIn again;
    EXPECT_TRUE(again.IsLoggedIn());
    EXPECT_EQ(again.UserId(), id);
    // Logging out ends the sign-in but keeps the user id and the list of calls.
    again.LogOut();
    Device::DesktopSocialSignIn third;
    EXPECT_FALSE(third.IsLoggedIn());
    EXPECT_EQ(third.Kept().userId, id) << "the same account signs in again";
    EXPECT_EQ(third.Kept().calls.back(), "logout");

    Core::Files::Write(folder.File("signin.json"), "{broken");
    Device::DesktopSocialSignIn broken;
    EXPECT_FALSE(broken.IsLoggedIn());
    EXPECT_TRUE(Core::Files::Exists(folder.File("signin.json.corrupt")));
}

TEST_F(SocialLoginTest, TheRewardWindowNeedsASignedInPlayerWithoutTheReward) {
    bool done = false;
    // With nothing to give, the callback still runs, and at once, so a caller waiting for it is
    // not held up.
    SocialLoginHelper::TryGiveLoginReward(Core::Callback<void()>::Unowned([&] { done = true; }));
    EXPECT_TRUE(done) << "nobody signed in";
    EXPECT_TRUE(windows->opened.empty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
