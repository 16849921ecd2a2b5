/*
 * Checks how a start is prepared: the canvas fit for a screen size, the screen for a quest range
 * type, the reset of process state, and the choice of first screen and character. The first three
 * groups call static functions with no session. The StartScreenTest cases mostly start a session,
 * then bend its quest states, the location switch or the last shown character and ask
 * LoadingProcessor again. These inputs are read afresh on each call, so a test can change one of
 * them and compare two answers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "location/screen/LocationScreen.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "shell/loading/LoadingProcessor.h"
#include "support/SessionFixture.h"
#include "tutorial/TutorialController.h"

namespace Quorlin::Game {
namespace {

using EQuestType = QuestRangeLibItem::EQuestType;

TEST(LoadingProcessorCanvas, TheReferenceFollowsTheOrientationAndTheMatchTheWiderSide) {
    struct Case {
        float width, height, refWidth, refHeight, match;
    };
    // The reference is 1920x1080 for a landscape screen and 1080x1920 for a portrait one. The
    // match is 1 when width / height exceeds that of the reference, otherwise 0: 1200x1920 gives
    // 0.625 against 0.5625, so 1, while 1440x1080 gives 1.33 against 1.78, so 0. Equal ratios, as
    // with 1920x1080, fall on the 0 side.
    for (auto c : {Case{2400, 1080, 1920, 1080, 1}, Case{1080, 2400, 1080, 1920, 0}, Case{1080, 1920, 1080, 1920, 0},
                   Case{1200, 1920, 1080, 1920, 1}, Case{1920, 1080, 1920, 1080, 0}, Case{1440, 1080, 1920, 1080, 0}}) {
        const auto fit = LoadingProcessor::FitCanvas(c.width, c.height);
        EXPECT_EQ(fit.referenceWidth, c.refWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fit.referenceHeight, c.refHeight) << c.width << "x" << c.height;
        EXPECT_EQ(fit.match, c.match) << c.width << "x" << c.height;
    }
}

TEST(LoadingProcessorScreens, EachRangeTypeHasItsScreenAndOthersStopTheRun) {
    EXPECT_EQ(LoadingProcessor::GetScreenNameByQuestRangeType(EQuestType::Decorating), "Location");
    EXPECT_EQ(LoadingProcessor::GetScreenNameByQuestRangeType(EQuestType::Wardrobe), "Wardrobe");
    EXPECT_EQ(LoadingProcessor::GetScreenNameByQuestRangeType(EQuestType::Makeup), "Makeup");
    for (auto type : {EQuestType::Unknown, EQuestType::Empty}) {
        try {
            LoadingProcessor::GetScreenNameByQuestRangeType(type);
            // Reached when no exception came; it returns from the test at once.
            FAIL();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "unknown quest range type: " + std::string(Core::EnumName(type)));
        }
    }
}

TEST(LoadingProcessorReset, ForgettingAStartDisposesTheTutorialRunnerSoTheNextStartMakesItsOwn) {
    Tutorial::TutorialController::Create()->Init({});
    // Without a live instance here the check after the reset would pass while proving nothing.
    ASSERT_TRUE(Tutorial::TutorialController::Instance());
    LoadingProcessor::ResetProcessState();
    EXPECT_FALSE(Tutorial::TutorialController::Instance());
}

class StartScreenTest : public Testing::SessionTest {
protected:
    void TearDown() override {
        // The last shown character is static and outlives the fixture, so a value left by one test
        // would win in the next one's DetectNpcId.
        LocationScreen::LastNpcId = 0;
        SessionTest::TearDown();
    }
    void SetAllCurrentQuests(Save::QuestState state) {
        for (auto& pair : player->Quests()->CurrentQuests())
            if (pair.QuestDataItem) pair.QuestDataItem->state = state;
    }
    void SetLocationsEnabled(bool enabled) { ControlLibrary::Instance()->Client()->locationsEnabled = enabled; }
};

TEST_F(StartScreenTest, AFreshPlayerStartsOnTheCurrentRangesScreenWithItsChaptersCharacter) {
    StartAndFinalize();
    auto chapter = player->Quests()->CurrentChapter();
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(player->Quests()->CurrentRange());
    // The expected name is derived from the range the player really has, so the test does not
    // depend on which type the first range is.
    const auto expected = LoadingProcessor::GetScreenNameByQuestRangeType(player->Quests()->CurrentRange()->Type());
    const auto [screen, npc] = LoadingProcessor::GetTargetStartScreenInfo();
    EXPECT_EQ(screen, expected);
    EXPECT_EQ(npc, chapter->npc);
}

TEST_F(StartScreenTest, EveryQuestUnderWayWithLocationsOnStartsInTheWardrobe) {
    StartAndFinalize();
    // An empty list would leave the state change below without effect.
    ASSERT_FALSE(player->Quests()->CurrentQuests().empty());
    SetAllCurrentQuests(Save::QuestState::During);
    SetLocationsEnabled(true);
    EXPECT_EQ(LoadingProcessor::GetTargetStartScreenInfo().first, "Wardrobe");
    // The location switch is all that differs between the two calls, so the changed answer is due
    // to it.
    SetLocationsEnabled(false);
    EXPECT_NE(LoadingProcessor::GetTargetStartScreenInfo().first, "Wardrobe");
}

TEST_F(StartScreenTest, AChaptersOpeningStillToPlayStartsInTheLocationWhateverItsRange) {
    StartAndFinalize();
    auto& quests = *player->Quests();
    // Quest 16 opens the third chapter in a dressing range; quest 17, in the same range, follows it.
    struct Case {
        int quest;
        Save::QuestState state;
        bool locations;
        const char* screen;
    };
    // The first row meets all three conditions for the Location: the chapter's first quest, not
    // yet begun, with locations on. Each other row breaks one of them and falls back to the screen
    // of the range, the Wardrobe.
    for (const Case& c :
         {Case{16, Save::QuestState::Before, true, "Location"}, Case{16, Save::QuestState::Before, false, "Wardrobe"},
          Case{16, Save::QuestState::SelectVariant, true, "Wardrobe"},
          Case{17, Save::QuestState::Before, true, "Wardrobe"}}) {
        SCOPED_TRACE(c.quest);
        SCOPED_TRACE(static_cast<int>(c.state));
        quests.SetQuest(c.quest);
        ASSERT_EQ(quests.CurrentRange()->Type(), EQuestType::Wardrobe);
        // Quest 16 must have 0 completed quests before it in the chapter and quest 17 must have 1;
        // this is what makes 16 the opening.
        ASSERT_EQ(quests.CurrentChapterCompletedQuestCount(), c.quest - 16);
        // The states are written after SetQuest because they go to the quests that are current at
        // that moment.
        SetAllCurrentQuests(c.state);
        SetLocationsEnabled(c.locations);
        EXPECT_EQ(LoadingProcessor::GetTargetStartScreenInfo().first, c.screen);
    }
}

TEST_F(StartScreenTest, TheCharacterTheLocationShowedLastWins) {
    StartAndFinalize();
    LocationScreen::LastNpcId = 7;
    EXPECT_EQ(LoadingProcessor::DetectNpcId(), 7);
    // Zero stands for no character shown, so the current chapter's character is used.
    LocationScreen::LastNpcId = 0;
    EXPECT_EQ(LoadingProcessor::DetectNpcId(), player->Quests()->CurrentChapter()->npc);
}

TEST_F(StartScreenTest, WithoutAPlayerTheFirstChaptersCharacterAndTheWardrobe) {
    // No session is started in this test, so both answers below are fallbacks: the chapter at
    // order 0 supplies the character.
    auto first = QuestChapterLibrary::Instance()->GetByOrder(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(LoadingProcessor::DetectNpcId(), first->npc);
    EXPECT_EQ(LoadingProcessor::GetTargetStartScreenInfo().first, "Wardrobe") << "no current range";
}

}  // namespace
}  // namespace Quorlin::Game
