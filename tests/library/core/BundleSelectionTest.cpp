/*
 * Checks which asset bundles LibrariesDataUtil selects for a player, and how BundleLibItem and
 * BundleLibrary read, verify and find bundle records. Story builds a small library, the fixture
 * hands the player's progress to the library ports, a Util call selects the bundles, and Ids turns
 * the result into numbers to compare. Selection works through marks kept on the bundle records
 * themselves, so calls on the same data share them. The selected bundles come back in the order of
 * data->bundle, not in the order of the rules that chose them, so the expected lists depend on the
 * order in which Story adds its bundles.
 */
#include <gtest/gtest.h>

#include "framework/LogCapture.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibData.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/LibraryList.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/story/LocationLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/RoomLibItem.h"

namespace Quorlin::Game {
namespace {

using Core::MakeShared;
using Core::Shared;
using Util = LibrariesDataUtil;

/// A story of three chapters, each with one range of one quest; every record names its own
/// bundle, numbered so that a test can tell which rule marked it.
///   chapter c (priority c): bundle 10c, range c, NPC c (bundle 20c, location c)
///   quest c: bundle 30c, decor c whose default skin has bundle 40c, make-up skin 50c
///   NPC c's trash skin: bundle 60c; location c: bundle 70c; its room: initial bundle 80c
struct Story {
    Shared<LibrariesData> data = MakeShared<LibrariesData>();

    // Bundles 1 and 2 are the shipped ones and come first in the list, which is why the selections
    // below start with 1, 2.
    Story() {
        data->control = MakeShared<ControlLibData>();
        data->control->client.lastChapter = 3;
        for (int b : {1, 2}) Bundle(b, true);
        for (int c = 1; c <= 3; ++c) Chapter(c);
    }
    // Adds a bundle to the end of the library's list. The default checksum is the same for each
    // one, so two stories built alike show no differences until a test changes one.
    Shared<BundleLibItem> Bundle(int id, bool inBuild = false, std::string crc = "a1") {
        auto bundle = MakeShared<BundleLibItem>();
        bundle->id = id;
        bundle->title = "b" + std::to_string(id);
        bundle->inBuild = inBuild;
        bundle->file.crc = std::move(crc);
        data->bundle.push_back(bundle);
        return bundle;
    }
    // Uses c as the id of each record apart from the skins, so the links between the records are
    // simply c.
    void Chapter(int c) {
        // Added by hundreds within a chapter, then chapter by chapter: 101, 201 up to 801 come
        // before 102. The expected lists follow this order.
        for (int b : {100, 200, 300, 400, 500, 600, 700, 800}) Bundle(b + c);
        auto chapter = MakeShared<QuestChapterLibItem>();
        chapter->id = c;
        chapter->priority = c;
        chapter->bundle = 100 + c;
        chapter->npc = c;
        chapter->quest = {c};
        data->questChapter.push_back(chapter);
        auto range = MakeShared<QuestRangeLibItem>();
        range->id = c;
        // The range is what places the quest in the story, while the chapter above names the range
        // and not the quest.
        range->quests.push_back({c, {}});
        data->questRange.push_back(range);
        auto quest = MakeShared<QuestLibItem>();
        quest->id = c;
        quest->bundle = 300 + c;
        quest->decor = c;
        quest->makeup = {500 + c};
        data->quest.push_back(quest);
        auto decor = MakeShared<DecorLibItem>();
        decor->id = c;
        decor->scenePath = "Room/Decor" + std::to_string(c);
        data->decor.push_back(decor);
        auto skin = MakeShared<DecorSkinLibItem>();
        skin->id = 400 + c;
        skin->decorId = c;
        skin->bundleId = 400 + c;
        // The quest names only the decor; this flag is what leads from the decor to skin 40c and
        // its bundle.
        skin->defaultDecor = true;
        skin->systemId = "Decor" + std::to_string(c) + "_Var_1";
        data->decorSkins.push_back(skin);
        auto npc = MakeShared<NpcLibItem>();
        npc->id = c;
        npc->bundle = 200 + c;
        npc->location = c;
        data->npc.push_back(npc);
        // Both skins belong to the same NPC but are reached differently: 50c is named by the
        // quest's makeup, 60c is found by its trash flag. The skin's id doubles as its bundle's
        // id.
        for (auto [id, trash] : {std::pair{500 + c, false}, std::pair{600 + c, true}}) {
            auto npcSkin = MakeShared<NpcSkinLibItem>();
            npcSkin->id = id;
            npcSkin->npc = c;
            npcSkin->bundle = id;
            npcSkin->trashSkin = trash;
            data->npcSkins.push_back(npcSkin);
        }
        auto location = MakeShared<LocationLibItem>();
        location->id = c;
        location->bundle = 700 + c;
        data->location.push_back(location);
        auto room = MakeShared<RoomLibItem>();
        room->id = c;
        // The link runs from the room to the location, so the room's bundle can be found only by
        // looking for rooms with that location.
        room->location = c;
        room->initialStateBundleId = 800 + c;
        data->room.push_back(room);
    }
};

// Keeps the order of the list, so a comparison with the result checks order as well as content.
std::vector<int> Ids(const Util::BundleList& bundles) {
    std::vector<int> ids;
    for (const auto& bundle : bundles) ids.push_back(bundle->id);
    return ids;
}

// gtest builds a new fixture for each test, so _story starts unmarked and unsorted each time.
class BundleSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        _ports = MakeShared<DefaultLibraryPorts>();
        // The ports are set for the whole process, so TearDown has to take them back, or later
        // tests would see this player's progress.
        LibraryPorts::Set(_ports);
    }
    void TearDown() override { LibraryPorts::Reset(); }
    // Replaces the whole progress. The order counts from 0 while chapter ids count from 1, so
    // order 1 goes with chapter 2.
    void Progress(int order, int chapterId, std::vector<int> quests = {}) {
        LibraryPlayerProgress progress;
        progress.hasQuestData = true;
        progress.currentChapterOrder = order;
        progress.currentChapterId = chapterId;
        progress.currentQuests = std::move(quests);
        _ports->SetPlayerProgress(progress);
    }
    Shared<DefaultLibraryPorts> _ports;
    Story _story;
};

