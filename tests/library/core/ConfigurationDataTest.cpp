/*
 * Checks that the configuration singleton combines the shipped asset, the installed settings and
 * the key-value store into a project name and host URLs, and that version tags treat "production"
 * and the empty tag as one. The fixture resets the singleton before and after a test, so a test
 * prepares files, settings and flags first and only then asks for Instance(). The tag tests need
 * none of that and run without the fixture.
 */
#include <gtest/gtest.h>

#include "device/KeyValueStore.h"
#include "framework/config/GameConfig.h"
#include "library/core/ConfigurationData.h"
#include "library/core/LibraryFixture.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Testing {
namespace {

using Game::ConfigurationData;
using Libver = ConfigurationData::LibraryData;

class ConfigurationDataTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // The installed settings are process-wide, so a copy is kept here and put back in
        // TearDown; otherwise the host of one test would reach later ones.
        _settings = Core::GameConfig::Instance();
        ConfigurationData::Reset();
    }
    void TearDown() override {
        Core::GameConfig::Install(_settings);
        ConfigurationData::Reset();
        LibraryFixture::TearDown();
    }
    static void Settings(bool development) {
        Core::GameConfig::Install(Core::GameConfig(
            {{"host", Core::GameConfig::Value(std::string("127.0.0.1:8443"))}, {"developmentBuild", development}}));
    }
    Core::GameConfig _settings;
};

TEST_F(ConfigurationDataTest, ShippedFileGivesTheProjectAndTheSettingsGiveTheHosts) {
    Settings(true);
    auto& configuration = ConfigurationData::Instance();
    EXPECT_EQ(configuration.ProjectName(), "lumora");
    auto& server = configuration.Server();
    EXPECT_EQ(server.GetHostUrl(), "https://127.0.0.1:8443/");
    EXPECT_EQ(server.DebugHostUrl(), "");
    EXPECT_TRUE(server.IsDevServer(server.GetHostUrl()));
    EXPECT_TRUE(server.IsValid(server.GetHostUrl()));
    EXPECT_FALSE(server.IsValid(""));

    // The same server object answers differently without a reset, so the stored debug host is
    // looked up on the call and wins over the settings.
    _ports->Store().SetString(ConfigurationData::DEBUG_HOST_KEY, "https://dev.example:1/");
    EXPECT_EQ(server.GetHostUrl(), "https://dev.example:1/");
    EXPECT_EQ(server.DebugHostUrl(), "https://dev.example:1/");
    EXPECT_FALSE(server.IsDevServer(server.GetHostUrl()));
}

TEST_F(ConfigurationDataTest, ReleaseSettingsMakeTheHostTheProductionOne) {
    Settings(false);
    auto& server = ConfigurationData::Instance().Server();
    EXPECT_EQ(server.ProductionHostUrl(), "https://127.0.0.1:8443/");
    EXPECT_FALSE(server.IsDevServer(server.CurrentHostUrl()));
}

TEST_F(ConfigurationDataTest, MissingFileFails) {
    Unship("GameConfiguration");
    try {
        ConfigurationData::Instance();
        FAIL() << "no failure";
    } catch (const Game::LibraryError& error) {
        EXPECT_STREQ(error.what(), "Can't load game configuration asset");
    }
}

TEST_F(ConfigurationDataTest, ToolsOutsideTheGameAreRefusedTheShippedConfiguration) {
    ConfigurationData::SetOutsidePlayMode(true);
    try {
        ConfigurationData::Instance();
        ADD_FAILURE() << "no failure";
    } catch (const Game::LibraryError& error) {
        EXPECT_STREQ(error.what(),
                     "Don't use ConfigurationData singleton in editor scripts! Use GameConfigurationUtil instead.");
    }
    // Once the flag is cleared the next call succeeds, so a refused Instance() leaves no broken
    // singleton behind.
    ConfigurationData::SetOutsidePlayMode(false);
    EXPECT_EQ(ConfigurationData::Instance().ProjectName(), "lumora");
    EXPECT_EQ(ConfigurationData::FromJson(R"({"projectName":"tool"})")->ProjectName(), "tool");
}

TEST(LibverTest, TagsCompareWithProductionAsTheEmptyTag) {
    const std::string production = "production", empty, tryTag = "try", other = "Try";
    EXPECT_TRUE(Libver::AreLibversEqual(production, empty));
    EXPECT_FALSE(Libver::AreLibversEqual(tryTag, other));
    EXPECT_THROW(Libver::AreLibversEqual(nullptr, &empty), Game::LibraryError);
    EXPECT_TRUE(Libver::IsProductionLibver(production));
    EXPECT_TRUE(Libver::IsTryLibver(tryTag));
    EXPECT_EQ(Libver::GetLibverForShow(&empty), "production");
    EXPECT_EQ(Libver::GetLibverForShow(nullptr), "null");
    EXPECT_EQ(Libver::GetLibverForShow(&other), "Try");
    // The two conversions run opposite ways: for show "" becomes "production", for data
    // "production" becomes "". Null is shown as "null" but throws when asked for data.
    EXPECT_EQ(Libver::GetLibverForData(&production), "");
    EXPECT_EQ(Libver::GetLibverForData(&tryTag), "try");
    EXPECT_THROW(Libver::GetLibverForData(nullptr), Game::LibraryError);
}

}  // namespace
}  // namespace Quorlin::Testing
