/*
 * Builds levels of one or two pages from shipped files and checks what the pages share, which page
 * turns golden, how playback picks its page and how failures are reported. Names go through the
 * importer factory to one composite importer, which the level then imports page by page. Shipping
 * files, the content host and the log capture come from LookupTest. Factory calls answer through
 * callbacks, so the tests wait for the network to go idle before they look at a result.
 */
#include "LookupFixture.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/replay/BaseLevelReplay.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/levels/CompositeLevelImporterFactory.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/replay/Replay.h"

namespace Quorlin::Engines::Testing {
namespace {

class CompositeLevelTest : public LookupTest {
protected:
    void SetUp() override {
        // The base goes first: it creates the ports whose content folder Ship writes to.
        LookupTest::SetUp();
        Ship("level_4_1.json", SampleLevelText("level_4_1.json"));
        Ship("level_4_2.json", SampleLevelText("level_4_2.json"));
        Ship("level_1_1.json", SampleLevelText("level_1_1.json"));
    }

    // A failed build leaves `importer` null and puts the reason in `error`; `calls` shows whether
    // the callback ran more than once.
    struct Built {
        Core::Shared<CompositeLevelImporter> importer;
        std::string error;
        int calls = 0;
    };
    Built Build(const std::vector<std::string>& names, int order = 3) {
        Built built;
        CompositeLevelImporterFactory::CreateImporterFromFilesAsync(
            names, order,
            CompositeLevelImporterFactory::ImporterDone::Unowned(
                [&](Core::Shared<CompositeLevelImporter> importer, const std::string& error) {
                    ++built.calls;
                    built.importer = importer;
                    built.error = error;
                }));
        // The callback writes to the local `built` by reference, so it has to be finished before
        // this function returns.
        Device::Http::WaitIdle();
        return built;
    }
    // The level screen's order: clear, import and dispose, seed, level id.
    void Prepare(CompositeLevel& level, const std::vector<std::string>& names, int levelId) {
        auto built = Build(names);
        // ASSERT_TRUE leaves the function with a plain return, so Prepare has to stay void.
        ASSERT_TRUE(built.importer) << built.error;
        level.Clear();
        level.Import(*built.importer);
        // The tests look at the pages only after this, so what they read must outlast the
        // importer's disposal.
        built.importer->Dispose();
        level.LoadRandomSeed(11);
        level.SetLevelId(levelId);
    }
    static bool Gold(const Core::Shared<Level>& page) { return page->GetMech<GoldenShellLevelMech>(false)->Enabled(); }
};

TEST_F(CompositeLevelTest, OnePageTakesNoGoldMode) {
    std::vector<std::string> warnings;
    // SetListener hands back the listener it replaces, here the fixture's own, which collects
    // errors.
    auto previous = Core::Log::SetListener([&](std::string_view message, std::string_view, Core::LogType type) {
        if (type == Core::LogType::Warning) warnings.emplace_back(message);
    });
    CompositeLevel level;
    Prepare(level, {"level_1_1.json"}, 3);
    level.SetGoldMode(true);
    // The listener writes to the local `warnings`, so it is taken out before the first ASSERT that
    // could end the test.
    Core::Log::SetListener(previous);
    ASSERT_EQ(level.GetPageLevels().size(), 1u);
    EXPECT_EQ(level.GetPageLevels()[0]->pageIndex, 0);
    EXPECT_FALSE(Gold(level.GetPageLevels()[0]));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Failed to enable gold. Level with 2 pages required!"), std::string::npos);
}

TEST_F(CompositeLevelTest, TwoPagesShareTheSettingsAndOnlyTheSecondIsGolden) {
    CompositeLevel level;
    Prepare(level, {"level_4_1.json", "level_4_2.json"}, 57);
    level.SetGoldMode(true);
    level.LoadReplayForRecord();
    level.SetHasLockedSlot(true);
    const auto& pages = level.GetPageLevels();
    ASSERT_EQ(pages.size(), 2u);
    // The level id, seed and locked slot are set once on the composite and must reach both pages;
    // only the page index differs, 0 and then 1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pages[i]->levelId, 57);
        EXPECT_EQ(pages[i]->pageIndex, i);
        EXPECT_EQ(pages[i]->RandomSeed(), 11);
        EXPECT_TRUE(pages[i]->GetMech<BarLevelMech>(false)->HasLockedSlot());
    }
    EXPECT_FALSE(Gold(pages[0]));
    EXPECT_TRUE(Gold(pages[1]));
    EXPECT_EQ(level.GetPageFileNames(), (std::vector<std::string>{"level_4_1.json", "level_4_2.json"}));

