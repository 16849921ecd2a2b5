// The verbs that start, stop and surround the game, against a tiny game that writes files and
// logs what it hears, in an environment of its own (data folder, save cipher, no server).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "SteppedHostTest.h"
#include "base/Log.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/KeyValueStore.h"
#include "drive/Environment.h"
#include "stage/host/Host.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

using namespace Quorlin;
using namespace Quorlin::Game::Drive;
namespace fs = std::filesystem;

namespace {

/// The tiny game: counts its starts in a file, keeps a setting, writes "quit" on quit and "destroyed" as it goes,
/// logs its pauses and tries a write each frame while asked to.
class TinyGame : public Stage::Component {
    STAGE_COMPONENT(TinyGame)
public:
    static inline int starts = 0;
    static std::string File(const char* name) { return Device::DataFolder::File(name); }
    void OnCreated() override {
        ++starts;
        auto text = Core::Files::ReadText(File("starts"));
        Core::Files::Write(File("starts"), std::to_string(text.empty() ? 1 : std::stoi(text) + 1));
        Device::KeyValueStore::Default().SetString("drive.test", "some long text");
    }
    void OnPause(bool paused) override { Core::Log::Info("tiny {}", paused ? "paused" : "resumed"); }
    void OnQuit() override { Core::Files::Write(File("quit"), "yes"); }
    void OnDestroy() override { Core::Files::Write(File("destroyed"), "yes"); }
};

class LifeVerbsTest : public SteppedHostTest {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("drive_life_" + std::to_string(::getpid()));
        fs::create_directories(root / "content/config");
        fs::create_directories(root / "saves");
        std::ofstream(root / "content/config/cipher.json")
            << R"({"savePassword": "00112233445566778899aabbccddeeff", "saveSalt": "0011223344556677"})";
        std::ofstream(root / "saves/forty.json") << R"({"levelData": {"currentLevel": 40}, "lives": 3})";
        Environment::Settings settings;
        settings.options.content = (root / "content").string();
        settings.saves = (root / "saves").string();
        settings.server = false;
        environment = std::make_unique<Environment>(settings);
        session = std::make_unique<Session>(*host, (root / "pictures").string());
        session->SetEnvironment(environment.get());
        runner = std::make_unique<Runner>(
            *session, [](Session&) { Stage::Node::Create("game")->AddComponent<TinyGame>(); }, out);
        TinyGame::starts = 0;
    }
    void TearDown() override {
        runner.reset();
        session.reset();
        environment.reset();
        Stage::World::Instance().Reset();
        fs::remove_all(root);
    }
    static bool Exists(const char* name) { return fs::exists(TinyGame::File(name)); }
    static std::string Read(const char* name) { return Core::Files::ReadText(TinyGame::File(name)); }

    fs::path root;
    std::unique_ptr<Environment> environment;
};

TEST_F(LifeVerbsTest, AKillLosesWhatTheGameWritesAsItGoesAndAQuitKeepsWhatItWritesAtQuit) {
    ASSERT_TRUE(Play("kill\nwait 2")) << out.str();
    EXPECT_EQ(Read("starts"), "2");  // the second start read what the first one wrote
    EXPECT_FALSE(Exists("destroyed"));
    EXPECT_FALSE(Exists("quit"));
    ASSERT_TRUE(Play("restart\nwait 2")) << out.str();
    EXPECT_EQ(Read("starts"), "2");  // the data folder is empty before each scenario
    EXPECT_EQ(Read("quit"), "yes");
    EXPECT_EQ(Read("destroyed"), "yes");
}

TEST_F(LifeVerbsTest, SetupLinesRunBeforeTheStartAndOthersStartTheGame) {
    ASSERT_TRUE(Play("disk full\nexpect log \"tiny\" 0\ndisk free")) << out.str();
    EXPECT_EQ(TinyGame::starts, 1);  // started at the end, with room on the disk: no line needed it
    EXPECT_EQ(Read("starts"), "1");
    ASSERT_TRUE(Play("disk full\nwait 1\ndisk free\nquit\nexpect setting nothing missing\nwait 1")) << out.str();
    EXPECT_EQ(TinyGame::starts, 3);  // at "wait 1", and again after the quit
    EXPECT_EQ(Read("starts"), "1");  // the first start found the disk full
    EXPECT_FALSE(Play("wait 1\nstart")) << out.str();
    EXPECT_NE(out.str().find("start comes before the game starts"), std::string::npos) << out.str();
}

TEST_F(LifeVerbsTest, PauseAndResumeReachTheGameWithTheClockMoved) {
    ASSERT_TRUE(
        Play("pause\nexpect log \"tiny paused\" 1\nexpect log \"tiny resumed\" 0\nresume 300\n"
             "expect log \"tiny resumed\" 1\npause 5\nexpect log \"tiny paused\" 2"))
        << out.str();
    EXPECT_FALSE(Play("expect log \"tiny paused\""));
    EXPECT_NE(out.str().find("0 log lines hold \"tiny paused\""), std::string::npos) << out.str();
}

TEST_F(LifeVerbsTest, ASavedFixtureIsStoredEncipheredAndReadBack) {
    ASSERT_TRUE(
        Play("start save=forty\nexpect save levelData.currentLevel 40\nexpect save lives 3\n"
             "expect save levelData.other missing"))
        << out.str();
    EXPECT_EQ(Read("settings.json").find("currentLevel"), std::string::npos);  // enciphered
    Device::KeyValueStore::Default().SetString("drive.test", "some long text");
    EXPECT_TRUE(
        Play("wait 1\nexpect setting drive.test contains long\nexpect setting drive.test \"some long text\"\n"
             "expect setting drive.none missing"))
        << out.str();
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"start save=forty\nexpect save lives 4", "the save has lives = 3, not 4"},
        {"start save=none", "no save"},
        {"start save=../forty", "a save is named plainly"},
        {"expect save lives 3", "no save is stored"},
        {"server down", "this run has no local game server"},
        {"wait 1\nexpect setting drive.test other", "the setting drive.test is \"some long text\""},
        {"expect setting drive.none", "no setting drive.none"},
    };
    for (const auto& c : cases) {
        out.str("");
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << "\n" << out.str();
    }
}

// Each phone keeps its data folder and its line across the switches between processes, and the
// run's folder is the first phone's again at the end, with no other phone's folder left.
TEST_F(LifeVerbsTest, PhonesKeepTheirOwnFoldersAndLines) {
    environment->Begin();
    const std::string data = environment->DataFolder();
    auto switchTo = [&](const char* phone) {
        environment->AskForPhone(phone);
        environment->TakeOver(environment->State());  // as the next process is set up
        EXPECT_EQ(environment->Phone(), phone);
        EXPECT_EQ(environment->DataFolder(), data);  // the game's paths stay the same
    };
    Core::Files::Write(TinyGame::File("mine"), "a");
    switchTo("b");
    EXPECT_FALSE(Exists("mine"));
    EXPECT_FALSE(environment->Offline());
    Core::Files::Write(TinyGame::File("mine"), "b");
    environment->SetOffline(true);
    switchTo("a");
    EXPECT_EQ(Read("mine"), "a");
    EXPECT_FALSE(environment->State().offline);
    switchTo("b");
    EXPECT_EQ(Read("mine"), "b");
    EXPECT_TRUE(environment->State().offline);
    environment->End();
    EXPECT_EQ(Read("mine"), "a");
    EXPECT_FALSE(fs::exists(data + ".phone-a"));
    EXPECT_FALSE(fs::exists(data + ".phone-b"));
}

}  // namespace
