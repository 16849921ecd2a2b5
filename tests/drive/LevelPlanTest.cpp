/*
 * Checks the planner that picks tiles for a level, first on hand-made boards and then on a live
 * round. PlanPicks returns tile ids in the order to pick them, or an empty list when it finds no
 * way through. The second test feeds that order to the engine as input actions and expects the
 * round to end in victory.
 */
#include <gtest/gtest.h>

#include "base/files/Files.h"
#include "drive/LevelPlan.h"
#include "engine/core/BaseM3.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FinishMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/round/LevelRound.h"

namespace Quorlin::Game::Drive {
namespace {

// Boards small enough to read: tile i lies under the tiles listed in `above`.
TEST(LevelPlanTest, FindsTheOrderThatKeepsTheBarShort) {
    // A tile is its id, its kind and the positions in the board list of the tiles above it, so {1,
    // 2} on the first tile means ids 2 and 3. In the last case the bar holds four tiles; taking
    // those two fills all six slots with no three alike, so no plan exists.
    const struct {
        const char* name;
        std::vector<PlanTile> board;
        std::vector<int> bar;
        int slots;
        std::vector<int> picks;
    } cases[] = {
        {"three free alike", {{1, 5, {}}, {2, 5, {}}, {3, 5, {}}}, {}, 7, {1, 2, 3}},
        // Tile 4 covers the third 5: it must go first, and a bar of two slots cannot hold it with a pair.
        {"a covered third",
         {{1, 5, {}}, {2, 5, {}}, {3, 5, {}}, {4, 6, {}}, {5, 6, {}}, {6, 6, {}}},
         {},
         7,
         {1, 2, 3, 4, 5, 6}},
        {"the bar's pair first", {{1, 7, {}}, {2, 7, {}}, {3, 5, {}}}, {5, 5, 7}, 7, {3, 1, 2}},
        {"covered so the bar overflows", {{1, 5, {1, 2}}, {2, 6, {}}, {3, 7, {}}}, {8, 8, 9, 9}, 6, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlanPicks(c.board, c.bar, c.slots), c.picks) << c.name;
}

// Played through the engine's own input, the plan of a dealt page wins it.
TEST(LevelPlanTest, ThePlanOfALivePageWinsIt) {
    // The engine instance is shared by the process, so it is made only if none exists yet.
    if (!Engines::BaseM3::Instance()) Engines::BaseM3::Create<Engines::M3>();
    struct Finish : Engines::IFinishMechListener {
        const Engines::FinishMechFinishReason* reason = nullptr;
        // Keeps an address, not a copy: the reason must outlive this call to be read after the
        // picks.
        void OnLevelRoundFinished(const Engines::FinishMechFinishReason& r) override { reason = &r; }
    };
    for (int seed : {3, 11}) {
        auto level = Core::MakeShared<Engines::Level>();
        Engines::JsonLevelImporter importer(Core::Files::ReadText("tests/fixtures/levels/level_3_1.json"), "p.json", 0);
        level->Import(importer);
        importer.Dispose();
        level->LoadRandomSeed(seed);
        level->GetMech<Engines::BarLevelMech>(false)->SetupHasLockedSlot(true);
        auto round = Engines::BaseLevelRound::Create<Engines::LevelRound>();
        ASSERT_EQ(round->Load(*level), 0);
        auto finish = Core::MakeShared<Finish>();
        // Set before the first pick, so the finish cannot go by unheard.
        round->MechApi().FinishMech->listener = Core::Ref<Engines::IFinishMechListener>(finish);
        const auto picks = PlanPicks(*round);
        ASSERT_FALSE(picks.empty()) << "seed " << seed;
        for (int id : picks) {
            // The whole plan was made before play began, so one refused pick would spoil the rest;
            // the test stops there.
            ASSERT_TRUE(round->TryTriggerInputAction(Core::MakeShared<Engines::BoardPickAction>(id))) << id;
            round->Update(1000);
        }
        round->Update(5000);
        // Still null if the round never finished, so this must stop the test before the reason is
        // read.
        ASSERT_NE(finish->reason, nullptr) << "seed " << seed;
        EXPECT_TRUE(finish->reason->IsVictory()) << "seed " << seed;
        round->Clear();
    }
}

}  // namespace
}  // namespace Quorlin::Game::Drive
