/*
 * Checks how a round ends, by a win, a loss, a quit or a debug action, and that a full bar first
 * asks whether to go on. Start loads a plan and hangs one recorder on both the finish and the
 * prolong mech; the recorder notes reasons, questions, answers and the round time of the finish.
 * Tests drive the round by picks, answers, input actions and clock steps, then read the recorder.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/finish/FinishMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

// Keeps the addresses of the reasons, since the tests tell them apart by identity with the named
// constants. It holds a reference to its round for reading the clock, so it serves only the round
// it was made for.
class FinishRecorder : public Core::Object, public IFinishMechListener, public IFailProlongMechListener {
public:
    explicit FinishRecorder(RulesRound& round) : _round(round) {}
    void OnLevelRoundFinished(const FinishMechFinishReason& reason) override {
        reasons.push_back(&reason);
        finishedAt = _round.Now();
    }
    void OnProlongDecisionRequested() override { ++questions; }
    void OnProlongDecisionDone() override { ++answers; }

    std::vector<const FinishMechFinishReason*> reasons;
    int finishedAt = -1;
    int questions = 0;
    int answers = 0;

private:
    RulesRound& _round;
};

// Eight marks, three tiles each: tiles 1-8 carry marks 1-8, tiles 9-16 and 17-24 again.
std::vector<PlacedTile> EightTriples() {
    std::vector<int> marks;
    for (int copy = 0; copy < 3; ++copy)
        for (int mark = 1; mark <= 8; ++mark) marks.push_back(mark);
    return RowOfTiles(marks);
}

struct FinishFixture : ::testing::Test {
    std::unique_ptr<RulesRound> round;
    Core::Shared<FinishRecorder> recorder;
    // Can be called again within a test: round and recorder are both replaced, so the counts begin
    // at zero. The listeners are attached only after loading.
    void Start(const LevelPlan& plan) {
        round = std::make_unique<RulesRound>(plan);
        ASSERT_EQ(round->LoadResult(), 0);
        recorder = Core::MakeShared<FinishRecorder>(*round);
        round->Api().FinishMech->listener = recorder;
        round->Api().FailProlongMech->listener = recorder;
    }
    // Also serves as a probe for the input lock, but an accepted exit ends the round with
    // PlayerQuitRound, so probe only where a refusal is expected.
    bool Exit() { return round->Round().TryTriggerInputAction(Core::MakeShared<ExitAction>()); }
};

TEST_F(FinishFixture, TheWinComes350MillisecondsAfterTheLastMatch) {
    Start({RowOfTiles({1, 1, 1})});
    ASSERT_TRUE(round->Pick(1));
    ASSERT_TRUE(round->Pick(2));
    ASSERT_TRUE(round->Pick(3));
    // The picks may land at different times, so the match is complete with the last landing.
    // Advancing exactly to it fixes the zero point of the pause.
    int landing = 0;
    for (int id : {1, 2, 3})
        landing = std::max(landing, round->Tile(id).MovingStartStamp() + round->Tile(id).MovingDuration());
    round->Advance(landing - round->Now());
    EXPECT_TRUE(round->BarIds().empty());
    EXPECT_TRUE(recorder->reasons.empty());
    constexpr int WIN_PAUSE = 350;  // written out: a wrong constant must not pass
    round->Advance(WIN_PAUSE - 1);
    EXPECT_TRUE(recorder->reasons.empty());
    EXPECT_FALSE(Exit());  // input is locked while the win is pending
    round->Advance(1);
    ASSERT_EQ(recorder->reasons.size(), 1u);
    EXPECT_EQ(recorder->reasons[0], &FinishMechFinishReason::PlayerWonRound);
    EXPECT_EQ(recorder->finishedAt, landing + WIN_PAUSE);
}

TEST_F(FinishFixture, AFullBarWithoutAMatchAsksToContinue) {
    struct Case {
        const char* name;
        bool locked;
        bool unlockFirst;
        std::vector<int> picks;
        bool asked;
    };
    // With the slot locked the bar has seven open places, otherwise eight, so seven different
    // marks fill it only in the first case. In the last, tiles 1, 9 and 17 all carry mark 1: the
    // seventh pick clears them and four tiles remain.
    const Case cases[] = {
        {"seven open slots", true, false, {1, 2, 3, 4, 5, 6, 7}, true},
        {"the slot unlocked", true, true, {1, 2, 3, 4, 5, 6, 7}, false},
        {"the slot unlocked, eight tiles", true, true, {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"no locked slot", false, false, {1, 2, 3, 4, 5, 6, 7}, false},
        {"the seventh completes a match", true, false, {1, 2, 3, 4, 9, 5, 17}, false},
    };
    for (const auto& c : cases) {
        LevelPlan plan{EightTriples()};
        plan.lockedSlot = c.locked;
        Start(plan);
        if (c.unlockFirst) {
            ASSERT_TRUE(round->UnlockSlot()) << c.name;
        }
        round->PickAndSettle(c.picks);
        EXPECT_EQ(recorder->questions, c.asked ? 1 : 0) << c.name;
        // A full bar alone does not lose the round; the loss waits for the answer.
        EXPECT_TRUE(recorder->reasons.empty()) << c.name;
    }
}

TEST_F(FinishFixture, AcceptingSendsThreeTilesToTheExtraStacksWherePlayGoesOn) {
    LevelPlan plan{EightTriples()};
    plan.lockedSlot = true;
    Start(plan);
    round->PickAndSettle({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(recorder->questions, 1);
    EXPECT_FALSE(round->Pick(8));

    ASSERT_TRUE(round->Answer(true));
    EXPECT_EQ(recorder->answers, 1);
    // Seven tiles less the three sent leaves four. The send is made as a boost, so it counts both
    // as a continue and as a SendToExtraBoard trigger.
    EXPECT_EQ(round->BarIds().size(), 4u);
    EXPECT_TRUE(round->Api().AssistActionWasUsed);
    const auto& boosts = *round->Api().BoostActionMech;
    EXPECT_EQ(boosts.countUseExtraBoardActionForFailProlong(), 1);
    EXPECT_EQ(boosts.successfulTriggerCountsByType().at(BoostActionType::SendToExtraBoard), 1);
    auto& stacks = round->Api().ExtraTileStackMech->Stacks;
    std::vector<int> sent;
    for (const auto& stack : stacks) {
        ASSERT_EQ(stack->Tiles.size(), 1u);
        sent.push_back(stack->Tiles[0]->Id());
    }
    EXPECT_FALSE(round->Answer(true));  // no question pending any more

    round->Settle();
    EXPECT_TRUE(recorder->reasons.empty());
    for (int id : sent) {
        EXPECT_EQ(round->Tile(id).LogicalCovering(), MjTile::LogicalCoveringType::None);
        // 10.75 has an exact float value, so the comparison needs no tolerance.
        EXPECT_EQ(round->Tile(id).GetCurrentVisualPos().row, 10.75f);
    }
    EXPECT_TRUE(round->Pick(sent[0]));
    round->Settle();
    EXPECT_EQ(stacks[0]->Tiles.size(), 0u);
}

TEST_F(FinishFixture, DecliningLosesOnceAndTheSecondAnswerIsRefused) {
    LevelPlan plan{EightTriples()};
    plan.lockedSlot = true;
    Start(plan);
    round->PickAndSettle({1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(round->Answer(false));
    // The loss is reported within the answer itself, without the clock moving.
    ASSERT_EQ(recorder->reasons.size(), 1u);
    EXPECT_EQ(recorder->reasons[0], &FinishMechFinishReason::PlayerLostRound);
    EXPECT_FALSE(round->Answer(false));
    EXPECT_FALSE(round->Pick(8));
    EXPECT_EQ(recorder->reasons.size(), 1u);
}

TEST_F(FinishFixture, QuittingEndsTheRoundOnlyWhileInputIsOpen) {
    Start({RowOfTiles({1, 1, 1})});
    EXPECT_TRUE(Exit());
    ASSERT_EQ(recorder->reasons.size(), 1u);
    EXPECT_EQ(recorder->reasons[0], &FinishMechFinishReason::PlayerQuitRound);
    EXPECT_FALSE(Exit());
    EXPECT_FALSE(round->Pick(1));
}

TEST_F(FinishFixture, DebugOutcomesActOnlyInASettledRound) {
    LevelPlan plan{RowOfTiles({1, 1, 1, 2, 2, 2})};
    plan.goldMode = true;  // mark 1 carries three shells
    Start(plan);
    // trigger looks up round at each call and so follows a second Start. shells refers to a mech
    // of the first round and must not be used after it.
    auto trigger = [&](Core::Shared<BaseInputAction> action) { return round->Round().TryTriggerInputAction(action); };
    const auto& shells = *round->Api().GoldenShellMech;

    ASSERT_TRUE(round->Pick(4));
    // The return value says only that the action was taken in, not that it had an effect. Nothing
    // is put off either: after settling there is still no finish.
    EXPECT_TRUE(trigger(Core::MakeShared<DbgWinAction>()));  // executed, but the tile still flies
    EXPECT_TRUE(trigger(Core::MakeShared<DbgLoseAction>()));
    EXPECT_EQ(shells.CollectionProgress().CurrentCount(), 0);
    EXPECT_EQ(recorder->questions, 0);
    round->Settle();
    EXPECT_TRUE(recorder->reasons.empty());

    const int start = round->Now();
    EXPECT_TRUE(trigger(Core::MakeShared<DbgWinAction>()));
    EXPECT_TRUE(shells.Shells().empty());
    // The debug win collects the three shells at once, while the finish still comes after the
    // usual 350 milliseconds.
    EXPECT_EQ(shells.CollectionProgress().CurrentCount(), 3);
    round->Settle();
    ASSERT_EQ(recorder->reasons.size(), 1u);
    EXPECT_EQ(recorder->reasons[0], &FinishMechFinishReason::PlayerWonRound);
    EXPECT_EQ(recorder->finishedAt, start + 350);

    Start({RowOfTiles({1, 1, 1})});
    // The debug loss takes the same way as a full bar: it asks first, and here only declining ends
    // the round.
    EXPECT_TRUE(trigger(Core::MakeShared<DbgLoseAction>()));
    EXPECT_EQ(recorder->questions, 1);
    ASSERT_TRUE(round->Answer(false));
    EXPECT_EQ(recorder->reasons, std::vector<const FinishMechFinishReason*>{&FinishMechFinishReason::PlayerLostRound});
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
