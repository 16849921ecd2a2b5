/*
 * Covers the game's own layer over the assets controller: the fixed bundles such as fonts, audio
 * and main UI, the bundles a quest needs, and the marking of bundles for download. A test loads
 * bundle records and a shipped index, and how the two differ decides whether a bundle opens
 * locally or waits in the fake platform. Preloads answer through a callback that must come once,
 * even when a fall-back and a late retry both succeed. Player progress reaches the controller
 * through the library ports, which the fixture installs before creating it.
 */
#include <gtest/gtest.h>

#include "framework/online/InternetChecker.h"
#include "framework/process/Process.h"
#include "library/LibraryPorts.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/assets_PngMaker.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game::Testing {
namespace {

using Done = GameAssetsController::Done;

class GameAssetsTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        libraryPorts = Core::MakeShared<DefaultLibraryPorts>();
        LibraryPorts::Set(libraryPorts);
        controller = GameAssetsController::Create();
    }
    void TearDown() override {
        LibraryPorts::Reset();
        // Checked for null because many tests here never create the decor libraries.
        if (auto decors = DecorLibrary::Instance()) decors->Clear();
        if (auto skins = DecorSkinLibrary::Instance()) skins->Clear();
        AssetsTest::TearDown();
    }
    /// The fixed bundles of a library whose main UI is shipped under an older file name.
    void LoadFixedBundles(const std::string& mainUiPath) {
        // The path given for bundle 4 decides the case: android/main-ui-ab12 matches the index
        // below and opens locally, while android/main-ui-9f9f does not and has to be downloaded
        // first.
        LoadBundles({MakeBundle(1, "android/shared-audio-3f2a"), MakeBundle(2, "android/fonts-81c0"),
                     MakeBundle(3, "android/level-art-4d17"), MakeBundle(4, mainUiPath)});
        Ship({{1, "android/shared-audio-3f2a"},
              {2, "android/fonts-81c0"},
              {3, "android/level-art-4d17"},
              {4, "android/main-ui-ab12"}});
        for (auto name : {"bundles_android_shared-audio", "bundles_android_fonts", "bundles_android_level-art",
                          "bundles_android_main-ui"})
            ShipFile(name);
    }

    // Kept by its concrete type so that a test can set the player's progress.
    Core::Shared<DefaultLibraryPorts> libraryPorts;
    Core::Shared<GameAssetsController> controller;
};

TEST_F(GameAssetsTest, AShippedMainUiOpensLocallyAndASecondPreloadEndsAtOnce) {
    LoadFixedBundles("android/main-ui-ab12");
    int done = 0;
    controller->PreloadMainUi(Done::Unowned([&] { ++done; }));
    Pump();
    ASSERT_EQ(done, 1);
    auto mainUi = controller->MainUi();
    EXPECT_TRUE(mainUi->BundleIsReady());
    EXPECT_EQ(platform->started, 0);
    controller->PreloadMainUi(Done::Unowned([&] { ++done; }));
    // Checked without a Pump: the factory is ready already, so the second preload answers inside
    // the call.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(controller->MainUi(), mainUi);
}

TEST_F(GameAssetsTest, AnUnshippedMainUiThatFailsOfflineFallsBackToTheShippedFileAndAnswersOnce) {
    // A global switch, turned on again at the end so that later tests don't run offline.
    Core::InternetChecker::DebugInternetIsOn = false;
    LoadFixedBundles("android/main-ui-9f9f");
    int done = 0;
    controller->PreloadMainUi(Done::Unowned([&] { ++done; }));
    platform->Fail();  // the fall-back is taken here; the controller's own retry is under way
    Pump();
    EXPECT_EQ(done, 1);
    // The name is that of the shipped file, which shows that the fall-back supplied this factory
    // and not the download.
    EXPECT_EQ(controller->MainUi()->Name(), "bundles_android_main-ui");
    platform->Succeed();  // the retry comes good late
    Pump();
    // The late success must not run the callback a second time.
    EXPECT_EQ(done, 1);
    Core::InternetChecker::DebugInternetIsOn = true;
}

