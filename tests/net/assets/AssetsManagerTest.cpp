/*
 * Runs the background download pass against a fake platform, where downloads wait until a test
 * ends them with Succeed or Fail. The controller's download map is the shared state: a test writes
 * waiting marks into it, or lets the chapter order decide them, and UpdateAssets then works
 * through the marks one at a time. Finished passes report into passEnds, so the tests can check
 * both the result and the number of passes. The fixture installs the chapter source before a
 * manager is created and removes it afterwards.
 */
#include <gtest/gtest.h>

#include "library/core/ControlClient.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"

namespace Quorlin::Game::Testing {
namespace {

/// The story as the downloader sees it: a chapter order the test sets.
class FixedChapters : public IAssetsChapterSource {
public:
    int CurrentChapterOrder() override { return order; }
    void Subscribe(AssetsManager&) override { ++subscribed; }
    void Unsubscribe(AssetsManager&) override { --subscribed; }
    int order = 0;
    // Subscribe calls minus Unsubscribe calls, so it counts the managers still attached, not the
    // calls made.
    int subscribed = 0;
};

class AssetsManagerTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        controller = GameAssetsController::Create();
        chapters = Core::MakeShared<FixedChapters>();
        AssetsManager::SetChapterSource(chapters);
        // With an empty shipped index the marked bundles have to be fetched through the platform
        // instead of being opened locally.
        Ship({});
    }
    void TearDown() override {
        // The source is set through a static call, so without this it would carry over into the
        // next test.
        AssetsManager::SetChapterSource(nullptr);
        // The unary plus turns each lambda into a plain function pointer. The three lambdas have
        // three different types, and a braced list in a range-for needs a single one.
        for (auto clear : {+[] {
                               if (auto l = QuestChapterLibrary::Instance()) l->Clear();
                           },
                           +[] {
                               if (auto l = QuestRangeLibrary::Instance()) l->Clear();
                           },
                           +[] {
                               if (auto l = QuestLibrary::Instance()) l->Clear();
                           }})
            clear();
        AssetsTest::TearDown();
    }
    // Control values are loaded before the manager is created, so that they are in place when it
    // starts. The end-of-pass handler writes into the fixture, with true meaning that all assets
    // were loaded.
    Core::Shared<AssetsManager> Start(const ControlClient& client = {}) {
        LoadControl(client);
        auto manager = AssetsManager::Create();
        manager->OnAllAssetsLoaded.Add(manager.Get(), [this](bool all) { passEnds.push_back(all); });
        return manager;
    }
    /// Marks three bundles for download, in this order.
    void MarkThree() {
        LoadBundles({MakeBundle(11, "android/c1-aa01", 100), MakeBundle(12, "android/c2-aa02", 200),
                     MakeBundle(13, "android/c3-aa03", 300)});
        // Writes the marks straight into the controller's map, so these tests don't depend on
        // chapter order or player progress.
        for (int id : {11, 12, 13}) controller->AssetsForDownload()[id] = GameAssetsController::STATE_WAITING;
    }

    Core::Shared<GameAssetsController> controller;
    Core::Shared<FixedChapters> chapters;
    std::vector<bool> passEnds;
};

TEST_F(AssetsManagerTest, TheCacheKeepsBundlesForAtLeastThirtyDays) {
    // Thirty days is the floor: a configured 10 is raised to 30 (2592000 seconds), while 45 is
    // kept as it is (3888000 seconds).
    for (auto [configured, days] : {std::pair{10, 30}, std::pair{45, 45}}) {
        ControlClient client;
        client.bundlesCacheExpiration = configured;
        Start(client);
        EXPECT_EQ(platform->expiry, days * 86400) << configured;
    }
    // Both managers are still attached, although the pointers that Start returned were dropped at
    // once.
    EXPECT_EQ(chapters->subscribed, 2);
}

TEST_F(AssetsManagerTest, HowFarAheadChaptersAreMarked) {
    ControlClient none;
    // With a count of 0 no chapter is marked, so the pass has nothing to fetch and ends with true
    // inside UpdateAssets.
    none.chaptersCountForReloading = 0;
    auto manager = Start(none);
    manager->CheckAssetsForUpdate();
    manager->DownloadIsPaused = false;
    manager->UpdateAssets();
    EXPECT_EQ(passEnds, (std::vector<bool>{true}));
    // The test cleared this flag just before the pass, so the true seen here was set when the pass
    // ended.
    EXPECT_TRUE(manager->DownloadIsPaused);

    ControlClient all;
    // With -1 the limit follows lastChapter and not the current order: 12 gives 11, although the
    // order is 3.
    all.chaptersCountForReloading = -1;
    all.lastChapter = 12;
    chapters->order = 3;
    manager = Start(all);
    manager->CheckAssetsForUpdate();
    EXPECT_EQ(manager->LastLoadedChapter(), 11);
}