TEST_F(BundleSelectionTest, StartNeedsTheShippedBundlesAndTheCurrentProgress) {
    // No progress has been set yet, so the shipped bundles are all there is.
    EXPECT_EQ(Ids(Util::GetBundlesForStart(*_story.data)), (std::vector<int>{1, 2}));

    // The chapter at order 1 with its NPC and location, and the current quest.
    Progress(1, 2, {3});
    // A new story, so nothing kept on the first one's records can matter. Quest 3 brings 303
    // although its chapter is not the current one, and it stands last because chapter 3's bundles
    // were added last.
    EXPECT_EQ(Ids(Util::GetBundlesForStart(*Story().data)), (std::vector<int>{1, 2, 102, 202, 702, 303}));
}

TEST_F(BundleSelectionTest, NextChaptersBringTheirStoryAndStopAtTheLastChapter) {
    Progress(0, 1);
    // Chapter 1 whole: chapter, quest, default decor skin, make-up, NPC, trash skin, location, room.
    EXPECT_EQ(Ids(Util::GetBundlesForStartPlusNextChapters(*_story.data, 1)),
              (std::vector<int>{1, 2, 101, 201, 301, 401, 501, 601, 701, 801}));
    // A count of 0: shipped bundles and the current progress only.
    EXPECT_EQ(Ids(Util::GetBundlesForStartPlusNextChapters(*_story.data, 0)), (std::vector<int>{1, 2, 101}));

    // lastChapter 3 and the player at order 2: two chapters asked, only order 2 marked.
    Story late;
    // Orders 2 and 3 are asked for, but lastChapter 3 ends the story after order 2.
    Progress(2, 3);
    EXPECT_EQ(Ids(Util::GetBundlesForStartPlusNextChapters(*late.data, 2)),
              (std::vector<int>{1, 2, 103, 203, 303, 403, 503, 603, 703, 803}));
}

TEST_F(BundleSelectionTest, OrdersOutsideTheStoryMarkNothing) {
    // Starts from no marks, so a mark found below can come only from the two calls under test.
    // Valid orders are 0 to 2, and these calls take the nearest values on either side.
    Util::ClearBundleMarks(*_story.data);
    Util::MarkChapterBundles(*_story.data, -1);
    Util::MarkChapterBundles(*_story.data, 3);
    for (const auto& bundle : _story.data->bundle) EXPECT_FALSE(bundle->isMarked) << bundle->id;

    // A downloaded set's lowest `lastChapter` offers no chapter at all.
    _story.data->control->client.lastChapter = INT32_MIN;
    Progress(0, 1);
    EXPECT_EQ(Ids(Util::GetBundlesForStartPlusNextChapters(*_story.data, 2)), (std::vector<int>{1, 2, 101}));
}

