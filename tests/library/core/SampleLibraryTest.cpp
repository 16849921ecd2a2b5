/*
 * Checks the real sample content against rules that the rest of the game relies on: fixed ids,
 * unbroken level order, story structure, skins, control values and dialogue. SampleLibraryTest
 * parses the packed JSON anew for each test and runs once per language, so a rule broken in only
 * one language is still found. A separate test at the end packs the content itself with a patch
 * applied. Paths such as "content/levels" are relative, so the tests must run from the folder that
 * holds "content".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/files/Files.h"
#include "library/core/BundleLibItem.h"
#include "library/core/ControlLibData.h"
#include "library/core/LibraryFixture.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/level/BackgroundLibItem.h"
#include "library/records/level/BoostLibItem.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/TileLibItem.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "library/records/shop/CurrencyLibItem.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/story/DialogLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/RoomLibItem.h"
#include "library/rewards/DropData.h"
#include "pack/LevelDrawing.h"

namespace Quorlin::Testing {
namespace {

using Game::LibrariesData;

// Repeated ids collapse in the set, so comparing the result shows missing or extra ids but not
// duplicates.
template <class T>
std::set<int> IdsOf(const std::vector<Core::Shared<T>>& list) {
    std::set<int> ids;
    for (const auto& item : list) ids.insert(item->id);
    return ids;
}

// Both ends are included: Range(1, 3) gives 1, 2 and 3. If first is greater than last, the set is
// empty.
std::set<int> Range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

/// The level files drawn in the content, shipped or on the host.
std::set<std::string> DrawnLevelFiles() {
    std::set<std::string> names;
    // Every entry directly in the folder is read as a level drawing, so a file of another kind
    // placed there would be read as one too.
    for (const auto& entry : std::filesystem::directory_iterator("content/levels")) {
        const auto level =
            Game::Pack::ReadLevelDrawing(Core::Files::ReadText(entry.path().string()), entry.path().string());
        // A drawing yields one file name per page, so a drawing of three pages adds three names.
        for (std::size_t page = 0; page < level.pages.size(); ++page)
            names.insert(level.PageFileName(static_cast<int>(page)));
    }
    return names;
}

// True if a drop has id 7 or 22; an empty list gives false.
bool GrantsRefusedKind(const std::vector<Core::Shared<Game::DropData>>& drops) {
    return std::any_of(drops.begin(), drops.end(), [](const auto& drop) { return drop->id == 7 || drop->id == 22; });
}

class SampleLibraryTest : public ::testing::TestWithParam<std::string> {
protected:
    // FromJson can return null, and the tests use data without checking it, so a sample that does
    // not parse stops them at the first access.
    void SetUp() override { data = LibrariesData::FromJson(SampleJson(GetParam())); }
    Core::Shared<LibrariesData> data;
};

TEST_P(SampleLibraryTest, PassesTheGamesOwnValidation) {
    // The validation returns a list of complaints, so an empty list means that the set passed.
    EXPECT_EQ(Game::Pack::ValidateLibrary(GetParam(), SampleJson(GetParam())), std::vector<std::string>{});
}

TEST_P(SampleLibraryTest, LevelsRunFromOneWithoutGapsOverTheDrawnFiles) {
    const auto& client = data->control->client;
    std::set<int> orders;
    std::set<std::string> files;
    for (const auto& level : data->level) {
        orders.insert(level->order);
        files.insert(level->files.begin(), level->files.end());
    }
    EXPECT_EQ(orders, Range(1, client.lastLevel));
    // The set alone would hide a repeated order. Orders 1, 2, 2, 3 with lastLevel 3 still give the
    // set 1 to 3, but its size 3 differs from the 4 records.
    EXPECT_EQ(orders.size(), data->level.size());
    // Equality works both ways: a level naming a file nobody drew fails, and so does a drawn page
    // that no level uses.
    EXPECT_EQ(files, DrawnLevelFiles());
    EXPECT_TRUE(IdsOf(data->level).count(1));
    EXPECT_TRUE(IdsOf(data->level).count(6));
}

TEST_P(SampleLibraryTest, HoldsTheIdsOtherPartsOfTheGameNameDirectly) {
    const std::vector<std::tuple<const char*, std::set<int>, std::set<int>>> kinds = {
        {"tile", IdsOf(data->tile), Range(1, 16)},
        {"currency", IdsOf(data->currency), {1, 2}},
        {"boost", IdsOf(data->boost), {1, 2, 3}},
        {"background", IdsOf(data->background), {1}},
    };
    // These kinds must match exactly, so adding a record, such as a tile with id 17, means
    // updating the expected set as well.
    for (const auto& [kind, ids, expected] : kinds) EXPECT_EQ(ids, expected) << kind;
    // The game names these market items; offers add items of their own.
    auto market = Range(1, 5);
    market.merge(Range(11, 17));
    const auto marketIds = IdsOf(data->market);
    // Only containment is asked for, so further market ids are allowed. std::includes needs sorted
    // ranges, which std::set provides.
    EXPECT_TRUE(std::includes(marketIds.begin(), marketIds.end(), market.begin(), market.end()));
    EXPECT_TRUE(IdsOf(data->platformAction).count(2));
    EXPECT_TRUE(IdsOf(data->dialog).count(12));
    auto garden = std::find_if(data->room.begin(), data->room.end(), [](const auto& r) { return r->id == 7; });
    // Stops the test here if no room has id 7, since the next line would otherwise dereference the
    // end iterator.
    ASSERT_NE(garden, data->room.end());
    EXPECT_EQ((*garden)->name, "LivingRoom_1");
}

TEST_P(SampleLibraryTest, BundlesNeverUseIdZeroAndTheFixedOnesShip) {
    const auto ids = IdsOf(data->bundle);
    EXPECT_FALSE(ids.count(0));
    for (const auto& bundle : data->bundle)
        if (bundle->id <= 5) {
            EXPECT_TRUE(bundle->inBuild) << bundle->id;
        }
    // The loop above checks only the bundles that exist, so a missing one would go unnoticed
    // there. This makes sure all five are present.
    for (int id : {1, 2, 3, 4, 5}) EXPECT_TRUE(ids.count(id)) << id;
    // At least one chapter's art is left to the web.
    EXPECT_TRUE(std::any_of(data->bundle.begin(), data->bundle.end(), [](const auto& b) { return !b->inBuild; }));
}

TEST_P(SampleLibraryTest, StoryHasThreeChaptersOfEveryRangeKind) {
    const auto& client = data->control->client;
    EXPECT_GE(data->questChapter.size(), 3u);
    // Chapters may exist beyond lastChapter, but lastChapter may not exceed their number.
    EXPECT_LE(client.lastChapter, static_cast<int>(data->questChapter.size()));
    for (const auto& chapter : data->questChapter) {
        EXPECT_GT(chapter->id, 0);
        EXPECT_NE(chapter->drop, 0) << "chapter " << chapter->id;
    }
    std::set<std::string> types;
    bool branching = false;
    for (const auto& range : data->questRange) {
        types.insert(range->type);
        // Counted afresh for each range. Two quests of one range that both require {3} bring the
        // count to 2 and prove a branch; quests without requirements are left out, as they would
        // share an empty key.
        std::map<std::vector<int>, int> sameRequirements;
        for (const auto& quest : range->quests)
            if (!quest.requirements.empty() && ++sameRequirements[quest.requirements] > 1) branching = true;
    }
    for (const char* type : {"decorating", "dressingUp", "makeup"}) EXPECT_TRUE(types.count(type)) << type;
    EXPECT_TRUE(branching);
    EXPECT_TRUE(std::any_of(data->quest.begin(), data->quest.end(), [](const auto& quest) {
        return quest->decor == 0 && quest->makeup.empty() && quest->bundle == 0;
    })) << "an empty quest";
}

TEST_P(SampleLibraryTest, SkinsAndBodyPartsKeepTheRulesOfTheSave) {
    for (const auto& skin : data->decorSkins) {
        EXPECT_NE(skin->systemId.find("Var_"), std::string::npos) << skin->id;
        EXPECT_EQ(skin->systemId.find("state"), std::string::npos) << skin->id;
    }
    // Builds 1 to 19 and 21 to 24, leaving out 20, and the body part ids must equal this set
    // exactly.
    auto parts = Range(1, 19);
    parts.merge(Range(21, 24));
    EXPECT_EQ(IdsOf(data->npcBodyPart), parts);
    EXPECT_TRUE(std::any_of(data->npcBodyPart.begin(), data->npcBodyPart.end(),
                            [](const auto& part) { return !part->conflictsWith.empty(); }));
    // Each flag stays true once some skin sets it, so the sample needs at least one skin of each
    // sort, though not all in one record.
    bool defaultSkin = false, trash = false, ads = false, coins = false;
    for (const auto& skin : data->npcSkins) {
        // Ids 150 to 155, both ends included, may not be used by skins of npc 1; other npcs may
        // have them.
        EXPECT_FALSE(skin->npc == 1 && skin->id >= 150 && skin->id <= 155) << skin->id;
        EXPECT_NE(skin->npc, 0) << skin->id;
        defaultSkin |= skin->defaultSkin;
        trash |= skin->trashSkin;
        ads |= skin->paidSettings.isPaid && skin->paidSettings.paidData.paidMethod.type == "ads";
        coins |= skin->paidSettings.isPaid && skin->paidSettings.paidData.paidMethod.type == "coins";
    }
    EXPECT_TRUE(defaultSkin && trash && ads && coins);
}

TEST_P(SampleLibraryTest, ControlValuesTheStartNeeds) {
    const auto& client = data->control->client;
    EXPECT_EQ(client.lives.max, 5);
    EXPECT_GT(client.lives.autoIncrementTime, 0);
    EXPECT_NE(client.chaptersCountForReloading, 0);
    EXPECT_TRUE(client.fbAuthorizeButtonsEnabled);
    EXPECT_FALSE(client.initialDrops.empty());
    for (const auto& drop : client.initialDrops) EXPECT_TRUE(drop->id != 5 && drop->id != 6) << "skins at start";
    // The list holds pointers so that the drop lists are not copied. Ids 5 and 6 are barred only
    // from the initial drops, while 7 and 22 are barred from all three lists.
    for (const auto* list : {&client.initialDrops, &client.levelDrop, &client.fbReward})
        EXPECT_FALSE(GrantsRefusedKind(*list));
}

TEST_P(SampleLibraryTest, DialogueLinesAreNeverEmpty) {
    for (const auto& dialog : data->dialog)
        for (const auto& phrase : dialog->phrases) {
            // A phrase with no texts would pass the inner loop without a single check, so it is
            // refused here first.
            EXPECT_FALSE(phrase.Texts().empty()) << dialog->id;
            for (const auto& text : phrase.Texts()) EXPECT_FALSE(text.empty()) << dialog->id;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleLibraryTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace Quorlin::Testing

namespace Quorlin::Testing {
namespace {

TEST(SampleLibraryPackTest, KindPatchReachesTheSetsAndTheirRecordedNames) {
    const auto packed = Game::Pack::PackLibrary("content", {}, [](const std::string& kind, Core::FieldTree& tree) {
        // The patch is called with the kind of each tree and must leave the others alone. It
        // changes one control value before packing, which has to show up in both language sets.
        if (kind == "control") tree.Find("client")->Members().Insert("lastLevel", Core::FieldTree(std::int64_t{5}));
    });
    for (const auto& locale : {"en", "ru"}) {
        // Reads the value back from the compressed set, so the check covers what is shipped and
        // not just the patched tree.
        const auto data = Game::LibrariesData::FromJson(Core::AsText(*Core::Gzip::Decompress(
            Core::AsBytes(packed.shipped.at(std::string("Library_") + locale + ".bin")), 64u << 20)));
        EXPECT_EQ(data->control->client.lastLevel, 5) << locale;
    }
    // A changed set gets a new checksum, and so a new recorded name.
    EXPECT_NE(packed.shipped.at("LibraryList.txt"), SampleLibrary().shipped.at("LibraryList.txt"));
}

}  // namespace
}  // namespace Quorlin::Testing
