/*
 * Checks where a level file is looked for and what happens when a source is missing or broken. A
 * shipped file comes first, then the copy kept under Levels/ and the host when online, and at last
 * the file that the index lists for the same order and page. Tests set up these sources through
 * the fixture, run one lookup and then compare the importer, the error text, the host's request
 * list and the files left on disk. The last test leaves the fixture aside and checks the sample
 * index itself.
 */
#include <filesystem>

#include "LookupFixture.h"
#include "base/fields/Json.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/levels/LevelsCacheInfo.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/round/LevelRound.h"

namespace Quorlin::Engines::Testing {
namespace {

namespace fs = std::filesystem;

// Two different texts, so that a saved or served file can be told from another. Both are read
// before main runs, relative to the working directory.
const std::string kLevel = SampleLevelText("level_1_1.json");
const std::string kOtherLevel = SampleLevelText("level_2_1.json");

// Order 4, page 2 is listed twice on purpose: the first entry, x.json, has to win over
// second.json.
constexpr const char* kIndex = R"({"levels":[
  {"order":4,"page":2,"fileName":"x.json"},
  {"order":2,"page":1,"fileName":"fallback/f.json"},
  {"order":4,"page":2,"fileName":"second.json"}]})";

TEST_F(LookupTest, AShippedFileIsTakenFirstAndNothingElseIsAsked) {
    // Shipped files lie flat in one folder, with each slash of the level name turned into an
    // underscore: a/b/c.json is looked up as a_b_c.json.
    Ship("a_b_c.json", kLevel);
    Ports().online = true;
    served["a/b/c.json"] = kOtherLevel;
    auto found = Lookup("a/b/c.json");
    ASSERT_TRUE(found.importer) << found.error;
    EXPECT_EQ(found.error, "");
    // The value tells the sources apart in these tests: 1 for a shipped file, 0 for a downloaded
    // one.
    EXPECT_EQ(found.importer->GetLevelPreprod(), 1);
    EXPECT_EQ(found.importer->GetFileName(), "a/b/c.json");
    EXPECT_TRUE(Requested().empty());
    // Not even the folder for downloads is created when the shipped file answers.
    EXPECT_FALSE(fs::exists(Ports().data.File("Levels")));
}

// A level only the host has is downloaded, kept under Levels/ and found there once offline.
TEST_F(LookupTest, AHostOnlyLevelIsSavedAndThenPlaysOffline) {
    Ports().online = true;
    served["level/7/l.json"] = kLevel;
    auto found = Lookup("level/7/l.json");
    ASSERT_TRUE(found.importer) << found.error;
    EXPECT_EQ(found.importer->GetLevelPreprod(), 0);
    EXPECT_EQ(Core::Files::ReadText(Local("level/7/l.json")), kLevel);

    Ports().online = false;
    served.clear();
    auto offline = Lookup("level/7/l.json");
    ASSERT_TRUE(offline.importer) << offline.error;
    // The list still holds the request of the first lookup, so a size of 1 means the offline
    // lookup sent none.
    EXPECT_EQ(Requested().size(), 1u);

    // Goes on to load a round, since a saved copy that imports but cannot be played would be of no
    // use offline.
    auto level = Core::MakeShared<Level>();
    level->Import(*offline.importer);
    level->LoadRandomSeed(5);
    auto round = BaseLevelRound::Create<LevelRound>();
    EXPECT_EQ(round->Load(*level), 0);
    round->Clear();
}

TEST_F(LookupTest, DownloadsAreSavedUnderTheirOwnFolders) {
    Ports().online = true;
    // The names run from no folder to three nested ones; each must be created below Levels/ as
    // needed.
    for (std::string name : {"eventLevel/2/e.json", "x.json", "a/b/c/d.json", "level/3.json"}) {
        served[name] = kLevel;
        bool saved = false;
        Factory::DownloadFromServer(
            name, Factory::DownloadDone::Unowned([&](const std::string* text, const std::string&, const std::string&) {
                // The text is a null pointer when a download fails, so it is tested before it is
                // read.
                saved = text && *text == kLevel;
            }));
        Device::Http::WaitIdle();
        EXPECT_TRUE(saved) << name;
        EXPECT_EQ(Core::Files::ReadText(Local(name)), kLevel) << name;
    }
}