TEST_F(BundleSelectionTest, ChapterWhoseNpcIsMissingStillMarksItsOwnAndItsQuestsBundles) {
    // No NPC has id 99. The location, its room and the trash skin are reached through the NPC, so
    // 601, 701 and 801 drop out together with 201, while 401 and 501 still come through the quest.
    _story.data->questChapter[0]->npc = 99;
    EXPECT_EQ(Ids(Util::GetBundlesForEmbedding(*_story.data, 1)), (std::vector<int>{1, 2, 101, 301, 401, 501}));
}

TEST_F(BundleSelectionTest, ChaptersAreOrderedByProgressOnceAndTheLibrarysListStays) {
    // Chapter 3 completed first: it takes order 0 for this player.
    LibraryPlayerProgress progress;
    progress.hasQuestData = true;
    progress.completedChapters = {3};
    progress.currentChapterId = 1;
    progress.currentChapterOrder = 1;
    _ports->SetPlayerProgress(progress);
    // Taken before the sort, to show below that sorting does not reorder a list someone already
    // holds.
    const auto before = _story.data->questChapter;
    Util::SortQuestChaptersByPriority(*_story.data, &progress);
    std::vector<int> order;
    for (const auto& chapter : _story.data->questChapter) order.push_back(chapter->id);
    // The completed chapter moves to the front, and the others keep their priority order behind
    // it.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(before[0]->id, 1);  // an old holder of the list keeps it

    // Without completed chapters a new sort would give 1, 2, 3, so finding 3 still in front proves
    // that the second call changed nothing.
    progress.completedChapters = {};
    Util::SortQuestChaptersByPriority(*_story.data, &progress);  // once per data set
    EXPECT_EQ(_story.data->questChapter[0]->id, 3);
}

TEST_F(BundleSelectionTest, DecorAndSkinProgressMarkTheirBundles) {
    LibraryPlayerProgress progress;
    // Scene path and skin name are matched without regard to case, so the first pair finds skin
    // 402. Decor 3 exists, but no skin is called Decor3_state_0, so 403 is not selected.
    progress.decorItems = {{"room/DECOR2", "decor2_var_1"}, {"Room/Decor3", "Decor3_state_0"}, {"Room/Decor1", ""}};
    progress.npcStates = {{{503}, {}, {602}}};
    _ports->SetPlayerProgress(progress);
    // No chapter bundle appears, because this progress carries no quest data. 503 comes after 602
    // since it was added with chapter 3.
    EXPECT_EQ(Ids(Util::GetBundlesForStart(*_story.data)), (std::vector<int>{1, 2, 402, 602, 503}));
}

TEST_F(BundleSelectionTest, DifferentBundlesAreNewOrChanged) {
    Story related;
    // Two stories built alike have the same ids and checksums, so nothing differs.
    EXPECT_TRUE(Util::GetDifferentBundles(*Story().data, *related.data).empty());
    // Index 3 is bundle 201, after 1, 2 and 101. Its id stays the same and only the checksum
    // changes, which is enough to count as different.
    _story.data->bundle[3]->file.crc = "a2";
    _story.Bundle(900);
    // 901 exists only in the second set and is not reported: the comparison goes one way, listing
    // what the first set has new or changed.
    related.Bundle(901);
    EXPECT_EQ(Ids(Util::GetDifferentBundles(*_story.data, *related.data)),
              (std::vector<int>{_story.data->bundle[3]->id, 900}));
}

TEST_F(BundleSelectionTest, LookupByIdCachesAndSkipsMissingOnes) {
    EXPECT_EQ(Util::GetBundleById(*_story.data, 2)->id, 2);
    EXPECT_FALSE(Util::GetBundleById(*_story.data, 0));
    // No bundle has id 0, so marking it must pass quietly, just as the lookup above gives null.
    Util::TryMarkBundle(*_story.data, 0);
    Util::TryMarkBundle(*_story.data, 2);
    // The mark set by id shows up through a later lookup, so both reach the same record and not a
    // copy.
    EXPECT_TRUE(Util::GetBundleById(*_story.data, 2)->isMarked);
    Util::ClearBundleMarks(*_story.data);
    EXPECT_FALSE(Util::GetBundleById(*_story.data, 2)->isMarked);
}

