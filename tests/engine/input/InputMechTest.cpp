/*
 * Drives a real played round through input actions and checks which are accepted, which are
 * refused, and what reaches the action log. An action goes through TryTriggerInputAction, whose
 * result says whether it was executed; executed ones appear in the log with the round's time.
 * Several tests first fill the bar, which leaves the round waiting for the prolong answer and
 * closes it to other input. The last test covers the factory that makes actions from their numeric
 * ids.
 */
#include <gtest/gtest.h>

#include "engine/core/input/IInputActionFactory.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines {
namespace {

constexpr const char* kTwoLayerLevel = "tests/fixtures/levels/level_4_1.json";  // two layers

// Starts a round from the two-layer level with the fixed seed 9 and lets it settle, so a test
// begins with both covered and open tiles and the same deal.
class InputMechTest : public testing::Test {
protected:
    void SetUp() override {
        Game::PlayedRound::EnsureRegistry();
        _importer = Game::PlayedRound::ImportFile(kTwoLayerLevel);
        round = Core::MakeShared<Game::PlayedRound>();
        round->Start(*_importer, 9, Game::PlayedRound::LOCKED_SLOTS);
        ASSERT_TRUE(round->Settle());
    }
    const std::vector<BaseInputActionLogItem>& Log() const { return Round().MechApi().InputMech->GetActionLogItems(); }
    LevelRound& Round() const { return round->Round(); }
    bool Trigger(Core::Shared<BaseInputAction> action) { return Round().TryTriggerInputAction(action); }

    // Picks uncovered tiles so that no mark gets three in the bar, until the bar is full.
    void FillTheBar() {
        // Stops as soon as the round asks whether to prolong. Skipping marks that already have two
        // tiles in the bar avoids a match, which would free slots again; a refused Pick just moves
        // on to the next tile.
        while (!Round().MechApi().FailProlongMech->DecisionPending()) {
            bool picked = false;
            for (const auto& tile : round->PickableTiles())
                if (round->BarCountOfMark(tile->MarkId()) < 2 && round->Pick(tile->Id())) {
                    picked = true;
                    break;
                }
            ASSERT_TRUE(picked) << "no pick keeps the bar free of matches";
            ASSERT_TRUE(round->Settle());
        }
    }

    Core::Shared<Game::PlayedRound> round;

private:
    // Start receives the importer by reference, so the fixture holds it through the test body.
    Core::Shared<IBaseLevelImporter> _importer;
};

TEST_F(InputMechTest, OnlyExecutedActionsAreLoggedWithTheirRoundTime) {
    std::vector<int> covered, open;
    for (const auto& [id, tile] : Round().MechApi().TilesById())
        (tile->LogicalCovering() == MjTile::LogicalCoveringType::None ? open : covered).push_back(id);
    ASSERT_FALSE(covered.empty());
    ASSERT_GE(open.size(), 2u);

    // Settling has already used up some round time, so the update adds what is missing to reach
    // exactly 1000. The later 1500 then makes 2500.
    Round().Update(1000 - Round().PassedTime());
    EXPECT_FALSE(Trigger(Core::MakeShared<BoardPickAction>(covered[0])));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Trigger(Core::MakeShared<BoardPickAction>(open[0])));
    Round().Update(1500);
    EXPECT_TRUE(Trigger(Core::MakeShared<BoardPickAction>(open[1])));
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].time, 1000);
    EXPECT_EQ(Log()[1].time, 2500);
    EXPECT_EQ(Log()[1].action->ToString(), "board pick tile id" + std::to_string(open[1]));
}

// Replay text can name anything; what the round does not have is refused like a covered pick.
TEST_F(InputMechTest, UnknownTilesAndBoostTypesAreRefused) {
    EXPECT_FALSE(Trigger(Core::MakeShared<BoardPickAction>(250)));
    EXPECT_FALSE(Trigger(Core::MakeShared<BoardPickAction>(0)));
    for (int type : {0, 4, 200})
        EXPECT_FALSE(Trigger(Core::MakeShared<BoostActionAction>(static_cast<BoostActionType>(type)))) << type;
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Trigger(Core::MakeShared<AnswerProlongAction>(true)));  // nothing asked yet
    // This action is accepted, which shows that the round was taking input and the refusals above
    // came from the actions themselves. It is also the sole entry in the log.
    EXPECT_TRUE(Trigger(Core::MakeShared<AnyKeyAction>()));
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(InputMechTest, AFailedRoundTakesOnlyTheAnswer) {
    FillTheBar();
    auto& input = *Round().MechApi().InputMech;
    EXPECT_FALSE(input.IsInputEnabled());
    const auto open = round->PickableTiles();
    // With open tiles still on the board, the refused pick below can be put down to the failed
    // state and not to a covered tile.
    ASSERT_FALSE(open.empty());
    const std::size_t logged = Log().size();
    EXPECT_FALSE(Trigger(Core::MakeShared<BoardPickAction>(open[0]->Id())));
    EXPECT_FALSE(Trigger(Core::MakeShared<BoostActionAction>(BoostActionType::UndoPick)));
    EXPECT_FALSE(Trigger(Core::MakeShared<ExitAction>()));
    EXPECT_FALSE(Trigger(Core::MakeShared<DbgWinAction>()));
    EXPECT_EQ(Log().size(), logged);

    // Accepting the prolong opens input again and uses up the question, so the same answer is
    // refused the second time.
    EXPECT_TRUE(Trigger(Core::MakeShared<AnswerProlongAction>(true)));
    EXPECT_TRUE(input.IsInputEnabled());
    EXPECT_FALSE(Trigger(Core::MakeShared<AnswerProlongAction>(true)));  // nothing pending any more
    ASSERT_TRUE(round->Settle());
    const auto again = round->PickableTiles();
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(Trigger(Core::MakeShared<BoardPickAction>(again[0]->Id())));
}

TEST_F(InputMechTest, ExitIsOfferedOnlyWhileTheBarHasRoom) {
    auto& input = *Round().MechApi().InputMech;
    EXPECT_TRUE(input.TestExitActionAllowed());
    FillTheBar();
    EXPECT_FALSE(input.TestExitActionAllowed());
}

TEST(InputActionFactoryTest, MakesTheGameActionsById) {
    Game::PlayedRound::EnsureRegistry();
    auto& factory = M3::Instance()->InputActionFactory();
    // A new action carries default values, which its text shows: tile id 0 for a pick, and a
    // rejection for the prolong answer.
    const std::pair<int, std::string> known[] = {{1, "board pick tile id0"}, {3, "bar slot unlock"}, {6, "exit"},
                                                 {8, "reject prolong"},      {11, "any-key"},        {64, "debug win"},
                                                 {65, "debug lose"}};
    for (const auto& [id, text] : known) {
        auto action = factory.CreateInputAction(id);
        ASSERT_TRUE(action) << id;
        EXPECT_EQ(action->id, id);
        EXPECT_EQ(action->ToString(), text);
    }
    auto boost = factory.CreateInputAction(2);
    ASSERT_TRUE(boost);
    // The boost action starts with type 0, one of the values the round refuses, so a type has to
    // be set before it can be executed.
    EXPECT_EQ(static_cast<int>(dynamic_cast<BoostActionAction&>(*boost).Type), 0);
    // An id without an action gives an empty pointer and no exception, so the caller has to test
    // the result.
    for (int id : {0, 4, 5, 7, 9, 63, 66, 255}) EXPECT_FALSE(factory.CreateInputAction(id)) << id;
}

}  // namespace
}  // namespace Quorlin::Engines
