/*
 * Checks how a location's art scene is found, set up, reused, refused and unloaded, on scenes
 * built by hand in the stage world. A counting storage answers the bundle step itself but runs the
 * real scene step, so its counters tell a first visit from one served by a kept scene. The tests
 * build a scene before asking for it, because it is looked up by name. Broken scenes are set up or
 * searched directly, which lets the exception reach the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/process/Process.h"
#include "location/LocationFixture.h"
#include "location/screen/LocationArtScene.h"
#include "location/screen/LocationArtSceneStorage.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {
namespace {

/// A storage whose bundle step only counts, and whose scene step counts and then loads.
class CountingStorage : public LocationArtSceneStorage {
public:
    int preloads = 0;
    int loads = 0;
    // Answers within the call, so no bundle has to exist and a test can check the result right
    // after Provide.
    void PreloadArtSceneAssets(int, Done onDone) override {
        ++preloads;
        onDone();
    }
    void LoadArtScene(int locationId, Done onDone) override {
        ++loads;
        LocationArtSceneStorage::LoadArtScene(locationId, std::move(onDone));
    }
};

class LocationArtSceneTest : public LocationTest {
protected:
    Core::Shared<CountingStorage> storage = Core::MakeShared<CountingStorage>();
    int provided = 0;
    void Provide(int locationId) {
        storage->ProvideArtScene(locationId, Core::Callback<void()>::Unowned([this] { ++provided; }));
    }
    static Core::Ref<Stage::Scene> SceneNamed(const std::string& name) {
        return LocationArtScene::FindLoadedScene(name);
    }
};

TEST_F(LocationArtSceneTest, ALoadedSceneIsTakenAsItIsAndASecondVisitCostsNothing) {
    // The first root, "Lights", has no art scene component, so the search has to go on to the
    // second root.
    auto built = BuildArtScene(3, {.firstRootWithout = true});
    Provide(3);
    EXPECT_EQ(provided, 1);
    EXPECT_EQ(storage->preloads, 1);
    EXPECT_EQ(storage->loads, 1);
    auto artScene = storage->GetArtScene(3);
    ASSERT_TRUE(artScene);
    EXPECT_EQ(artScene.Get(), built.Get());  // the second root carries it
    EXPECT_EQ(artScene->LocationId(), 3);
    EXPECT_EQ(artScene->SceneName(), "location_3");
    EXPECT_EQ(Stage::World::Instance().Scenes().size(), 2u);  // no second copy of the scene

    // The callback must still run on a repeated visit, while both counters stay at one.
    Provide(3);
    EXPECT_EQ(provided, 2);
    EXPECT_EQ(storage->preloads, 1);
    EXPECT_EQ(storage->loads, 1);
}

TEST_F(LocationArtSceneTest, SettingUpTakesTheCameraAndBoundsAndLeavesEveryRootInactive) {
    auto built = BuildArtScene(3);
    Provide(3);
    auto artScene = storage->GetArtScene(3);
    ASSERT_TRUE(artScene->CutsceneCamera());
    EXPECT_TRUE(artScene->GetCameraBounds());
    // BuildArtScene gives the camera bit 8 alone; the set-up has to add the decor layer and keep
    // that bit.
    EXPECT_EQ(artScene->CutsceneCamera()->CullingMask(), (1u << 8) | (1u << LocationArtScene::SCENE_DECOR_LAYER));
    for (const auto& root : SceneNamed("location_3")->Roots()) EXPECT_FALSE(root->ActiveSelf()) << root->Name();

    artScene->ActivateMainRoots();
    EXPECT_TRUE(artScene->RoomsRoot()->ActiveSelf());
    EXPECT_TRUE(artScene->CharsRoot()->ActiveSelf());
    EXPECT_FALSE(artScene->CutsceneCameraObject()->ActiveSelf());
}

TEST_F(LocationArtSceneTest, AnArtSceneWithAMissingPartStopsTheLoadNamingIt) {
    struct Case {
        Parts parts;
        std::string message;
    };
    // The first four cases leave a reference unset although the object stands in the scene; the
    // last two set the reference but leave the component off the object.
    const Case cases[] = {
        {{.cutsceneCamera = false}, "'cutsceneCameraGameObject' field is not assigned in art scene 'location_4'"},
        {{.rooms = false}, "'roomsRootGameObject' field is not assigned in art scene 'location_4'"},
        {{.characters = false}, "'charsRootGameObject' field is not assigned in art scene 'location_4'"},
        {{.bounds = false}, "'cameraBoundsGameObject' field is not assigned in art scene 'location_4'"},
        {{.cameraComponent = false}, "Camera component not found in cutsceneCameraGameObject of scene 'location_4'"},
        {{.boundsComponent = false},
         "CameraBounds component not found in cameraBoundsGameObject of scene 'location_4'"},
    };
    for (const auto& [parts, message] : cases) {
        SCOPED_TRACE(message);
        auto artScene = BuildArtScene(4, parts);
        artScene->SetLocationId(4);
        try {
            artScene->CreateInitProcess()->Execute();
            ADD_FAILURE() << "no throw";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
        // Each case builds location_4 again, so the last one is unloaded and a frame stepped
        // before the next is made.
        Stage::World::Instance().UnloadScene(SceneNamed("location_4"));
        World().Step(kFrame);
    }
}

TEST_F(LocationArtSceneTest, ASceneWithoutTheComponentIsRefusedByName) {
    auto scene = Stage::World::Instance().AddScene("location_5");
    Stage::Node::Create("Rooms", *scene);
    try {
        storage->FindArtSceneInstanceAfterLoad(5);
        FAIL() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "LocationArtScene component not found in loaded scene: location_5");
    }
}

TEST_F(LocationArtSceneTest, DisposingUnloadsEveryArtSceneAndForgetsThem) {
    BuildArtScene(3);
    BuildArtScene(6);
    Provide(3);
    Provide(6);
    storage->Dispose();
    World().Step(kFrame);
    EXPECT_FALSE(SceneNamed("location_3"));
    EXPECT_FALSE(SceneNamed("location_6"));
    EXPECT_FALSE(storage->GetArtScene(3));
    BuildArtScene(3);
    Provide(3);  // a later visit loads again
    // Two loads before the disposal, for locations 3 and 6, and one after it make three; a kept
    // entry for 3 would leave both counts at two.
    EXPECT_EQ(storage->preloads, 3);
    EXPECT_EQ(storage->loads, 3);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