// A broken download is reported and not kept, so the level is not dead once the host mends it.
TEST_F(LookupTest, ABrokenDownloadIsNotSaved) {
    Ports().online = true;
    served["level/9/b.json"] = "{";
    auto broken = Lookup("level/9/b.json");
    EXPECT_FALSE(broken.importer);
    EXPECT_NE(broken.error, "");
    EXPECT_FALSE(fs::exists(Local("level/9/b.json")));
    // Guards front() below, which must not be called on an empty vector.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("FAULT SOURCE: server url="), std::string::npos);

    // The same name is asked again. Had the broken text been kept, this lookup could have met it
    // before reaching the host.
    served["level/9/b.json"] = kLevel;
    auto mended = Lookup("level/9/b.json");
    EXPECT_TRUE(mended.importer) << mended.error;
    EXPECT_TRUE(fs::exists(Local("level/9/b.json")));
}

// A broken local copy is dropped and the lookup goes on, here to the index's file of the order.
TEST_F(LookupTest, ABrokenLocalCopyIsDroppedAndTheLookupGoesOn) {
    // The fixture starts without a Levels folder, so it is made before the broken copy is put
    // there.
    ASSERT_TRUE(Core::Files::CreateFolder(Ports().data.File("Levels")));
    ASSERT_TRUE(Core::Files::Write(Local("k.json"), "{"));
    Ship("LevelsCacheInfo.txt", kIndex);
    Ship("fallback_f.json", kLevel);
    // Order 2 and page 1 match the index entry fallback/f.json, which is shipped above under its
    // flat name. The line is off here, so the host cannot supply the level.
    auto found = Lookup("k.json", 2, 1);
    ASSERT_TRUE(found.importer) << found.error;
    EXPECT_EQ(found.importer->GetFileName(), "fallback/f.json");
    EXPECT_EQ(found.importer->GetLevelPreprod(), 1);
    EXPECT_FALSE(fs::exists(Local("k.json")));
}

TEST_F(LookupTest, AMissingLevelFallsBackToTheIndexEntryOfItsOrderAndPage) {
    Ship("LevelsCacheInfo.txt", kIndex);
    Ship("x.json", kLevel);
    auto found = Lookup("gone/level.json", 4, 2);
    ASSERT_TRUE(found.importer) << found.error;
    EXPECT_EQ(found.importer->GetFileName(), "x.json");
    EXPECT_EQ(found.importer->GetLevelPreprod(), 1);

    // Order and page must both match: 4 with page 1 and 5 with page 2 each share one value with
    // the entry for order 4, page 2, and neither is enough.
    EXPECT_EQ(Lookup("gone/level.json", 4, 1).error, "error");
    EXPECT_EQ(Lookup("gone/level.json", 5, 2).error, "error");
}

TEST_F(LookupTest, AMissingIndexEndsTheLookupWithTheReadError) {
    auto found = Lookup("gone.json", 0, 1);
    EXPECT_FALSE(found.importer);
    // rfind from position 0 tests for a prefix. The colon sets this apart from the bare "error"
    // given when the index is readable but has no matching entry.
    EXPECT_EQ(found.error.rfind("error: ", 0), 0u) << found.error;
    Ship("LevelsCacheInfo.txt", "not json");
    found = Lookup("gone.json", 0, 1);
    EXPECT_FALSE(found.importer);
    EXPECT_NE(found.error.find("LevelsCacheInfo.txt"), std::string::npos) << found.error;
}

// A shipped file that does not import ends the lookup: the local copy and the host are not tried.
TEST_F(LookupTest, ABrokenShippedFileEndsTheLookup) {
    Ship("s.json", "{");
    ASSERT_TRUE(Core::Files::CreateFolder(Ports().data.File("Levels")));
    ASSERT_TRUE(Core::Files::Write(Local("s.json"), kLevel));
    Ports().online = true;
    served["s.json"] = kLevel;
    auto found = Lookup("s.json");
    EXPECT_FALSE(found.importer);
    EXPECT_NE(found.error, "");
    EXPECT_TRUE(Requested().empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("FAULT SOURCE: streamingAssets path="), std::string::npos);
    // The local copy is left alone, unlike a broken local one, which is deleted.
    EXPECT_TRUE(fs::exists(Local("s.json")));
}

