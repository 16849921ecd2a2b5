/*
 * Exercises the library widget by pressing its controls and then reading the settings store, the
 * static request fields and the label texts. Each test has its own shipped folder and data folder
 * plus three made-up hosts, reached through library ports and a configuration that are shared by
 * the whole process. SetUp therefore installs the ports first, rebuilds the configuration over
 * them and only then starts the game side, while TearDown clears what would otherwise carry over
 * into the next test.
 */
#include "devtools/hacks/widgets/LibraryWidget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/files/Files.h"
#include "devtools/hacks/widgets/HackWidgetsFixture.h"
#include "library/core/ConfigurationData.h"
#include "library/core/DefaultLibraryPorts.h"
#include "net/server/GameRequestController.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

/// The library's ports over the test's settings store and a data folder of the test's own.
class TestLibraryPorts : public DefaultLibraryPorts {
public:
    // The store is held by reference, so it must outlive these ports; the folder path is the
    // object's own copy.
    TestLibraryPorts(Device::KeyValueStore& store, std::string dataFolder)
        : _store(store), _dataFolder(std::move(dataFolder)) {}
    Device::KeyValueStore& Store() const override { return _store; }
    std::string PersistentDataFolder() const override { return _dataFolder; }

private:
    Device::KeyValueStore& _store;
    std::string _dataFolder;
};

class LibraryWidgetTest : public HackWidgetsTest {
protected:
    void SetUp() override {
        HackWidgetsTest::SetUp();
        auto ports = Core::MakeShared<TestLibraryPorts>(*store, dataFolder.Path());
        ports->SetShippedFolder(shipped.Path());
        Core::Files::Write(shipped.File(ConfigurationData::RESOURCE_NAME),
                           Core::Files::ReadText("content/library/GameConfiguration.json"));
        LibraryPorts::Set(ports);
        // Dropped after the new ports are set, so that the Instance() call below does not return a
        // configuration made over earlier ports.
        ConfigurationData::Reset();
        // Three different hosts let a label's text tell which of them is in use.
        ConfigurationData::Instance().Server().SetHosts("https://current/", "https://dev/", "https://prod/");
        StartAndFinalize();
    }
    void TearDown() override {
        // These fields are static, so a value left by one test would still be there in the next.
        GameRequestController::enableLibraryHackModeOnUpdate = false;
        GameRequestController::disableLibraryHackModeOnUpdate = false;
        GameRequestController::initLibverHackLibrary.clear();
        GameRequestController::targetLibraryHackLibver.clear();
        HackWidgetsTest::TearDown();
        ConfigurationData::Reset();
        LibraryPorts::Reset();
    }
    bool Locked(const Core::Ref<LibraryWidget>& widget, const char* path) {
        return Part(widget, path)->GetComponent<BaseButton>()->IsLocked();
    }

    // Kept apart from the data folder, so that a test can empty one and check that the other is
    // untouched.
    Quorlin::Testing::TempFolder shipped;
    Quorlin::Testing::TempFolder dataFolder;
};

// The word "production" stands for the empty version: it is what the field shows at first, and
// typing it again stores "" and not the word. An empty field is a different case and locks the
// apply button.
TEST_F(LibraryWidgetTest, InMainModeApplyNeedsAVersionAndAFirstVersionAndStoresProductionAsEmpty) {
    auto widget = Open<LibraryWidget>("LibraryWidget");
    EXPECT_EQ(TextOf(widget, "body/initLibrary/text"), "production");
    EXPECT_EQ(TextOf(widget, "body/library/text"), "");
    EXPECT_TRUE(Locked(widget, "body/removeHack"));
    EXPECT_TRUE(Locked(widget, "body/applyHack"));
    Type(widget, "body/library", "try");
    EXPECT_FALSE(Locked(widget, "body/applyHack"));
    Type(widget, "body/initLibrary", "");
    EXPECT_TRUE(Locked(widget, "body/applyHack"));
    Type(widget, "body/initLibrary", "production");
    EXPECT_FALSE(Locked(widget, "body/applyHack"));

    Press(widget, "body/applyHack");
    EXPECT_TRUE(store->HasKey(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY));
    // The fallback "unset" and the HasKey check above tell a stored empty string from a key that
    // was never written.
    EXPECT_EQ(store->GetString(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY, "unset"), "");
    EXPECT_TRUE(GameRequestController::enableLibraryHackModeOnUpdate);
    EXPECT_EQ(GameRequestController::initLibverHackLibrary, "");
    EXPECT_EQ(GameRequestController::targetLibraryHackLibver, "try");
    EXPECT_TRUE(Closed());
}

TEST_F(LibraryWidgetTest, HostButtonsStoreTheDebugHostAndShowIt) {
    auto widget = Open<LibraryWidget>("LibraryWidget");
    EXPECT_EQ(TextOf(widget, "body/host"), "https://current/");
    // Production comes first, so the second pass also shows that a host already stored is
    // replaced.
    for (auto [button, host] : {std::pair{"body/prod", "https://prod/"}, std::pair{"body/dev", "https://dev/"}}) {
        Press(widget, button);
        EXPECT_EQ(store->GetString(ConfigurationData::DEBUG_HOST_KEY), host);
        EXPECT_EQ(TextOf(widget, "body/host"), host);
    }
    EXPECT_FALSE(Closed());
}

TEST_F(LibraryWidgetTest, EmergencyResetDropsHostAndHackAndEmptiesOnlyTheDataFolder) {
    namespace fs = std::filesystem;
    store->SetString(ConfigurationData::DEBUG_HOST_KEY, "https://dev/");
    store->SetString(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY, "try");
    fs::create_directories(fs::path(dataFolder.Path()) / "bundles");
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the reset runs.
    std::ofstream(fs::path(dataFolder.Path()) / "bundles" / "kit.bundle") << "x";
    auto widget = Open<LibraryWidget>("LibraryWidget");
    Press(widget, "body/emergency");
    EXPECT_FALSE(store->HasKey(ConfigurationData::DEBUG_HOST_KEY));
    EXPECT_FALSE(store->HasKey(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY));
    EXPECT_TRUE(GameRequestController::disableLibraryHackModeOnUpdate);
    // With the stored debug host gone, the label falls back to the first host given in SetUp.
    EXPECT_EQ(TextOf(widget, "body/host"), "https://current/");
    // The folder itself must remain; only its contents, here a nested folder with one file, go.
    EXPECT_TRUE(fs::is_directory(dataFolder.Path()));
    EXPECT_TRUE(fs::is_empty(dataFolder.Path()));
    EXPECT_TRUE(fs::exists(shipped.File(ConfigurationData::RESOURCE_NAME)));
    EXPECT_FALSE(Closed());
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
