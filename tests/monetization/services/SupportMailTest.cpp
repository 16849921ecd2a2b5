/*
 * Records support addresses instead of opening them: SetUp replaces the URL launcher with one that
 * appends to `opened`, and installs the config with mail address, subject and page host. The tests
 * then go through the library check's port, GameFeedback or the Omnidesk builder and compare the
 * resulting address or body. Launcher and port are static state shared with other tests, so
 * TearDownServices puts both back.
 */
#include "ServicesFixture.h"
#include "device/UrlOpener.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/LocaleLibrary.h"
#include "monetization/mail/Feedback.h"
#include "monetization/mail/GameFeedback.h"
#include "monetization/mail/Omnidesk.h"
#include "net/server/libraryswitch/LibrarySwitchPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game::Testing {
namespace {

class SupportMailTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Core::GameConfig::Install(Core::GameConfig({{"savePassword", std::string(kSavePassword)},
                                                    {"saveSalt", std::string(kSaveSalt)},
                                                    {"supportMailAddress", std::string("help@lumora.test")},
                                                    {"supportMailSubject", std::string("Lumora: Home & Tiles")},
                                                    {"supportPageHost", std::string("https://desk.lumora.test")}}));
        // Only the last argument is kept, which the tests read as the address; returning true
        // reports a launch although nothing was started.
        Device::UrlOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
    }
    void TearDownServices() override {
        // The launcher captures `this`, so it has to go before the fixture does; a later open
        // would otherwise write into a destroyed vector.
        Device::UrlOpener::SetLauncher({});
        LibrarySwitchPorts::Reset();
    }

    std::vector<std::string> opened;
};

TEST_F(SupportMailTest, TheMailCarriesThePlayersFactsWithTheInstallIdBeforeAuthorisation) {
    StartAndFinalize();
    player->Settings()->SetLocale("RU");
    // With no player id yet, the PlatformId line can only be filled from the install id, which is
    // why that one must not be empty.
    ASSERT_TRUE(player->PlayerId().empty());
    const auto iid = player->Settings()->InternalId();
    ASSERT_FALSE(iid.empty());

    // The library check's error window reaches the mail through its port.
    LibrarySwitchPorts::SupportMail = MakeShared<GameFeedbackSupportMail>();
    LibrarySwitchPorts::SupportMail->OpenSupportMail("");

    // The locale was set as "RU" but is expected as "ru". The two line breaks after the rule come
    // from the empty text passed to OpenSupportMail, which leaves its line blank.
    const auto body = "_____________\n\nLocale=ru\nPlatformId=" + iid +
                      "\nPlatform=and\nDevice=" + Core::OperatingSystem::DeviceModel() +
                      "\nBuild=" + Core::OperatingSystem::GameVersion() + "\n_____________";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@lumora.test?subject=Lumora%3A%20Home%20%26%20Tiles&body=" + Feedback::Escape(body));
    // Spells the escapes out by hand, because the expectation above uses Feedback::Escape itself
    // and would not notice a wrong escape: a line break is %0A and "=" is %3D.
    EXPECT_NE(opened[0].find("_____________%0A%0ALocale%3Dru%0APlatformId%3D"), std::string::npos);
}

TEST_F(SupportMailTest, EscapingWritesSpacesAsPercentTwentyAndKeepsValuesInsideTheirParameter) {
    // Escaping works on UTF-8 bytes, so each Cyrillic letter gives two escapes: the first one is
    // D0 9F and becomes %D0%9F. A plus sign is escaped too, since form decoding reads a bare one
    // as a space.
    const std::pair<std::string, std::string> cases[] = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"x&y=z", "x%26y%3Dz"},
        {"ok-_.~", "ok-_.~"},
        {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Feedback::Escape(text), escaped) << text;

    Omnidesk desk = OmnideskBuilder()
                        .SetLocale("en")
                        .SetPlatformID("id&mobile=0")
                        .SetPlatform("and")
                        .SetProjectName("lumora")
                        .SetDevice("Pixel 8")
                        .SetBuild("1.0.0.1");
    EXPECT_EQ(desk.GetRequestURL(),
              "https://desk.lumora.test/support/?locale=en&platformId=id%26mobile%3D0&platform=and&project=lumora"
              "&device=Pixel%208&build=1.0.0.1&mobile=1");
    // The mail body keeps "&" and "=" as they are; only the URL above turns them into %26 and %3D,
    // so the id cannot add a second `mobile` parameter there.
    EXPECT_EQ(desk.GetMailBody("Hello"),
              "_____________\nHello\nLocale=en\nPlatformId=id&mobile=0\nPlatform=and\n"
              "Device=Pixel 8\nBuild=1.0.0.1\n_____________");
}

TEST_F(SupportMailTest, AWindowTextPrefixIsUsedWhenThereIsOneAndLeftOutOtherwise) {
    StartAndFinalize();
    // Without the written return type the lambda would return a copy of the prefix, not a
    // reference to the text.
    const auto help = [](const LocaleLibData::WindowsLocale& texts) -> const std::string& {
        return texts.rate.support.mailPrefix;
    };
    const auto opensWith = [this](const std::string& bodyStart) {
        return opened.back().find("&body=" + Feedback::Escape(bodyStart)) != std::string::npos;
    };

    auto locale = LocaleLibrary::Instance();
    ASSERT_TRUE(locale && locale->Locale());
    auto& prefix = locale->Locale()->windows.rate.support.mailPrefix;
    prefix = "Hello there";
    GameFeedback::OpenWithPrefix(help);
    EXPECT_TRUE(opensWith("_____________\nHello there\nLocale="));

    prefix.clear();
    GameFeedback::OpenWithPrefix(help);
    EXPECT_TRUE(opensWith("_____________\n\nLocale="));

    // Missing texts must behave like an empty prefix: the mail still opens, with a blank line in
    // its place.
    locale->Clear();  // no texts at all
    GameFeedback::OpenWithPrefix(help);
    EXPECT_TRUE(opensWith("_____________\n\nLocale="));
    // The last two mails start alike and opensWith looks only at the newest, so the count proves
    // that each call opened one.
    EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
