/*
 * Gives the location tests a hand-built world: an art scene put together node by node and a
 * fixture with cameras, bounds, a small library and a camera controller. The numbers are shared
 * with the tests: the places of the two decor objects, the zooms in the records and the zoom range
 * reappear in expected values. BuildArtScene and LoadControl must agree on the scene paths, since
 * these tie a decor record to its object. A test either calls Start to run the controller by
 * itself or lets a screen load it, and then advances time with Frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <tuple>

#include "framework/HubFixture.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "location/decor/SceneDecor.h"
#include "location/screen/CameraBounds.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationArtScene.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/TouchGestures.h"
#include "stage/canvas/EventSystem.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

/// A started frame hub, the control record's camera block, a portrait screen, a main and a
/// cutscene camera and the bounds of a 24 x 14 room around the origin.
/// Which parts a hand-made art scene leaves out.
struct Parts {
    // The first four switches only keep a reference from being assigned; the object itself is
    // still made.
    bool cutsceneCamera = true;
    bool rooms = true;
    bool characters = true;
    bool bounds = true;
    // These two leave the component off the object while the reference to it can stay assigned.
    bool cameraComponent = true;
    bool boundsComponent = true;
    bool firstRootWithout = false;  // a root without the component comes first
};

/// Builds the scene "location_{id}" as the bundle's template would.
inline Core::Ref<LocationArtScene> BuildArtScene(int locationId, Parts parts = {}) {
    auto scene = Stage::World::Instance().AddScene(LocationArtScene::GetSceneName(locationId));
    if (parts.firstRootWithout) Stage::Node::Create("Lights", *scene);
    auto root = Stage::Node::Create("location", *scene);
    auto artScene = root->AddComponent<LocationArtScene>();
    auto rooms = Stage::Node::Create("Rooms", *scene);
    // Two decor objects of the living room, at the scene paths of decor records 1 and 2, each placed
    // by its set-up helper.
    auto livingRoom = Stage::Node::Create("LivingRoom_1", rooms);
    // Sofa at (-6, -2) and Lamp at (8, 1) are places the cameras are expected to reach; there is
    // no Hall/Table here, so decor record 3 stays out of the scene.
    for (auto [name, x, y] : {std::tuple{"Sofa", -6.0f, -2.0f}, std::tuple{"Lamp", 8.0f, 1.0f}}) {
        auto node = Stage::Node::Create(name, livingRoom);
        node->SetPosition({x, y, 0.0f});
        Stage::Node::Create("Setup_helper", node);
        auto decor = node->AddComponent<SceneDecor>();
        decor->ScenePath = std::string("Rooms/LivingRoom_1/") + name;
        decor->AssetPath = "Assets/Artdes/" + decor->ScenePath;
    }
    auto characters = Stage::Node::Create("Characters", *scene);
    auto camera = Stage::Node::Create("CutsceneCamera", *scene);
    if (parts.cameraComponent) camera->AddComponent<Stage::Camera>()->SetCullingMask(1u << 8);
    auto bounds = Stage::Node::Create("CameraBounds", *scene);
    // The edges at 13 and 7 enclose 26 by 14, two units wider than the fixture's own bounds.
    for (auto [name, x, y] : {std::tuple{"Left", -13.0f, 0.0f}, std::tuple{"Right", 13.0f, 0.0f},
                              std::tuple{"Top", 0.0f, 7.0f}, std::tuple{"Bottom", 0.0f, -7.0f}})
        Stage::Node::Create(name, bounds)->SetLocalPosition({x, y, 0.0f});
    if (parts.boundsComponent) bounds->AddComponent<CameraBounds>();
    if (parts.rooms) artScene->roomsRootGameObject = rooms;
    if (parts.characters) artScene->charsRootGameObject = characters;
    if (parts.cutsceneCamera) artScene->cutsceneCameraGameObject = camera;
    if (parts.bounds) artScene->cameraBoundsGameObject = bounds;
    return artScene;
}

// Input, gestures and ports are static state, so they are reset on both sides of a test to keep
// one test's fingers or handlers from reaching the next.
class LocationTest : public Core::Testing::HubTest {
protected:
    // At this step 30 frames make half a second, which is how the tests count out a glide or a
    // zoom.
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr glm::ivec2 kScreen{1080, 1920};
    static constexpr float kZoomMin = 3.0f;
    // Half the 14 units between Top and Bottom, so at this size the view is exactly as high as the
    // room.
    static constexpr float kZoomMax = 7.0f;

    void SetUp() override {
        HubTest::SetUp();
        Stage::Input::Reset();
        Stage::EventSystem::Instance().Reset();
        TouchGestures::Reset();
        LocationPorts::Reset();
        // Cameras and input get the same size; at orthographic size 5 a world unit is 1920 / 10 =
        // 192 pixels.
        Stage::Camera::SetScreenSize(kScreen);
        Stage::Input::SetWindowSize(kScreen);
        LoadControl(kZoomMin, kZoomMax);
        main = MakeCamera("MainCamera", 5.0f);
        cutscene = MakeCamera("CutsceneCamera", 5.0f);
        auto boundsNode = Stage::Node::Create("Bounds");
        for (auto [name, x, y] : {std::tuple{"Left", -12.0f, 0.0f}, std::tuple{"Right", 12.0f, 0.0f},
                                  std::tuple{"Top", 0.0f, 7.0f}, std::tuple{"Bottom", 0.0f, -7.0f}}) {
            auto marker = Stage::Node::Create(name, boundsNode);
            marker->SetLocalPosition({x, y, 0.0f});
        }
        bounds = boundsNode->AddComponent<CameraBounds>();
        controller = CameraController::Create();
    }
    void TearDown() override {
        if (CameraController::Instance()) CameraController::Instance()->Dispose();
        controller = {};
        LocationPorts::Reset();
        TouchGestures::Reset();
        Stage::Input::Reset();
        LibraryList::Instance().ClearData();
        HubTest::TearDown();
    }

    /// The control record's camera block, and characters 1 and 2 living in location 1.
    static void LoadControl(float zoomMin, float zoomMax) {
        std::string error;
        // Doubled braces are literal for fmt; only the two zooms are filled in. Decor 1 has a zoom
        // of its own, decor 2 has none and falls back to defaultDecorZoom, and decor 3 has a path
        // that BuildArtScene never creates.
        auto data = LibrariesData::FromJson(
            fmt::format(R"({{"locale":{{}},"control":{{"client":{{"camera":{{"zoomMin":{},"zoomMax":{}}},
                "defaultDecorZoom":1.5}}}},"npc":[{{"id":1,"location":1}},{{"id":2,"location":1}}],
                "decor":[{{"id":1,"scenePath":"Rooms/LivingRoom_1/Sofa","zoom":4.5}},
                         {{"id":2,"scenePath":"Rooms/LivingRoom_1/Lamp"}},{{"id":3,"scenePath":"Rooms/Hall/Table"}}],
                "decorSkins":[{{"id":1001,"decorId":1,"systemId":"Var_1"}},{{"id":1002,"decorId":2,"systemId":"Var_1"}},
                              {{"id":1003,"decorId":3,"systemId":"Var_1"}}]}})",
                        zoomMin, zoomMax),
            &error);
        ASSERT_TRUE(data) << error;
        LibraryList::Instance().LoadData(*data);
    }
    static Core::Ref<Stage::Camera> MakeCamera(const char* name, float size) {
        auto node = Stage::Node::Create(name);
        auto camera = node->AddComponent<Stage::Camera>();
        camera->SetOrthographicSize(size);
        // The camera and the room both lie at z 0, so the near plane is set behind the camera to
        // keep the room in view.
        camera->SetNearPlane(-100.0f);
        return camera;
    }

    /// Loads the controller, puts the main camera at `at` and activates it.
    void Start(glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
        controller->Load(main, cutscene, bounds);
        // Placed after Load and before Activate, so control begins from this position.
        main->GetNode().SetPosition(at);
        controller->Activate();
    }
    /// One frame; `input` feeds the fingers after the frame's input has begun.
    void Frame(const std::function<void()>& input = {}) {
        Stage::Input::BeginFrame(Stage::Time::RealNow());
        if (input) input();
        World().Step(kFrame);
    }
    static Stage::World& World() { return Stage::World::Instance(); }
    glm::vec3 CameraAt() const { return main->GetNode().Position(); }

    Core::Ref<Stage::Camera> main;
    Core::Ref<Stage::Camera> cutscene;
    Core::Ref<CameraBounds> bounds;
    Core::Shared<CameraController> controller;
};

}  // namespace Quorlin::Game::Testing