    // The address is only compared later, never followed. After Clear the next import must hand
    // out the same Level object again, so pages are reused rather than made anew.
    const Level* first = pages[0].Get();
    level.Clear();
    EXPECT_TRUE(level.GetPageLevels().empty());
    EXPECT_TRUE(level.GetPageFileNames().empty());
    Prepare(level, {"level_1_1.json"}, 1);
    EXPECT_EQ(level.GetPageLevels()[0].Get(), first);
}

TEST_F(CompositeLevelTest, APlaybackSkipsThePagesBeforeIt) {
    CompositeLevel level;
    Prepare(level, {"level_4_1.json", "level_4_2.json"}, 57);
    auto replay = Core::MakeShared<Replay>();
    // The page argument counts from 0: with 1, page 0 is marked to be skipped and stays in Record
    // mode, and page 1 plays the replay back.
    level.LoadReplayForPlayback(replay, 1);
    const auto& pages = level.GetPageLevels();
    EXPECT_TRUE(pages[0]->needSkipForReplay);
    EXPECT_FALSE(pages[1]->needSkipForReplay);
    EXPECT_EQ(pages[0]->Replay().Mode(), ReplayMode::Record);
    EXPECT_EQ(pages[1]->Replay().Mode(), ReplayMode::Playback);
    // Two pages allow the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(level.LoadReplayForPlayback(replay, 2), std::out_of_range);

    Prepare(level, {"level_1_1.json"}, 1);
    // Index 1 was valid a moment ago. It must now throw, because the limit is the current page
    // count and not the largest one this level has had.
    EXPECT_THROW(level.LoadReplayForPlayback(replay, 1), std::out_of_range);
}

TEST_F(CompositeLevelTest, ThePagesAreAskedInOrderAndTheFirstFailureEndsTheBuild) {
    // An empty but readable index gives the missing file no substitute, so the error is the plain
    // "error" and not a read error of the index.
    Ship("LevelsCacheInfo.txt", R"({"levels":[]})");
    auto built = Build({"level_4_1.json", "missing.json"});
    // The first page is found and the second is not, yet the caller gets one answer for the whole
    // build, without a partial importer.
    EXPECT_EQ(built.calls, 1);
    EXPECT_FALSE(built.importer);
    EXPECT_EQ(built.error, "error");

    // A level without files gets an answer, not an index past the end.
    built = Build({});
    EXPECT_EQ(built.calls, 1);
    EXPECT_FALSE(built.importer);
    EXPECT_NE(built.error, "");

    // All three files are shipped, so the refusal comes from their number alone.
    built = Build({"level_1_1.json", "level_4_1.json", "level_4_2.json"});
    EXPECT_FALSE(built.importer);
    EXPECT_EQ(built.error, "too many pages!");
}

TEST_F(CompositeLevelTest, DownloadingALevelStopsAtTheFirstFileThatFails) {
    Ports().online = true;
    // Only the second file is served at first. The first one gets a 404, and the request list
    // shows that the second was not asked for after it.
    served["p/2.json"] = SampleLevelText("level_4_2.json");
    // Starts as the opposite of the expected answer, so a callback that did not run would fail the
    // check. The second download likewise starts from false.
    bool result = true;
    CompositeLevelImporterFactory::DownloadFromServer(
        {"p/1.json", "p/2.json"}, CompositeLevelImporterFactory::DownloadDone::Unowned([&](bool ok) { result = ok; }));
    Device::Http::WaitIdle();
    EXPECT_FALSE(result);
    EXPECT_EQ(Requested(), std::vector<std::string>{"p/1.json"});

    served["p/1.json"] = SampleLevelText("level_4_1.json");
    CompositeLevelImporterFactory::DownloadFromServer(
        {"p/1.json", "p/2.json"}, CompositeLevelImporterFactory::DownloadDone::Unowned([&](bool ok) { result = ok; }));
    Device::Http::WaitIdle();
    EXPECT_TRUE(result);
    EXPECT_TRUE(Core::Files::Exists(Local("p/2.json")));
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