TEST_F(AssetsManagerTest, AFailedBundleIsSkippedAndThePassEndsWithErrors) {
    MarkThree();
    auto manager = Start();
    manager->DownloadIsPaused = false;
    manager->UpdateAssets();
    EXPECT_EQ(manager->TotalCount(), 3);
    EXPECT_EQ(manager->TotalBytes(), 600u);
    platform->Succeed();
    // One failure is enough for the pass to move on: the next pending download is already the
    // third bundle, not a second try of the second.
    platform->Fail();
    ASSERT_EQ(platform->pending.size(), 1u);
    EXPECT_EQ(platform->pending[0].download.name, "c3-aa03");
    platform->Succeed();
    EXPECT_EQ(passEnds, (std::vector<bool>{false}));
    EXPECT_TRUE(manager->HasErrors);
    // The failed bundle of 200 bytes counts in the totals but not in the progress: 2 of 3 bundles,
    // and 100 + 300 = 400 of 600 bytes.
    EXPECT_EQ(manager->UpdatedCount(), 2);
    EXPECT_EQ(manager->DownloadedBytes(), 400u);
    EXPECT_TRUE(Logged("AssetManager. Error download: android/c2-aa02"));
}

TEST_F(AssetsManagerTest, OfflineThePassStopsAfterTheCurrentDownloadAndOnlineOnePassRetries) {
    MarkThree();
    auto manager = Start();
    manager->DownloadIsPaused = false;
    manager->UpdateAssets();
    manager->HandleInternetStatusChanged(false);
    platform->Fail();  // the running download ends; nothing follows while offline
    EXPECT_TRUE(platform->pending.empty());
    EXPECT_FALSE(manager->IsDownloading());

    manager->HandleInternetStatusChanged(true);
    manager->HandleInternetStatusChanged(true);  // a second notice starts no second pass
    manager->UpdateAssets();
    ASSERT_EQ(platform->pending.size(), 1u);
    EXPECT_EQ(platform->pending[0].download.name, "c1-aa01");  // the failed one is retried
    platform->SucceedAll();
    // A single entry shows that the pass broken off while offline reported no end of its own.
    EXPECT_EQ(passEnds, (std::vector<bool>{true}));
    EXPECT_FALSE(manager->HasErrors);
    // One failed start and three in the retry pass make 4. A second pass running beside it would
    // have raised the number.
    EXPECT_EQ(platform->started, 4);
}

TEST_F(AssetsManagerTest, ACompletedChapterLeavesTheCacheWithItsQuests) {
    // Quest 2 is named by the range but not by the chapter, and its bundle is still expected to
    // go. Quest 3 has no bundle and quest 9 has no record, so neither adds a name.
    auto data = LibrariesData::FromJson(R"({
        "bundle": [{"id": 40, "file": {"binary": "android/chapter-1-c0c0", "crc": "01"}},
                   {"id": 50, "file": {"binary": "android/quest-1-q1q1", "crc": "02"}},
                   {"id": 51, "file": {"binary": "android/quest-2-q2q2", "crc": "03"}}],
        "questChapter": [{"id": 1, "quest": [1, 9], "bundle": 40}],
        "questRange": [{"id": 1, "type": "decorating", "quests": [{"questId": 1}, {"questId": 2}, {"questId": 3}]}],
        "quest": [{"id": 1, "bundle": 50}, {"id": 2, "bundle": 51}, {"id": 3}]
    })");
    ASSERT_TRUE(data);
    // Called for its effect alone: the library instances below are used without the null check
    // that TearDown makes.
    LibraryList::Instance();
    BundleLibrary::Instance()->Load(*data);
    QuestChapterLibrary::Instance()->Load(*data);
    QuestRangeLibrary::Instance()->Load(*data);
    QuestLibrary::Instance()->Load(*data);
    auto manager = Start();
    // Keeps the factory referenced, so the last check shows that the controller forgets it even
    // while somebody holds it.
    auto held = controller->GetAssetFactory(BundleLibrary::Instance()->GetItem(40));
    manager->HandleChapterCompleteAfterSwitch(QuestChapterLibrary::Instance()->GetItem(1));
    EXPECT_EQ(platform->cleared, (std::vector<std::string>{"chapter-1-c0c0", "quest-1-q1q1", "quest-2-q2q2"}));
    EXPECT_FALSE(controller->TryGetFactoryInCache(BundleLibrary::Instance()->GetItem(40)));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
