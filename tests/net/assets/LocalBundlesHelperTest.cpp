/*
 * Runs bundle updates on the fixture's test platform and ports, and checks when the answer comes,
 * what the loading bar shows and which cached bundles go. Update passes a callback that stores
 * each answer, so a repeated answer shows up as an extra entry. A test starts an update, ends the
 * pending downloads by hand with Succeed or Fail, and reads the answers, counters and log in
 * between. The last test starts no update and compares two bundle sets instead.
 */
#include <gtest/gtest.h>

#include "framework/process/Process.h"
#include "library/core/ControlClient.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/downloads/LocalBundlesHelper.h"

namespace Quorlin::Game::Testing {
namespace {

// 6 * 1024 * 1024 bytes, so two such bundles make 12 MiB and one finished bundle is exactly half
// the progress.
constexpr std::uint32_t kHelperHalfOfTwelveMebibytes = 6'291'456;

class LocalBundlesTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        controller = AssetsController::Create();
        Ship({{1, "android/shipped-1111"}});
    }
    /// Runs an update and records each answer.
    void Update(const LocalBundlesHelper::BundleList& bundles) {
        // The callback holds a raw pointer to the fixture, so it must not run after the test has
        // ended.
        LocalBundlesHelper::CheckAndUpdateLocalBundles(
            bundles, LocalBundlesHelper::Finished::Unowned([this](bool ok) { answers.push_back(ok); }));
    }

    Core::Shared<AssetsController> controller;
    std::vector<bool> answers;
};

TEST_F(LocalBundlesTest, NothingToFetchAnswersAtOnceWithoutTheLoadingBar) {
    // The cache is keyed by the last part of the bundle's path, so this entry matches
    // android/cached-2222 below.
    platform->cache["cached-2222"] = 3;
    Update({});
    Update({MakeBundle(1, "android/shipped-1111"), MakeBundle(2, "android/cached-2222", 100, "1a2b3c4d", 9)});
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ports->trackingStarts, 0);
    EXPECT_EQ(platform->started, 0);
}

TEST_F(LocalBundlesTest, TwelveMebibytesShowTheirProgressInMegabytesAndEndOnce) {
    Update({MakeBundle(3, "android/chapter-1-aaaa", kHelperHalfOfTwelveMebibytes),
            MakeBundle(4, "android/chapter-2-bbbb", kHelperHalfOfTwelveMebibytes)});
    ASSERT_EQ(ports->trackingStarts, 1);
    auto provider = ports->provider;
    EXPECT_EQ(platform->pending.size(), 2u);
    EXPECT_FALSE(platform->pending[0].download.open);  // brought into the cache, not opened
    EXPECT_EQ(provider->GetCurrentProgressTextForLoadingScreen(provider->GetCurrentProgressForLoadingScreen()),
              "0.0 / 12.0");
    platform->Succeed();
    // One of two equal bundles is in: 6,291,456 of 12,582,912 bytes gives 0.5, and half of 12.0
    // gives the text 6.0.
    EXPECT_FLOAT_EQ(provider->GetCurrentProgressForLoadingScreen(), 0.5f);
    EXPECT_EQ(provider->GetCurrentProgressTextForLoadingScreen(0.5f), "6.0 / 12.0");
    platform->Succeed();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(ports->trackingStops, 1);

    auto process = Core::MakeShared<LocalBundlesHelper::LocalBundleUpdatingProcess>(nullptr, nullptr);
    LocalBundlesHelper::SpecialProgressProvider withUnit(process, 2 * kHelperHalfOfTwelveMebibytes, "MB");
    EXPECT_EQ(withUnit.GetCurrentProgressTextForLoadingScreen(0.5f), "6.0MB / 12.0MB");
}

TEST_F(LocalBundlesTest, TheFirstFailureAbortsTheRestAndAnswersFalseOnce) {
    Update({MakeBundle(3, "android/a-1"), MakeBundle(4, "android/b-2"), MakeBundle(5, "android/c-3")});
    auto second = platform->pending[1].request;
    platform->Fail(0);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(second->IsAborted());
    EXPECT_EQ(ports->trackingStops, 1);
    EXPECT_TRUE(Logged("Download error=HTTP error 404, uri=android/a-1, bundle id=3"));
    // Outcomes that come after the batch has answered add no second answer, whether they fail or
    // succeed.
    platform->Fail(0);
    platform->Succeed(0);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(LocalBundlesTest, WhileTheAppClosesResultsAreIgnored) {
    Update({MakeBundle(3, "android/a-1"), MakeBundle(4, "android/b-2")});
    // Set after the downloads started, so both outcomes arrive while the app is closing.
    ports->closed = true;
    platform->Succeed();
    platform->Fail();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Logged("Download error="));
}

TEST_F(LocalBundlesTest, AnAcceptedSwitchDropsTheReplacedSetsChangedBundles) {
    auto replaced = LibrariesData::FromJson(R"({"bundle": [
        {"id": 4, "file": {"binary": "android/main-ui-ab12", "crc": "a1"}},
        {"id": 5, "file": {"binary": "android/art-0001", "crc": "b1"}},
        {"id": 6, "file": {"binary": "android/gone-0002", "crc": "c1"}}]})");
    auto accepted = LibrariesData::FromJson(R"({"bundle": [
        {"id": 4, "file": {"binary": "android/main-ui-cd34", "crc": "a2"}},
        {"id": 5, "file": {"binary": "android/art-0001", "crc": "b1"}}]})");
    ASSERT_TRUE(replaced && accepted);
    // All four are cached, so whatever stays was kept by choice: id 4 changed its file and id 6 is
    // gone, so their old files go, while id 5 has the same file in both sets.
    for (auto name : {"main-ui-ab12", "art-0001", "gone-0002", "main-ui-cd34"}) platform->cache[name] = 1;
    LocalBundlesHelper::CleanupAfterAccept(*accepted, *replaced);
    EXPECT_EQ(platform->cleared, (std::vector<std::string>{"main-ui-ab12", "gone-0002"}));
    EXPECT_TRUE(platform->cache.count("main-ui-cd34"));
    EXPECT_TRUE(platform->cache.count("art-0001"));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
