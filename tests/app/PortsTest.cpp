/*
 * Tests the ports through which the library and the level importer reach the app. The fixture
 * wires them once per test, before any player exists, so the first test can watch the same ports
 * go from no progress to the live player's data. The second replaces the network with a responder
 * and collects the error that each import reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Ports.h"
#include "device/network/Http.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "library/LibraryPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/QuestData.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game {
namespace {

class LibraryPortsTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        WireLibraryPorts("shipped");
    }
    void TearDown() override {
        // The ports are reset before the session they read from is torn down.
        LibraryPorts::Reset();
        SessionTest::TearDown();
    }
};

TEST_F(LibraryPortsTest, TheLibraryReadsTheSavesProgressAndThePlayersLanguage) {
    auto& ports = LibraryPorts::Get();
    EXPECT_EQ(ports.ShippedFolder(), "shipped");
    EXPECT_FALSE(ports.PlayerProgress()) << "no player yet";
    StartAndFinalize();
    auto progress = ports.PlayerProgress();
    ASSERT_TRUE(progress);
    const auto& quests = *player->GetData()->quests;
    EXPECT_TRUE(progress->hasQuestData);
    EXPECT_EQ(progress->currentChapterId, quests.currentChapterId);
    // Equal sizes are asserted first, so the check below on the save's list also covers indexing
    // the port's list.
    ASSERT_EQ(progress->currentQuests.size(), quests.currentQuests.size());
    if (!quests.currentQuests.empty()) {
        EXPECT_EQ(progress->currentQuests[0], quests.currentQuests[0]->id);
    }
    // Checked from both sides: the player's settings must change, and the port must read the new
    // value back.
    ports.SetLocale("ru");
    EXPECT_EQ(player->Settings()->Locale(), "ru") << "a language change reaches the player's settings";
    EXPECT_EQ(ports.Locale(), "ru");
    EXPECT_TRUE(ports.CheckTargeting({})) << "an empty set passes";
}

// The engine fetches a level file by its address through the port the app wires: over the
// device's HTTP client, so an error status and a broken body come back as the engine's errors.
TEST_F(LibraryPortsTest, LevelFilesByAddressAreFetchedOverHttp) {
    std::vector<std::string> asked;
    // The URL decides the answer. "missing" fails with status 404, while "broken" arrives with
    // status 200 and an unfinished JSON body, so its error has to come from parsing.
    Device::Http::SetResponder([&asked](const Device::HttpRequest& request) {
        asked.push_back(request.Url());
        Device::HttpResponse answer;
        if (request.Url().ends_with("/missing.json")) {
            answer.failure = Device::HttpFailure::Status;
            answer.status = 404;
            answer.error = "HTTP 404";
        } else {
            answer.status = 200;
            answer.text = "{";
        }
        return std::optional<Device::HttpResponse>(answer);
    });
    std::map<std::string, std::string> errors;
    for (const std::string name : {"missing", "broken"}) {
        const std::string address = "https://static.test/levels/" + name + ".json";
        Engines::LevelImporterFactory::CreateImporterFromFileAsync(
            address, Engines::LevelImporterFactory::AsyncDone::Unowned(
                         [&errors, name](Core::Shared<Engines::IBaseLevelImporter> importer, const std::string& error) {
                             // An unexpected success is stored as text too, so it would fail the
                             // checks below with a readable value.
                             errors[name] = importer ? "an importer" : error;
                         }));
    }
    // Waits for both requests, since the checks need their results and the lambdas refer to local
    // variables.
    Device::Http::WaitIdle();
    Device::Http::SetResponder({});
    // ElementsAre also fixes the order and the number of requests: one for each file, with no
    // repeat after the 404.
    EXPECT_THAT(asked, testing::ElementsAre("https://static.test/levels/missing.json",
                                            "https://static.test/levels/broken.json"));
    EXPECT_EQ(errors["missing"], "error: HTTP 404");
    EXPECT_THAT(errors["broken"], testing::HasSubstr("Source JSON is invalid!"));
}

}  // namespace
}  // namespace Quorlin::Game