TEST_F(GameAssetsTest, TheHudBoostIconsComeFromTheHudAtlasByBoostId) {
    // With true as the second argument a missing sprite gives null; with false the same lookup
    // throws.
    EXPECT_FALSE(controller->GetHudBoostSprite(1, true));  // no main UI yet
    EXPECT_THROW(controller->GetHudBoostSprite(1, false), std::logic_error);
    // Builds the atlas description with one page called after the atlas. The sprites share a
    // single 2 by 2 rectangle, since the test compares names and not pixels.
    auto atlas = [](const std::string& name, const std::vector<std::string>& sprites) {
        std::string json = R"({"pages":[")" + name + R"(_0.png"],"sprites":{)";
        // The comma goes before each entry but the first, which keeps the JSON valid for any
        // number of sprites.
        for (std::size_t i = 0; i < sprites.size(); ++i)
            json += (i ? "," : "") + ("\"" + sprites[i] + R"(":{"page":0,"x":0,"y":0,"w":2,"h":2})");
        return json + "}}";
    };
    LoadFixedBundles("android/main-ui-ab12");
    // Replaces the main UI file shipped a moment ago, so it has to happen before the preload opens
    // it.
    ShipFile("bundles_android_main-ui",
             Quorlin::Testing::ZipMaker()
                 .Add("atlases/flights.atlas.json", atlas("flights", {"flights/boost-icon-1", "flights/boost-icon-3"}))
                 .Add("atlases/flights_0.png", Quorlin::Testing::SolidPng(2, 2, 0xff0000ff))
                 .Add("atlases/hud.atlas.json", atlas("hud", {"hud/boost_send", "hud/boost_undo", "hud/boost_shuffle"}))
                 .Add("atlases/hud_0.png", Quorlin::Testing::SolidPng(2, 2, 0x00ff00ff))
                 .Build());
    controller->PreloadMainUi(Done::Unowned([] {}));
    Pump();
    ASSERT_TRUE(controller->MainUi());
    // Sprites are fetched synchronously below, and that works only after the atlases have been
    // loaded.
    controller->MainUi()->PreloadAllAtlases(IAssetFactory::Handler::Unowned([] {}));
    Pump();
    const std::vector<std::pair<int, std::string>> icons{
        {1, "hud/boost_send"}, {2, "hud/boost_undo"}, {3, "hud/boost_shuffle"}};
    for (const auto& [id, name] : icons) {
        auto sprite = controller->GetHudBoostSprite(id, false);
        ASSERT_TRUE(sprite) << id;
        EXPECT_EQ(sprite->Name(), name);
    }
    // The same boost id gives another picture here: boost 1 is flights/boost-icon-1 for the UI and
    // hud/boost_send for the HUD.
    EXPECT_EQ(controller->GetUiBoostSprite(1, false)->Name(), "flights/boost-icon-1");
    // The ids just outside the range of 1 to 3, and a negative one. Each is treated as a missing
    // sprite and not moved to the nearest icon.
    for (int id : {0, 4, -1}) {
        EXPECT_FALSE(controller->GetHudBoostSprite(id, true)) << id;
        EXPECT_THROW(controller->GetHudBoostSprite(id, false), std::logic_error) << id;
    }
}

TEST_F(GameAssetsTest, TheInitialisationOpensFontsUiAndAudioThenTheUiAtlases) {
    LoadFixedBundles("android/main-ui-ab12");
    int done = 0;
    controller->InitFactories(Done::Unowned([&] { ++done; }));
    Pump();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(controller->FontEu() && controller->MainUi() && controller->AudioShared());
    // This small font bundle holds no "MyriadPro-Regular SDF": logged, and the start goes on without it.
    EXPECT_TRUE(Logged("asset 'MyriadPro-Regular SDF' not found"));

    // Preloaded on its own so that the reload below has one more factory to drop.
    controller->PreloadMainM3(Done::Unowned([&] { ++done; }));
    Pump();
    EXPECT_EQ(done, 2);
    ASSERT_TRUE(controller->MainM3());
    bool reloaded = false;
    controller->CreateReloadProcess()->Execute(Core::Callback<void()>::Unowned([&] { reloaded = true; }));
    // Checked before the Pump: the property is emptied as soon as the reload starts, not when it
    // ends.
    EXPECT_FALSE(controller->MainM3());  // no disposed factory is left behind in any property
    Pump();
    EXPECT_TRUE(reloaded);
    // The reload brings the main UI back by itself, with no new preload call.
    EXPECT_TRUE(controller->MainUi()->BundleIsReady());
    // Asking again after the reload has to give a working factory, not the disposed one.
    controller->PreloadMainM3(Done::Unowned([&] { ++done; }));
    Pump();
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(controller->MainM3()->BundleIsReady());
}

