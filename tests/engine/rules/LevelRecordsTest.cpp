#include <gtest/gtest.h>

#include <string>

#include "RulesFixture.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Engines::Testing {
namespace {

// The level file of a plan with one more block in front of the others.
std::string WithExtraBlock(const LevelPlan& plan, const std::string& id) {
    std::string text = LevelJson(plan);
    const std::string blocks = "\"blocks\":[";
    text.insert(text.find(blocks) + blocks.size(), "{\"id\":\"" + id + "\",\"reqVer\":1,\"data\":\"{}\"},");
    return text;
}

// The bar and the golden shells take part in every level, but a level file holds nothing for
// them: the level screen sets the locked slot and gold mode. A block naming either is refused.
TEST(LevelRecordsTest, BarAndGoldenShellsHaveNoBlockOfTheirOwn) {
    const LevelPlan plan{RowOfTiles({1, 1, 1})};
    RulesRound plain(plan);  // also makes the registry
    ASSERT_EQ(plain.LoadResult(), 0);
    for (const char* id : {"bar", "golden-shell", "mech:bar"})
        EXPECT_THROW(JsonLevelImporter(WithExtraBlock(plan, id), "fixture", 0), NotImplementedError) << id;

    EXPECT_FALSE(plain.LevelPage().GetMech<BarLevelMech>(false)->HasLockedSlot());
    EXPECT_FALSE(plain.LevelPage().GetMech<GoldenShellLevelMech>(false)->Enabled());
    EXPECT_EQ(plain.Api().BarMech->UnlockedSlotCount(), 8);
    EXPECT_FALSE(plain.Api().GoldenShellMech->Enabled());

    LevelPlan flagged = plan;
    flagged.lockedSlot = true;
    flagged.goldMode = true;
    RulesRound set(flagged);
    ASSERT_EQ(set.LoadResult(), 0);
    EXPECT_EQ(set.Api().BarMech->UnlockedSlotCount(), 7);
    EXPECT_EQ(set.Api().GoldenShellMech->Shells().size(), 3u);
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
