#include <gtest/gtest.h>

#include "app/Ports.h"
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
    ASSERT_EQ(progress->currentQuests.size(), quests.currentQuests.size());
    if (!quests.currentQuests.empty()) {
        EXPECT_EQ(progress->currentQuests[0], quests.currentQuests[0]->id);
    }
    ports.SetLocale("ru");
    EXPECT_EQ(player->Settings()->Locale(), "ru") << "a language change reaches the player's settings";
    EXPECT_EQ(ports.Locale(), "ru");
    EXPECT_TRUE(ports.CheckTargeting({})) << "an empty set passes";
}

}  // namespace
}  // namespace Quorlin::Game