TEST_F(GameAssetsTest, AQuestNeedsItsChaptersItsOwnAndItsDecorsDefaultBundles) {
    // Decor 3 has three skins: 30 is a default with bundle 60, 31 is no default, and 32 is a
    // default whose bundle 99 has no record. Quest 2 has neither bundle nor decor and belongs to
    // no chapter.
    auto data = LibrariesData::FromJson(R"({
        "bundle": [{"id": 40, "file": {"binary": "android/chapter-1-c0c0", "crc": "01"}},
                   {"id": 50, "file": {"binary": "android/quest-1-q1q1", "crc": "02"}},
                   {"id": 60, "file": {"binary": "android/sofa-var1-s1s1", "crc": "03"}},
                   {"id": 61, "file": {"binary": "android/sofa-var2-s2s2", "crc": "04"}}],
        "questChapter": [{"id": 1, "quest": [1], "bundle": 40}],
        "questRange": [{"id": 1, "type": "decorating", "quests": [{"questId": 1}]}],
        "quest": [{"id": 1, "bundle": 50, "decor": 3}, {"id": 2}],
        "decor": [{"id": 3, "scenePath": "Room/Sofa"}],
        "decorSkins": [{"id": 30, "decorId": 3, "systemId": "Var_1", "bundleId": 60, "defaultDecor": true},
                       {"id": 31, "decorId": 3, "systemId": "Var_2", "bundleId": 61},
                       {"id": 32, "decorId": 3, "systemId": "Var_3", "bundleId": 99, "defaultDecor": true}]
    })");
    ASSERT_TRUE(data);
    LibraryList::Instance();
    BundleLibrary::Instance()->Load(*data);
    QuestChapterLibrary::Instance()->Load(*data);
    QuestRangeLibrary::Instance()->Load(*data);
    QuestLibrary::Instance()->Load(*data);
    DecorLibrary::Instance()->Load(*data);
    DecorSkinLibrary::Instance()->Load(*data);
    // With nothing shipped, the quest's bundles have to pass through the platform, where the test
    // can end them one by one.
    Ship({});
    std::vector<int> failed;
    // The failure callback gets the bundle record once the controller has given up on it, so two
    // failed attempts add a single 50.
    auto process = controller->PreloadAssetsForQuest(
        QuestLibrary::Instance()->GetItem(1),
        GameAssetsController::BundleFailed::Unowned([&](auto bundle) { failed.push_back(bundle->id); }));
    bool done = false;
    process->Execute(Core::Callback<void()>::Unowned([&] { done = true; }));
    ASSERT_EQ(platform->pending.size(), 1u);  // one after another
    EXPECT_EQ(platform->pending[0].download.name, "chapter-1-c0c0");
    platform->Succeed();
    platform->Fail();
    platform->Fail();  // the controller's retry of the quest's bundle fails too
    EXPECT_EQ(failed, (std::vector<int>{50}));
    EXPECT_FALSE(done);  // stays incomplete without the quest's bundle
    // The callbacks refer to local variables, so a process that can't finish is ended before they
    // go out of scope.
    process->KillIfIncomplete();

    // There is nothing to load for quest 2, so the process completes inside Execute, and passing
    // no failure callback is accepted.
    auto empty = controller->PreloadAssetsForQuest(QuestLibrary::Instance()->GetItem(2), nullptr);
    bool emptyDone = false;
    empty->Execute(Core::Callback<void()>::Unowned([&] { emptyDone = true; }));
    EXPECT_TRUE(emptyDone);
    // Cleared by hand because this fixture's TearDown names the decor and skin libraries only.
    QuestChapterLibrary::Instance()->Clear();
    QuestRangeLibrary::Instance()->Clear();
    QuestLibrary::Instance()->Clear();
}

