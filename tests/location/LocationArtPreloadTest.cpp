// The start's early load of the location's and the chapter's character's shipped art, ahead of the
// location screen's and the character store's own loads.
#include <gtest/gtest.h>

#include "library/LibraryPorts.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibraryList.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "location/characters/NpcsStorage.h"
#include "location/screen/LocationArtSceneStorage.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"

namespace Quorlin::Game::Testing {
namespace {

class LocationArtPreloadTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        LibraryPorts::Set(Core::MakeShared<DefaultLibraryPorts>());
        controller = GameAssetsController::Create();
        // Location 3 ships its bundle with the game; location 4's is downloaded.
        shipped = MakeBundle(7, "android/location-home-1a2b");
        downloaded = MakeBundle(8, "android/location-far-3c4d");
        LoadBundles({shipped, downloaded});
        Ship({{7, "android/location-home-1a2b"}});
        ShipFile("bundles_android_location-home");
        LibrariesData data;
        for (auto [id, bundle] : {std::pair{3, 7}, std::pair{4, 8}}) {
            auto location = Core::MakeShared<LocationLibItem>();
            location->id = id;
            location->bundle = bundle;
            data.location.push_back(location);
        }
        LocationLibrary::Instance()->Load(data);
    }
    void TearDown() override {
        if (auto locations = LocationLibrary::Instance()) locations->Clear();
        if (auto npcs = NpcLibrary::Instance()) npcs->Clear();
        if (auto chapters = QuestChapterLibrary::Instance()) chapters->Clear();
        LibraryPorts::Reset();
        AssetsTest::TearDown();
    }

    // The first chapter's character, whose model comes in the given bundle (character 1: the
    // shipped one; character 2: the downloaded one).
    void FirstChapterOf(int npcId) {
        LibrariesData data;
        for (auto [id, bundle] : {std::pair{1, 7}, std::pair{2, 8}}) {
            auto npc = Core::MakeShared<NpcLibItem>();
            npc->id = id;
            npc->bundle = bundle;
            data.npc.push_back(npc);
        }
        auto chapter = Core::MakeShared<QuestChapterLibItem>();
        chapter->id = 1;
        chapter->npc = npcId;
        data.questChapter.push_back(chapter);
        NpcLibrary::Instance()->Load(data);
        QuestChapterLibrary::Instance()->Load(data);
    }

    Core::Shared<GameAssetsController> controller;
    Core::Shared<BundleLibItem> shipped, downloaded;
};

TEST_F(LocationArtPreloadTest, TheShippedArtLoadsAheadAndTheScreensLoadFindsItReady) {
    LocationArtSceneStorage::PreloadShippedArtAhead(3);
    LocationArtSceneStorage::PreloadShippedArtAhead(4);   // left to the screen, with its retries
    LocationArtSceneStorage::PreloadShippedArtAhead(99);  // no such location
    Pump();
    auto early = controller->TryGetFactoryInCache(shipped);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->BundleIsReady());
    EXPECT_FALSE(controller->TryGetFactoryInCache(downloaded));
    EXPECT_EQ(platform->started, 0);

    // The screen's own load is the same factory, its atlases already in: it answers at once.
    EXPECT_EQ(controller->GetAssetFactory(shipped, false), early);
    int answered = 0;
    early->PreloadAllAtlases(IAssetFactory::Handler::Unowned([&] { ++answered; }));
    EXPECT_EQ(answered, 1);
}

TEST_F(LocationArtPreloadTest, TheChaptersCharacterLoadsAheadOnlyWhenItsBundleShipsWithTheGame) {
    FirstChapterOf(2);
    NpcsStorage::PreloadCurrentChapterArtAhead();
    Pump();
    EXPECT_FALSE(controller->TryGetFactoryInCache(downloaded)) << "a download is left to the store's own load";
    EXPECT_EQ(platform->started, 0);

    FirstChapterOf(1);
    NpcsStorage::PreloadCurrentChapterArtAhead();
    Pump();
    auto early = controller->TryGetFactoryInCache(shipped);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->BundleIsReady());
    int answered = 0;
    controller->GetAssetFactory(shipped, false)->PreloadAllAtlases(IAssetFactory::Handler::Unowned([&] {
        ++answered;
    }));
    EXPECT_EQ(answered, 1) << "the store's load finds the atlases in";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
