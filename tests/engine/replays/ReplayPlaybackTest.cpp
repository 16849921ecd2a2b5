/*
 * Checks that a recorded round, turned into text and decoded again, plays back to the same deal,
 * moves and outcome. Most tests run a live round, take its replay text or build the matching one,
 * then start a second round with that replay and compare the two. The second round is started with
 * a different seed on purpose, so equal deals show that the replay's seed was used. The later
 * tests go below PlayedRound, to Level, LevelRound and BaseLevelReplay, to pin down when playback
 * mode starts and ends and what a replay taken afterwards contains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/replay/BaseLevelReplay.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/replay/Replay.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines {
namespace {

constexpr const char* kPlayedLevel = "tests/fixtures/levels/level_1_1.json";

// Tile id to mark, the whole deal of a freshly loaded round.
std::vector<std::pair<int, int>> Deal(LevelRound& round) {
    // Sorting by tile id makes two deals comparable with a plain ==, whatever order TilesById
    // yields its entries in.
    std::vector<std::pair<int, int>> deal;
    for (const auto& [id, tile] : round.MechApi().TilesById()) deal.emplace_back(id, tile->MarkId());
    std::sort(deal.begin(), deal.end());
    return deal;
}

// Keeps the playback notices in the order they arrive, so a test can check their sequence as well
// as their presence.
class Notices : public Core::Object, public IBaseLevelRoundListener {
public:
    void OnLevelRoundReplayPlaybackStarted() override { seen.push_back("started"); }
    void OnLevelRoundReplayPlaybackFinished() override { seen.push_back("finished"); }
    std::vector<std::string> seen;
};

// Gives each test a new importer for the same level. One importer can feed several rounds within a
// test, as the live and played pairs do.
class ReplayPlaybackTest : public testing::Test {
protected:
    void SetUp() override {
        Game::PlayedRound::EnsureRegistry();
        importer = Game::PlayedRound::ImportFile(kPlayedLevel);
    }
    // Decodes through the registered decoder, which creates the replay object itself. The check is
    // EXPECT_TRUE because gtest's ASSERT macros return without a value and so cannot be used in a
    // function that returns one; after a failed decode the test therefore carries on with whatever
    // the decoder left in replay.
    Core::Shared<BaseReplay> Decode(const std::string& text) {
        Core::Shared<BaseReplay> replay;
        BaseReplayDecoder::DecodeErrorType error{};
        EXPECT_TRUE(M3::Instance()->ReplayDecoder().TryCreateReplayFromString(text, replay, error)) << text;
        return replay;
    }
    // Builds a replay by hand, for action sequences no real round would record. Inside the fixture
    // this method hides the class of the same name, which is why the class is written
    // Engines::Replay here and in the tests. Version, level id, page and gold mode keep their
    // defaults.
    Core::Shared<BaseReplay> Replay(int seed, std::vector<BaseInputActionLogItem> items) {
        auto replay = Core::MakeShared<Engines::Replay>();
        replay->randomSeed = seed;
        replay->inputActionLogItems = std::move(items);
        return replay;
    }

    Core::Shared<IBaseLevelImporter> importer;
};

// The text a player would copy out of a won round plays the same round again.
TEST_F(ReplayPlaybackTest, ACopiedReplayGivesTheSameDealMovesAndResult) {
    const auto text = Game::Solve(kPlayedLevel, 77, Game::PlayedRound::OPEN_SLOTS);
    ASSERT_TRUE(text);
    // The prefix reads as the tag RLMX, text format 02, then rules version 0003 and minor version
    // 0001, four hex digits each.
    EXPECT_EQ(text->rfind("RLMX0200030001", 0), 0u) << *text;

    auto recorded = Core::MakeShared<Game::PlayedRound>();
    recorded->Start(*importer, 77, Game::PlayedRound::OPEN_SLOTS);
    // Taken before any move, because the comparison is about the deal alone.
    const auto deal = Deal(recorded->Round());

    auto replay = Decode(*text);
    EXPECT_EQ(replay->randomSeed, 77);
    auto played = Core::MakeShared<Game::PlayedRound>();
    // The seed argument 1 differs from the recorded 77. The deals can match only if the replay's
    // own seed takes its place.
    played->Start(*importer, 1, Game::PlayedRound::OPEN_SLOTS, replay);
    EXPECT_EQ(Deal(played->Round()), deal);
    ASSERT_TRUE(played->Settle());
    EXPECT_EQ(played->Outcome(), Game::RoundOutcome::Won);
    // Equal text means that playback logged each action again at its original time with its
    // original parameters, and that seed, level and flags were carried over too.
    EXPECT_EQ(played->EncodedReplay(), *text);
    EXPECT_EQ(Game::PlayReplay(kPlayedLevel, *text), Game::RoundOutcome::Won);

    // Cut before the end, the same replay leaves the round unfinished.
    auto cut = Decode(*text);
    // Cutting at the time of the middle item drops the later picks, so tiles remain when the
    // replay runs out.
    cut->TruncateTime(cut->inputActionLogItems[cut->inputActionLogItems.size() / 2].time);
    auto half = Core::MakeShared<Game::PlayedRound>();
    half->Start(*importer, 1, Game::PlayedRound::OPEN_SLOTS, cut);
    ASSERT_TRUE(half->Settle());
    EXPECT_EQ(half->Outcome(), Game::RoundOutcome::Unfinished);
}

// Where every tile is and which mark it shows, once the round has settled.
std::vector<std::tuple<int, float, float, int, int>> Board(LevelRound& round) {
    // Ids and marks alone would not show a tile that ended up in another place, so row, column and
    // layer are compared as well.
    std::vector<std::tuple<int, float, float, int, int>> board;
    for (const auto& [id, tile] : round.MechApi().TilesById())
        board.emplace_back(id, tile->LogicalPos().row, tile->LogicalPos().col, tile->LayerIndex(), tile->MarkId());
    return board;
}

// The worked example text (seed 12345, tile 5 at 1200 ms, tile 20 at 1500 ms) plays the
// round a player gets by making those two picks at those times.
TEST_F(ReplayPlaybackTest, TheExampleTextPlaysLikeThePicksItRecords) {
    const std::string text = "RLMX020003000100003039000204B015012C1Z140100070F";
    auto live = Core::MakeShared<Game::PlayedRound>();
    live->Start(*importer, 12345, Game::PlayedRound::OPEN_SLOTS);
    const auto deal = Deal(live->Round());
    // The log stores round time, so the clock has to stand at exactly 1200 when tile 5 is picked;
    // the further 300 ms bring it to 1500 for tile 20.
    live->Round().Update(1200);
    EXPECT_TRUE(live->Pick(5));
    live->Round().Update(300);
    const bool secondTaken = live->Pick(20);  // taken or refused, the playback must do the same
    ASSERT_TRUE(live->Settle());

    auto played = Core::MakeShared<Game::PlayedRound>();
    played->Start(*importer, 1, Game::PlayedRound::OPEN_SLOTS, Decode(text));
    EXPECT_EQ(Deal(played->Round()), deal);
    ASSERT_TRUE(played->Settle());
    const auto& log = played->Round().MechApi().InputMech->GetActionLogItems();
    const auto& liveLog = live->Round().MechApi().InputMech->GetActionLogItems();
    // A refused pick is not logged. The live log therefore has two entries if tile 20 was taken
    // and one if it was not, and the playback has to arrive at the same number.
    ASSERT_EQ(liveLog.size(), secondTaken ? 2u : 1u);
    ASSERT_EQ(log.size(), liveLog.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].time, liveLog[i].time);
        EXPECT_EQ(log[i].action->id, InputActionId::BOARD_PICK);
    }
    EXPECT_EQ(log[0].time, 1200);
    EXPECT_EQ(Board(played->Round()), Board(live->Round()));
    EXPECT_EQ(played->Outcome(), live->Outcome());
    EXPECT_EQ(Game::PlayReplay(kPlayedLevel, text), live->Outcome());
}

// A replay that answers the offer to continue goes on past the question when played back.
TEST_F(ReplayPlaybackTest, AnAnsweredContinueQuestionPlaysOn) {
    auto live = Core::MakeShared<Game::PlayedRound>();
    live->Start(*importer, 9, Game::PlayedRound::OPEN_SLOTS);
    // Stays bound to the live round's mech, so the loop below sees the question as soon as it is
    // raised.
    auto& prolong = *live->Round().MechApi().FailProlongMech;
    // Fill the bar without ever making a triple until the round asks to continue.
    while (!prolong.DecisionPending()) {
        const auto tiles = live->PickableTiles();
        // A mark with fewer than two tiles in the bar reaches two at most after this pick, so no
        // three can vanish and each pick uses up one more slot.
        const auto fresh = std::find_if(tiles.begin(), tiles.end(),
                                        [&](const auto& tile) { return live->BarCountOfMark(tile->MarkId()) < 2; });
        ASSERT_NE(fresh, tiles.end());
        ASSERT_TRUE(live->Pick((*fresh)->Id()));
        // Settling after each pick lets the tile land first; DecisionPending is then read on a bar
        // at rest.
        ASSERT_TRUE(live->Settle());
    }
    // Saved while the question is still open, so this text holds the picks but no answer. It is
    // used at the end for the opposite outcome.
    const std::string unanswered = live->EncodedReplay();
    // Moves the answer 2000 ms past the question. Playback has to keep the question open for that
    // long instead of ending the round before the answer is due.
    live->Round().Update(2000);  // the player thinks it over
    ASSERT_TRUE(live->Round().TryTriggerInputAction(Core::MakeShared<AnswerProlongAction>(true)));
    ASSERT_TRUE(live->Settle());
    ASSERT_EQ(live->Outcome(), Game::RoundOutcome::Unfinished);
    const std::string text = live->EncodedReplay();

    auto played = Core::MakeShared<Game::PlayedRound>();
    played->Start(*importer, 1, Game::PlayedRound::OPEN_SLOTS, Decode(text));
    ASSERT_TRUE(played->Settle());
    // Playback mode ends once the last recorded action has been used up, even though the round
    // itself is not finished.
    EXPECT_FALSE(played->Round().IsReplayPlaybackMode());
    EXPECT_EQ(played->Outcome(), Game::RoundOutcome::Unfinished);
    EXPECT_EQ(played->EncodedReplay(), text);
    EXPECT_EQ(Game::PlayReplay(kPlayedLevel, text), Game::RoundOutcome::Unfinished);
    // Without the answer the question stands and the round counts as lost.
    EXPECT_EQ(Game::PlayReplay(kPlayedLevel, unanswered), Game::RoundOutcome::Failed);
}

// Steps the clock by hand to the edges of each action's time. The two actions at 0 run in the
// first step, in list order. The clock then goes 1, 119, 120, so the third action is still waiting
// at 119 and comes due at 120.
TEST_F(ReplayPlaybackTest, ActionsOfOneMillisecondRunTogetherInTheirOrder) {
    auto replay = Replay(5, {{0, Core::MakeShared<AnyKeyAction>()},
                             {0, Core::MakeShared<ExitAction>()},
                             {120, Core::MakeShared<AnyKeyAction>()}});
    auto played = Core::MakeShared<Game::PlayedRound>();
    played->Start(*importer, 1, Game::PlayedRound::OPEN_SLOTS, replay);
    auto& round = played->Round();
    const auto& log = round.MechApi().InputMech->GetActionLogItems();
    EXPECT_TRUE(round.IsReplayPlaybackMode());
    round.Update(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].action->id, InputActionId::EXIT);
    round.Update(118);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(round.IsReplayPlaybackMode());
    round.Update(1);
    // After the exit input is locked: the last action is refused, skipped and not logged.
    EXPECT_EQ(log.size(), 2u);
    // A refused action still counts as used up; otherwise playback would never end here.
    EXPECT_FALSE(round.IsReplayPlaybackMode());
}

TEST_F(ReplayPlaybackTest, AfterThePlaybackTheRoundRecordsTheNextInput) {
    auto notices = Core::MakeShared<Notices>();
    auto level = Core::MakeShared<Level>();
    level->Import(*importer);
    // An empty action list still makes this a playback, with seed 5 and nothing to run.
    level->Replay().LoadForPlayback(Replay(5, {}));
    auto round = BaseLevelRound::Create<LevelRound>();
    // The listener has to be in place before Load, because both notices arrive during that call
    // when there are no actions to play.
    round->baseListener = Core::Ref<IBaseLevelRoundListener>(notices.Get());
    ASSERT_EQ(round->Load(*level), 0);
    EXPECT_EQ(notices->seen, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(round->IsReplayPlaybackMode());
    round->Update(50);
    EXPECT_TRUE(round->TryTriggerInputAction(Core::MakeShared<AnyKeyAction>()));
    const auto taken = round->GetReplay();
    ASSERT_EQ(taken->inputActionLogItems.size(), 1u);
    // The clock runs on after playback, so the new input is stamped 50 and joins a replay that
    // keeps seed 5.
    EXPECT_EQ(taken->inputActionLogItems[0].time, 50);
    EXPECT_EQ(taken->randomSeed, 5);
    round->Clear();
}

// Separates the sources of a taken replay: seed, gold mode and actions come from the replay being
// played, level id and page from the level. The given replay sets no level, page or version, so
// 12, 1 and 3 cannot have come from it.
TEST_F(ReplayPlaybackTest, AReplayTakenFromAPlaybackCarriesItsSeedGoldModeAndActions) {
    auto given = Replay(42, {{30, Core::MakeShared<AnyKeyAction>()}, {60, Core::MakeShared<AnyKeyAction>()}});
    dynamic_cast<Engines::Replay&>(*given).goldMode = true;
    auto level = Core::MakeShared<Level>();
    level->Import(*importer);
    level->levelId = 12;
    level->pageIndex = 1;
    level->Replay().LoadForPlayback(given);
    auto round = BaseLevelRound::Create<LevelRound>();
    ASSERT_EQ(round->Load(*level), 0);
    EXPECT_EQ(round->RandomSeed(), 42);
    round->Update(100);
    auto taken = round->GetReplay();
    auto& game = dynamic_cast<Engines::Replay&>(*taken);
    EXPECT_EQ(game.randomSeed, 42);
    EXPECT_TRUE(game.goldMode);
    EXPECT_EQ(game.levelId, 12);
    EXPECT_EQ(game.pageIndex, 1);
    EXPECT_EQ(game.version, 3);
    ASSERT_EQ(game.inputActionLogItems.size(), 2u);
    EXPECT_EQ(game.inputActionLogItems[1].time, 60);
    // Compares pointers: the taken replay shares the action object with the given one instead of
    // holding a rebuilt equal.
    EXPECT_EQ(game.inputActionLogItems[1].action.Get(), given->inputActionLogItems[1].action.Get());

    round->Clear();
    // A cleared round still returns a replay object, one with version 0, seed 0 and no actions, so
    // callers need no null check here.
    auto empty = round->GetReplay();
    EXPECT_EQ(empty->version, 0);
    EXPECT_EQ(empty->randomSeed, 0);
    EXPECT_TRUE(empty->inputActionLogItems.empty());

    // Record after playback keeps the replay but records.
    level->Replay().LoadForRecord();
    EXPECT_EQ(level->Replay().ReplayForPlayback().Get(), given.Get());
    EXPECT_EQ(level->Replay().Mode(), ReplayMode::Record);
}

// A refused text must leave the setting as it was: still recording, with no replay attached. The
// good text reads as seed 2A, which is 42, and one action, id B at 0064, which is 100 ms.
TEST_F(ReplayPlaybackTest, TheSettingTakesReplayTextOrLeavesItself) {
    BaseLevelReplay setting;
    BaseReplayDecoder::DecodeErrorType error{};
    EXPECT_FALSE(setting.TryLoadForPlayback("RABC02", error));
    EXPECT_EQ(error, BaseReplayDecoder::DecodeErrorType::UnknownProject);
    EXPECT_EQ(setting.Mode(), ReplayMode::Record);
    EXPECT_FALSE(setting.ReplayForPlayback());
    EXPECT_TRUE(
        setting.TryLoadForPlayback("RLMX02000300010000002A00010064B"
                                   "0100070F",
                                   error));
    EXPECT_EQ(setting.Mode(), ReplayMode::Playback);
    EXPECT_EQ(setting.ReplayForPlayback()->randomSeed, 42);
}

}  // namespace
}  // namespace Quorlin::Engines
