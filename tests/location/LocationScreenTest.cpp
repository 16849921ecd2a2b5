/*
 * Drives the location screen through its life, from load and display to work and back out, and
 * checks where the main and cutscene cameras end up, which character is remembered and in what
 * order the location ports are called. The load parameters tell the kind of visit: an ordinary one
 * turns idle, one from a quest does not, a preview carries decor skins, and a placing carries one
 * reward decor. Enter and Leave come in pairs on the one screen. Some camera moves take time, so
 * tests step frames before reading a glide but read a jump at once.
 */
#include <gtest/gtest.h>

#include "framework/app/AppContent.h"
#include "library/core/ControlClient.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "location/LocationFixture.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/LocationArtSceneStorage.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/LocationScreen.h"
#include "location/screen/LocationScreenParamsForLoad.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationSceneStatesFactory.h"
#include "location/screen/states/QuestPopupState.h"

namespace Quorlin::Game::Testing {
namespace {

/// Art scenes come from the world as built by the test; the bundle step only counts.
class LocalStorage : public LocationArtSceneStorage {
public:
    int preloads = 0;
    void PreloadArtSceneAssets(int, Done onDone) override {
        ++preloads;
        onDone();
    }
};

class TestLocationScreen : public LocationScreen {
public:
    explicit TestLocationScreen(Core::Shared<LocationArtSceneStorage> storage) {
        _artSceneStorage = std::move(storage);
    }
};

class LocationScreenTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        content.Cameras.Game = main;
        Core::AppContent::InitSingleton(content);
        // Both are static and outlive a screen, so zero here lets a test see that a visit left one
        // untouched.
        LocationScreen::LastNpcId = 0;
        LocationScreen::LastNpcIdInPreview = 0;
        // Characters 1 and 2 both live in location 1, so this one scene serves Visit(1) and
        // Visit(2).
        artScene = BuildArtScene(1);
        // The screen finds its decor through the decor controller, which the art scene hands its rooms.
        decors = SceneDecorController::Create(controller);
        // Set after LocationTest::SetUp, which resets the ports and would drop it.
        LocationPorts::LoadLocation = Core::Callback<void(Core::Ref<Stage::Node>, int)>::Unowned(
            [this](Core::Ref<Stage::Node> rooms, int id) { decors->LoadLocation(rooms, id); });
        screen = Core::MakeShared<TestLocationScreen>(storage);
        screen->Init(Done());
    }
    void TearDown() override {
        if (screen->State() != BaseScreen::StateType::Disposed) screen->Dispose();
        decors->Dispose();
        Core::AppContent::Reset(&content);
        LocationTest::TearDown();
    }
    static Core::Callback<void()> Done() {
        return Core::Callback<void()>::Unowned([] {});
    }
    /// Loads and shows the screen with these parameters and lets it begin work.
    void Enter(Core::Shared<LocationScreenParamsForLoad> params) {
        bool loaded = false;
        screen->Load(params, Core::Callback<void()>::Unowned([&loaded] { loaded = true; }));
        // With ports and storage that answer at once, one frame is enough for a load; a load still
        // waiting fails here and the screen is not begun.
        Frame();
        ASSERT_TRUE(loaded);
        screen->BeginDisplaying();
        screen->BeginWork();
        Frame();
    }
    // Undoes Enter step by step in reverse and keeps the screen, which can then be entered again.
    void Leave() {
        screen->EndWork();
        screen->EndDisplaying();
        screen->Unload();
    }
    static Core::Shared<LocationScreenParamsForLoad> Visit(int npcId, bool fromQuest = false) {
        return Core::MakeShared<LocationScreenParamsForLoad>(npcId, fromQuest);
    }

    Core::AppContent content;
    Core::Shared<LocalStorage> storage = Core::MakeShared<LocalStorage>();
    Core::Ref<LocationArtScene> artScene;
    Core::Shared<TestLocationScreen> screen;
    Core::Shared<SceneDecorController> decors;
};

TEST_F(LocationScreenTest, AnOrdinaryVisitShowsTheRoomAndTheCameraTakesDrags) {
    main->GetNode().SetPosition({5.0f, 5.0f, 0.0f});
    Enter(Visit(1));
    EXPECT_EQ(screen->CurrentLocationId(), 1);
    EXPECT_TRUE(artScene->RoomsRoot()->ActiveInHierarchy());
    EXPECT_TRUE(artScene->CharsRoot()->ActiveInHierarchy());
    EXPECT_FALSE(artScene->CutsceneCameraObject()->ActiveSelf());
    EXPECT_EQ(LocationScreen::LastNpcId, 1);
    EXPECT_EQ(LocationScreen::LastNpcIdInPreview, 1);
    ASSERT_TRUE(controller->IsActive());
    // The art scene's own camera has to be the one in use, not the one the fixture made.
    EXPECT_EQ(controller->CutsceneCamera(), artScene->CutsceneCamera());
    // Idle puts the camera back at the origin of the room.
    EXPECT_NEAR(CameraAt().x, 0.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 0.0f, 1e-4f);

    // At size 5 the view is 10 units over 1920 pixels, so 19.2 pixels to the right are 0.1 units,
    // and the camera moves the other way to keep the room under the finger.
    Frame([] { Stage::Input::InjectFingerDown(1, {540.0f, 960.0f}); });
    Frame([] { Stage::Input::InjectFingerMove(1, {540.0f + 19.2f, 960.0f}); });
    EXPECT_NEAR(CameraAt().x, -0.1f, 1e-4f);
}