TEST(BundleLibItemTest, ChecksumFileChoiceAndName) {
    BundleLibItem bundle;
    bundle.file.crc = "1e6f09d4";
    bundle.file.binary = "android/main-ui-ab12.bundle";
    bundle.file.dependencies = {"fonts", "fx-shared", "fx-level"};
    bundle.PostLoad();
    // PostLoad reads the text as a hexadecimal number, so the crc field is filled only after that
    // call.
    EXPECT_EQ(bundle.crc, 0x1e6f09d4u);
    // The folder and the extension are cut off, and the rest of the name stays whole.
    EXPECT_EQ(bundle.GetFileNameFromUrl(), "main-ui-ab12");
    // The argument picks names by their beginning: fonts is left out, and the other two keep their
    // order.
    EXPECT_EQ(bundle.GetDependencies("fx-"), (std::vector<std::string>{"fx-shared", "fx-level"}));

    BundleLibItem undefined;
    // This word is accepted as a missing checksum and gives 0, unlike other text that is not a
    // number.
    undefined.file.crc = "undefined";
    EXPECT_NO_THROW(undefined.PostLoad());
    EXPECT_EQ(undefined.crc, 0u);
    BundleLibItem broken;
    // The text starts with valid hexadecimal digits, but reading 12 and ignoring the rest is not
    // allowed: the whole text has to be a number.
    broken.file.crc = "12zz";
    EXPECT_THROW(broken.PostLoad(), LibraryError);

    BundleLibItem variants;
    variants.file.binary = "main";
    variants.variant = {{1, "b1", "hd", {}, 0, "hd"}};
    // This setting is static and so shared by all bundles of the process, which is another reason
    // to clear it at the end.
    BundleLibItem::PREFERRED_ASSET_VARIANT = "sd";
    EXPECT_EQ(variants.bundleFile().binary, "");  // no match: an empty file, looked for again
    BundleLibItem::PREFERRED_ASSET_VARIANT = "hd";
    EXPECT_EQ(variants.bundleFile().binary, "hd");
    BundleLibItem::PREFERRED_ASSET_VARIANT.clear();
    // Once a variant has matched, a later change of the preferred one no longer affects this
    // bundle.
    EXPECT_EQ(variants.bundleFile().binary, "hd");  // remembered
}

// The smallest data set BundleLibrary can load from: it offers the bundle field and reports any
// other name as absent.
struct BundleData : BaseLibrariesData {
    std::vector<Shared<BundleLibItem>> bundle;
    std::optional<LibraryRawData> FindField(std::string_view name) override {
        return name == "bundle" ? std::optional(LibraryRawData::Of(bundle)) : std::nullopt;
    }
};

TEST(BundleLibraryTest, NamesIgnoreCaseAndFileFaultsOnlyLog) {
    LibraryList::Instance();  // the one bundle library of the process
    auto library = BundleLibrary::Instance();
    BundleData data;
    for (auto [id, title, crc, binary] : {std::tuple{1, "main", "a1", "main"}, std::tuple{2, "Sound", "undefined", ""},
                                          std::tuple{3, "art", "", "art"}}) {
        auto bundle = MakeShared<BundleLibItem>();
        bundle->id = id;
        bundle->title = title;
        bundle->file.crc = crc;
        bundle->file.binary = binary;
        data.bundle.push_back(bundle);
    }
    // Has to exist before the check runs, since the errors are read from what it captures.
    Quorlin::Testing::LogCapture log;
    // The check returns true although bundles 2 and 3 have faults: they are only logged, bundle 2
    // twice and bundle 3 once.
    EXPECT_TRUE(library->TestDataValidity(data));
    EXPECT_EQ(log.Of(Core::LogType::Error),
              (std::vector<std::string>{"[0.00s] Бандл id: 2 - нет файла!", "[0.00s] Бандл id: 2 - неверный CRC!",
                                        "[0.00s] Бандл id: 3 - неверный CRC!"}));
    library->Load(data);
    EXPECT_EQ(library->GetBundleByName("Main", false)->id, 1);
    // Bundle 2 is found by name despite its logged faults, so such bundles are loaded too.
    EXPECT_EQ(library->GetBundleByName("SOUND", false)->id, 2);
    // The flag decides what an unknown name does: true gives null, false throws.
    EXPECT_FALSE(library->GetBundleByName("none", true));
    EXPECT_THROW(library->GetBundleByName("none", false), LibraryError);
    EXPECT_THROW(library->GetBundleByName("", true), LibraryError);
    // The library is one instance for the process, so its records are removed before other tests
    // use it.
    library->Clear();
}

}  // namespace
}  // namespace Quorlin::Game