// Library names are joined to folders only when they stay inside them.
TEST_F(LookupTest, UnsafeNamesAreRefused) {
    Ports().online = true;
    Ship("LevelsCacheInfo.txt", kIndex);
    for (std::string name : {"", "/etc/passwd", "../x.json", "a/../../x.json", "a//b.json", "./x.json", "a\\b.json"}) {
        // The host has a level for each name, so a refusal cannot be put down to a missing file.
        served[name] = kLevel;
        auto found = Lookup(name, 4, 2);
        EXPECT_FALSE(found.importer) << name;
        EXPECT_NE(found.error, "") << name;
        bool called = false;
        Factory::DownloadFromServer(
            name, Factory::DownloadDone::Unowned([&](const std::string* text, const std::string&, const std::string&) {
                called = true;
                EXPECT_EQ(text, nullptr);
            }));
        Device::Http::WaitIdle();
        EXPECT_TRUE(called);
    }
    EXPECT_TRUE(Requested().empty());
    // From Levels/, both ../x.json and a/../../x.json would end up as x.json in the data folder.
    // The next check covers one folder further up.
    EXPECT_FALSE(fs::exists(Ports().data.File("x.json")));
    EXPECT_FALSE(fs::exists(fs::path(Ports().data.Path()).parent_path() / "x.json"));
}

TEST_F(LookupTest, TheIndexAnswersWhatIsShipped) {
    Ship("LevelsCacheInfo.txt", kIndex);
    // Returns straight after the check without waiting for the network, so it relies on the
    // callback running during the call.
    auto ask = [](void (*check)(const std::string&, Factory::FlagDone), const std::string& name) {
        bool answer = false;
        check(name, Factory::FlagDone::Unowned([&](bool value) { answer = value; }));
        return answer;
    };
    EXPECT_TRUE(ask(&Factory::CheckInStreamingAssets, "x.json"));  // listed, though not in the folder
    EXPECT_FALSE(ask(&Factory::CheckInStreamingAssets, "y.json"));
    EXPECT_FALSE(ask(&Factory::CheckForUpdate, "x.json"));
    // An update is wanted only for a file that is neither listed as shipped nor already kept under
    // Levels/; the local copy written below turns the answer for y.json to false.
    EXPECT_TRUE(ask(&Factory::CheckForUpdate, "y.json"));
    ASSERT_TRUE(Core::Files::CreateFolder(Ports().data.File("Levels")));
    ASSERT_TRUE(Core::Files::Write(Local("y.json"), kLevel));
    EXPECT_FALSE(ask(&Factory::CheckForUpdate, "y.json"));

    EXPECT_EQ(Factory::GetDownloadedLevelCount(), 0);
    // Only entries with the value 1 count, here levels 1 and 3. Counting whatever is not zero
    // would give 3, and adding the values up would give 1.
    Factory::LevelsForDownload = {{1, 1}, {2, -1}, {3, 1}, {4, 0}};
    EXPECT_EQ(Factory::GetDownloadedLevelCount(), 2);
}

// The index that ships with the game lists files that are there and import.
TEST(ShippedLevelIndexTest, EveryListedLevelIsThereAndImports) {
    // This is a plain TEST without the fixture's SetUp, so it has to fill the registry itself
    // before importing.
    Game::PlayedRound::EnsureRegistry();
    LevelsCacheInfo index;
    std::string error;
    ASSERT_TRUE(Core::Json::FromJson(SampleLevelText("LevelsCacheInfo.txt"), index, &error)) << error;
    ASSERT_FALSE(index.levels.empty());
    for (const auto& level : index.levels) {
        EXPECT_NO_THROW(Game::PlayedRound::ImportFile("tests/fixtures/levels/" + level.fileName)) << level.fileName;
        EXPECT_GE(level.page, 1);
    }
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