TEST_F(LocationScreenTest, AVisitFromAQuestNeverTurnsIdle) {
    main->GetNode().SetPosition({5.0f, 5.0f, 0.0f});
    Enter(Visit(1, true));
    EXPECT_FALSE(controller->IsActive());
    EXPECT_TRUE(artScene->RoomsRoot()->ActiveInHierarchy());
}

TEST_F(LocationScreenTest, APreviewKeepsTheLastOrdinaryCharacterAndShowsTheWholeRoom) {
    Enter(Visit(1));
    Leave();
    auto preview = Visit(2);
    // An empty skin list still makes the visit a preview.
    preview->decors = PreviewDecors{{}, 0};
    Enter(preview);
    EXPECT_EQ(LocationScreen::LastNpcId, 2);
    // LastNpcId follows the preview to 2, while LastNpcIdInPreview keeps the 1 of the ordinary
    // visit before it.
    EXPECT_EQ(LocationScreen::LastNpcIdInPreview, 1);
    EXPECT_FLOAT_EQ(controller->PendingZoom(), kZoomMax);
    // The zoom to 7 is only pending until frames pass; half a second brings the camera close to
    // it, within the tolerance.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(main->OrthographicSize(), kZoomMax, 0.011f);
}

TEST_F(LocationScreenTest, LeavingHidesTheArtSceneAndTheNextVisitReusesIt) {
    Enter(Visit(1));
    Leave();
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(main->GetNode().ActiveSelf());
    EXPECT_FALSE(artScene->RoomsRoot()->ActiveSelf());
    EXPECT_EQ(screen->CurrentLocationId(), 0);

    Enter(Visit(1));
    // The count still at one shows that the second visit took the kept scene instead of asking for
    // its bundle again.
    EXPECT_EQ(storage->preloads, 1);
    EXPECT_TRUE(artScene->RoomsRoot()->ActiveInHierarchy());
    EXPECT_TRUE(main->GetNode().ActiveSelf());
}

TEST_F(LocationScreenTest, TheCutsceneCameraTakesTheDecorsZoomOrTheDefault) {
    Enter(Visit(1));
    auto decor = Stage::Node::Create("Sofa");
    decor->SetPosition({2.0f, -1.0f, 0.0f});
    struct Case {
        float zoom, expected;
    };
    // A zoom of zero or below counts as unset and gives way to the control record's default of
    // 1.5. The 1.2 is used as it is, although the main camera's range begins at 3.
    for (auto [zoom, expected] : {Case{0.0f, 1.5f}, Case{-1.0f, 1.5f}, Case{1.2f, 1.2f}}) {
        DecorLibItem record;
        record.zoom = zoom;
        screen->SetCutsceneCameraToDecor(decor->Position(), &record);
        EXPECT_FLOAT_EQ(screen->CurrentCutsceneCamera()->OrthographicSize(), expected);
        EXPECT_EQ(screen->CurrentCutsceneCamera()->GetNode().Position(), glm::vec3(2.0f, -1.0f, 0.0f));
    }
}

TEST_F(LocationScreenTest, AFullScreenWindowStopsTheMainCameraDrawing) {
    Enter(Visit(1));
    screen->OnFullScreenWindowsToggle(true);
    EXPECT_FALSE(main->Enabled());
    screen->OnFullScreenWindowsToggle(false);
    EXPECT_TRUE(main->Enabled());
}

TEST_F(LocationScreenTest, AQuestDecorChoiceNeedsADecorThatTheSceneHolds) {
    Enter(Visit(1));
    auto none = Core::Callback<void(std::string)>::Unowned([](const std::string&) {});
    try {
        // A null decor is a wrong argument and a decor without an object in the scene is a runtime
        // failure, so a caller can tell the two by exception type.
        screen->SetupQuestDecor(nullptr, none, Done());
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "LocationScreen -> SetupQuestDecor: decor must be not null!");
    }
    auto decor = Core::MakeShared<DecorLibItem>();
    decor->id = 44;
    try {
        screen->SetupQuestDecor(decor, none, Done());
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "LocationScreen -> SetupQuestDecor: Decor id: 44 not found in scene!");
    }
    // A decor of another room of the library is not in this scene either.
    EXPECT_THROW(screen->SetupQuestDecor(DecorLibrary::Instance()->GetItem(3), none, Done()), std::runtime_error);
}