TEST_F(GameAssetsTest, AFixedBundleThatCanBeFoundNowhereWaitsBehindTheAlert) {
    LoadBundles({MakeBundle(5, "android/artdes-7777")});
    // No shipped copy exists, so there is no local file to fall back on when the download fails.
    Ship({});
    int done = 0;
    controller->InitArtdesSharedFactory(Done::Unowned([&] { ++done; }));
    platform->Fail();
    // The first failure is followed by the controller's own retry. The alert is expected after the
    // second, and just one of them.
    platform->Fail();
    ASSERT_EQ(ports->alerts.size(), 1u);
    EXPECT_TRUE(ports->alertsQueued);
    ports->CloseAlert();  // tries again: a new download
    platform->Succeed();
    // The callback was held back through both failures and the alert, and runs once when the new
    // download succeeds.
    EXPECT_EQ(done, 1);
}

TEST_F(GameAssetsTest, AnAsianLocaleWithoutAFontRecordIsAnsweredWithNoneOnce) {
    LoadBundles({});
    for (auto locale : {"ch", "xx"}) {
        int answers = 0;
        Core::Shared<IAssetFactory> got = controller->MainUi();
        // The answer comes within the call, with an empty factory, so a caller waiting for its
        // font is not left hanging.
        controller->InitAsianFontBundle(locale, GameAssetsController::FactoryDone::Unowned([&](auto factory) {
                                            ++answers;
                                            got = factory;
                                        }));
        EXPECT_EQ(answers, 1) << locale;
        EXPECT_FALSE(got) << locale;
    }
    EXPECT_TRUE(Logged("Can't init bundle for locale : xx"));
}

TEST_F(GameAssetsTest, MarkingKeepsStatesAndSkipsPlaceholderDecorStates) {
    // A skin is matched to the player's decor by path and by the part after "Var_": Room/Sofa with
    // "blue" leads to skin 30 and so to bundle 21. Bundle 1 is in the build and shipped.
    auto data = LibrariesData::FromJson(R"({
        "bundle": [
            {"id": 1, "file": {"binary": "android/audio-1", "crc": "01"}, "inBuild": true},
            {"id": 21, "file": {"binary": "android/sofa-blue-2", "crc": "02"}},
            {"id": 22, "file": {"binary": "android/lamp-red-3", "crc": "03"}}
        ],
        "decor": [{"id": 3, "scenePath": "Room/Sofa"}, {"id": 4, "scenePath": "Room/Lamp"}],
        "decorSkins": [{"id": 30, "decorId": 3, "systemId": "Var_blue", "bundleId": 21},
                       {"id": 40, "decorId": 4, "systemId": "Var_red", "bundleId": 22}]
    })");
    ASSERT_TRUE(data);
    LibraryList::Instance();
    BundleLibrary::Instance()->Load(*data);
    DecorLibrary::Instance()->Load(*data);
    DecorSkinLibrary::Instance()->Load(*data);
    Ship({{1, "android/audio-1"}});
    LibraryPlayerProgress progress;
    // "State_2" names no skin of the lamp, so bundle 22 stays unmarked for now.
    progress.decorItems = {{"Room/Sofa", "blue"}, {"Room/Lamp", "State_2"}};
    libraryPorts->SetPlayerProgress(progress);

    // Held by reference on purpose: this is the controller's own map, so the change made below and
    // the marks of the second call appear in the same object.
    auto& marked = controller->GetAssetsForUpdate(2);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked.at(21), GameAssetsController::STATE_WAITING);
    marked[21] = GameAssetsController::STATE_DOWNLOADED;
    // The placeholder entry stays in the list. The added one for the same lamp matches "Var_red",
    // which brings in bundle 22.
    progress.decorItems.push_back({"Room/Lamp", "red"});
    libraryPorts->SetPlayerProgress(progress);
    controller->GetAssetsForUpdate(2);
    // Marking again must not reset a finished bundle to waiting, or it would be downloaded again.
    EXPECT_EQ(marked.at(21), GameAssetsController::STATE_DOWNLOADED);
    EXPECT_EQ(marked.at(22), GameAssetsController::STATE_WAITING);
    // Two bundles are marked, but 22 is still waiting, so the count is 1.
    EXPECT_EQ(controller->GetDownloadedBundlesCount(), 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