TEST_F(LocationScreenTest, AQuestDecorInTheSceneDrawsTheCameraToIt) {
    Enter(Visit(1));
    auto none = Core::Callback<void(std::string)>::Unowned([](const std::string&) {});
    screen->SetupQuestDecor(DecorLibrary::Instance()->GetItem(1), none, Done());
    // No frame has passed yet: the cutscene camera is framed within the call, while the main
    // camera only starts its glide.
    EXPECT_EQ(screen->CurrentCutsceneCamera()->GetNode().Position(), glm::vec3(-6.0f, -2.0f, 0.0f));
    EXPECT_FLOAT_EQ(screen->CurrentCutsceneCamera()->OrthographicSize(), 4.5f);
    // Distance about 6.3 at speed 40: the half-second glide at least.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_GT(CameraAt().x, -6.0f + 0.1f) << "still on its way";
    // The first 20 frames are 0.33 seconds, short of the half second; all 40 are 0.67 seconds,
    // past it.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(CameraAt().x, -6.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -2.0f, 1e-3f);
    EXPECT_NEAR(main->OrthographicSize(), 4.5f, 1e-3f);
}

TEST_F(LocationScreenTest, ASetupTakenUpAgainJumpsBothCamerasToItsDecor) {
    // After a restart the camera is where the screen left it, far from the decor being set up.
    Enter(Visit(1, true));
    // The record is the library's own shared item, so the zoom written in the loop is what the
    // screen reads for this decor.
    auto record = DecorLibrary::Instance()->GetItem(1);
    auto decor = decors->FindDecor(record.Get());
    struct Case {
        float zoom, expected;
    };
    // A decor's zoom closer than the camera allows is framed as the choice would frame it.
    for (auto [zoom, expected] : {Case{4.5f, 4.5f}, Case{0.5f, controller->MinZoom()}}) {
        SCOPED_TRACE(zoom);
        record->zoom = zoom;
        main->GetNode().SetPosition({18.0f, 23.0f, 0.0f});
        main->SetOrthographicSize(5.0f);
        screen->JumpToQuestDecor(decor);
        EXPECT_EQ(screen->CurrentCutsceneCamera()->GetNode().Position(), glm::vec3(-6.0f, -2.0f, 0.0f));
        // No frame is stepped after the jump, so a glide would still be near x = 18 here.
        EXPECT_NEAR(CameraAt().x, -6.0f, 0.5f) << "at once, without a glide";
        EXPECT_NEAR(CameraAt().y, -2.0f, 0.5f);
        EXPECT_FLOAT_EQ(main->OrthographicSize(), expected);
    }
    // No decor: the camera stays.
    const glm::vec3 before = CameraAt();
    screen->JumpToQuestDecor({});
    EXPECT_EQ(CameraAt(), before);
}

TEST_F(LocationScreenTest, APreviewJumpsToItsOneDecorOrToTheCentreDecorOfSeveral) {
    struct Case {
        std::vector<int> skins;
        int centre;
        bool moves;
        glm::vec2 at;  // where the decor stands
        float size;    // the cutscene camera's: the decor's zoom or the default
    };
    // A lone skin needs no centre. With two, centre 0 means none was chosen and the camera stays;
    // centre 2 is decor 2, the Lamp, whose record has no zoom and so gets 1.5. Skin 1003 belongs
    // to decor 3, which has no object in the scene.
    const Case cases[] = {
        {{1001}, 0, true, {-6.0f, -2.0f}, 4.5f},
        {{1001, 1002}, 0, false, {}, 0.0f},
        {{1001, 1002}, 2, true, {8.0f, 1.0f}, 1.5f},
        {{1003}, 0, false, {}, 0.0f},  // not in this scene
    };
    for (const auto& c : cases) {
        // A camera that "stays" is expected at the origin, where the visit returns it, not at this
        // starting place.
        main->GetNode().SetPosition({1.0f, 1.0f, 0.0f});
        auto preview = Visit(2);
        std::vector<Core::Shared<DecorSkinLibItem>> skins;
        for (int id : c.skins) skins.push_back(DecorSkinLibrary::Instance()->GetItem(id));
        preview->decors = PreviewDecors{skins, c.centre};
        Enter(preview);
        // The whole room's height is in view at zoomMax, so only the horizontal place tells.
        for (int i = 0; i < 30; ++i) Frame();
        const auto* label = c.moves ? "moves" : "stays";
        // At size 7 the view reaches 7 * 1080 / 1920 = 3.94 units to each side, so around x = 8 it
        // ends at 11.94, inside the edge at 13, and the bounds do not shift it.
        EXPECT_NEAR(CameraAt().x, c.moves ? c.at.x : 0.0f, 1e-3f) << c.skins.size() << " skins " << label;
        if (c.moves) {
            EXPECT_FLOAT_EQ(screen->CurrentCutsceneCamera()->OrthographicSize(), c.size);
        }
        EXPECT_NEAR(main->OrthographicSize(), kZoomMax, 0.011f);
        Leave();
    }
}

TEST_F(LocationScreenTest, PlacingARewardDecorGlidesToItWhenTheRoomHoldsIt) {
    // Skin 1001 leads to the Sofa at x = -6; the decor of skin 1003 has no object here, so the
    // camera rests at the origin.
    for (auto [skin, x] : {std::pair{1001, -6.0f}, std::pair{1003, 0.0f}}) {
        auto placing = Visit(1);
        placing->gettedDecor = DecorSkinLibrary::Instance()->GetItem(skin);
        Enter(placing);
        EXPECT_EQ(LocationScreen::LastNpcIdInPreview, 0) << "a placing is no ordinary visit";
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_NEAR(CameraAt().x, x, 1e-3f) << "skin " << skin;
        Leave();
    }
}

TEST_F(LocationScreenTest, TheLoadWaitsForTheCharactersAndHandsPreviewSkinsToTheSceneDecor) {
    std::vector<std::string> calls;
    Core::Callback<void()> charactersLoaded;
    bool holdCharacters = true;
    LocationPorts::InitLocation = Core::Callback<void(Core::Ref<Stage::Node>, int, Core::Callback<void()>)>::Unowned(
        [&](Core::Ref<Stage::Node> rooms, int locationId, Core::Callback<void()> onDone) {
            calls.push_back("init " + rooms->Name() + " " + std::to_string(locationId));
            onDone();
        });
    LocationPorts::LoadLocation = Core::Callback<void(Core::Ref<Stage::Node>, int)>::Unowned(
        [&](Core::Ref<Stage::Node>, int locationId) { calls.push_back("load " + std::to_string(locationId)); });
    LocationPorts::SetSceneDecors = Core::Callback<void(const LocationPorts::Skins&)>::Unowned(
        [&](const LocationPorts::Skins& skins) { calls.push_back("skins " + std::to_string(skins.size())); });
    // Keeping onDone back lets the test hold the load open at this step.
    LocationPorts::LoadCurrentCharacters =
        Core::Callback<void(int, Core::Callback<void()>)>::Unowned([&](int npcId, Core::Callback<void()> onDone) {
            calls.push_back("npcs " + std::to_string(npcId));
            if (holdCharacters)
                charactersLoaded = std::move(onDone);
            else
                onDone();
        });

    auto preview = Visit(2);
    preview->decors = PreviewDecors{{DecorSkinLibrary::Instance()->GetItem(1001)}, 0};
    bool loaded = false;
    screen->Load(preview, Core::Callback<void()>::Unowned([&loaded] { loaded = true; }));
    Frame();
    EXPECT_FALSE(loaded) << "the characters are still loading";
    EXPECT_FALSE(artScene->RoomsRoot()->ActiveSelf());
    ASSERT_TRUE(charactersLoaded);
    charactersLoaded();
    Frame();
    EXPECT_TRUE(loaded);
    // The whole order is checked, not just the set of calls: the rooms are set up before the
    // characters are asked for, and the skins come after the location.
    const std::vector<std::string> expected = {"init " + artScene->RoomsRoot()->Name() + " 1", "npcs 2", "load 1",
                                               "skins 1"};
    EXPECT_EQ(calls, expected);
    screen->BeginDisplaying();
    screen->BeginWork();
    Frame();
    Leave();

    calls.clear();
    holdCharacters = false;
    Enter(Visit(1));
    // There is no init either: the art scene is kept from the first visit, and only the characters
    // and the location are loaded again.
    EXPECT_EQ(calls, (std::vector<std::string>{"npcs 1", "load 1"})) << "no skins outside a preview";
}

TEST_F(LocationScreenTest, TheQuestPopupReturnsToTheIdleStateWhenItCloses) {
    auto factory = LocationSceneStatesFactory::Create();
    auto machine = LocationSceneStateMachine::Create(factory);
    // The screen is handed no machine, yet it drives the one created above, and it need not be
    // loaded for that.
    screen->ShowQuestPopupPanel(7);
    EXPECT_EQ(screen->GetCurrentState(), "QuestPopup");
    auto popup = Core::SharedCast<QuestPopupState>(machine->CurrentState());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->QuestId, 7);
    popup->OnQuestCancelled.Raise();
    EXPECT_EQ(screen->GetCurrentState(), "Idle");
    machine->Dispose();
    factory->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
