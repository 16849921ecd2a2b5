#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "canvas_Fixture.h"
#include "stage/physics/BoxCollider.h"
#include "stage/physics/Physics.h"
#include "stage/physics/PhysicsRaycaster.h"
#include "stage/render/Camera.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Remembers the presses and releases that reach its node.
class Pressable : public Component, public PointerDownHandler, public PointerUpHandler {
    STAGE_COMPONENT(Pressable)
public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    int downs = 0, ups = 0;
};

Ref<BoxCollider> Collider(const char* name, glm::vec3 at, glm::vec3 size = {2, 2, 2}, Ref<Node> parent = {}) {
    auto node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    auto box = node->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const auto& hit : hits) names.push_back(hit.collider->Name());
    return names;
}

/// The canvas fixture's 1080 x 1920 screen, with a scene camera at z -50 that sees 10 units
/// of height, and a physics raycaster on it.
class Raycasts : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Camera::SetScreenSize({1080, 1920});
        auto node = Node::Create("scene camera");
        node->SetLocalPosition({0, 0, -50});
        camera = node->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetCullingMask(1u << 8);
        camera->SetNearPlane(-100);
        raycaster = node->AddComponent<PhysicsRaycaster>();
    }
    Ref<Camera> camera;
    Ref<PhysicsRaycaster> raycaster;
};

}  // namespace

TEST_F(Raycasts, HitsComeNearestFirstWithinDistanceAndLayers) {
    Collider("far", {0, 0, 10});
    Collider("near", {0, 0, -10});
    Collider("middle", {0, 0, 0});
    Collider("beside", {5, 0, 0});
    const Ray ray{{0, 0, -20}, {0, 0, 1}};
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_FLOAT_EQ(Physics::Raycast(ray)->distance, 9.0f);  // it enters the near box's face
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 20.0f)), (std::vector<std::string>{"near", "middle"}));

    RaycastHit buffer[2];
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, buffer), 2);  // a small buffer keeps the nearest
    EXPECT_EQ(buffer[1].collider->Name(), "middle");

    auto middle = Physics::RaycastAll(ray)[1].collider;
    middle->GetNode().SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"near", "far"}));
    EXPECT_EQ(Physics::RaycastAll(ray, Physics::Infinity, 1u << Physics::IgnoreRaycastLayer).size(), 1u);
    Physics::RaycastAll(ray)[0].collider->GetNode().SetActive(false);  // inactive: not there
    Physics::RaycastAll(ray)[0].collider->SetEnabled(false);           // disabled: neither
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());
}

TEST_F(Raycasts, BoxesTurnAndScaleWithTheirNodes) {
    auto box = Collider("turned", {0, 0, 0}, {2, 2, 2});
    box->SetCenter({0, 3, 0});
    box->GetNode().SetLocalScale({1, 1, 2});
    const Ray below{{0, 0, -20}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(below));  // the centre lifts the box off the ray
    const Ray through{{0, 3, -20}, {0, 0, 1}};
    EXPECT_FLOAT_EQ(Physics::Raycast(through)->distance, 18.0f);  // depth 4 after scaling
    box->GetNode().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const Ray turned{{-3, 0, -20}, {0, 0, 1}};  // the centre turned onto the left
    auto hit = Physics::Raycast(turned);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    const Bounds bounds = box->WorldBounds();
    EXPECT_NEAR(bounds.center.x, -3.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 2.0f, 1e-5f);
}

TEST_F(Raycasts, SceneTapsGoThroughTheCameraUnlessTheInterfaceOrTheLockTakesThem) {
    auto target = Collider("sofa", {2, 1, 0});
    target->GetNode().SetLayer(8);
    auto sofa = target->GetNode().AddComponent<Pressable>();
    // 2 units right and 1 up of the centre: 192 pixels a unit on a 1920-pixel-high screen.
    const glm::vec2 onSofa{540 + 2 * 192, 960 - 1 * 192};
    const glm::vec2 canvasPoint{onSofa.x - 540, 960 - onSofa.y};
    auto tap = [&] {
        EventSystem::Instance().PointerDown(0, onSofa);
        EventSystem::Instance().Process();
        const bool overUI = EventSystem::Instance().IsPointerOverUI(0);
        EventSystem::Instance().PointerUp(0, onSofa);
        EventSystem::Instance().Process();
        return overUI;
    };

    EXPECT_FALSE(tap());
    EXPECT_EQ(sofa->downs, 1);
    EXPECT_EQ(sofa->ups, 1);

    raycaster->SetEnabled(false);  // the lock: the scene takes no taps
    tap();
    EXPECT_EQ(sofa->downs, 1);
    raycaster->SetEnabled(true);

    camera->SetCullingMask(1u << 9);  // a layer the camera does not see takes no taps
    tap();
    EXPECT_EQ(sofa->downs, 1);
    camera->SetCullingMask(1u << 8);

    auto panel = Target("panel", {300, 300}, canvasPoint);  // the interface over the sofa
    EXPECT_TRUE(tap());
    EXPECT_EQ(sofa->downs, 1);
    panel->SetRaycastTarget(false);
    EXPECT_FALSE(tap());
    EXPECT_EQ(sofa->downs, 2);
}

// Whichever way a box goes (its node destroyed, the box alone, while hidden, the whole world),
// the ray casts of that frame and after no longer see it, and a camera that goes stops taking taps.
TEST_F(Raycasts, GoneBoxesAndCamerasTakeNoPartFromTheFrameTheyGo) {
    const Ray ray{{0, 0, -20}, {0, 0, 1}};
    auto node = Collider("node", {0, 0, 0}, {2, 2, 2});
    auto alone = Collider("alone", {0, 0, 4});
    auto hidden = Collider("hidden", {0, 0, 8});
    hidden->GetNode().SetActive(false);
    ASSERT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"node", "alone"}));

    node->GetNode().Destroy();
    alone->Destroy();
    hidden->GetNode().Destroy();
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());
    EXPECT_TRUE(Physics::Colliders().empty());
    World::Instance().EndFrame();
    EXPECT_TRUE(Physics::Colliders().empty());

    Collider("next", {0, 0, 0})->GetNode().SetLayer(8);
    EXPECT_TRUE(PhysicsRaycaster::RaycastScene({540, 960}));
    raycaster->GetNode().Destroy();
    EXPECT_FALSE(PhysicsRaycaster::RaycastScene({540, 960}));
    World::Instance().Reset();
    EXPECT_TRUE(Physics::Colliders().empty());
    EXPECT_FALSE(PhysicsRaycaster::RaycastScene({540, 960}));
}

// exit() from inside a frame (the display library's way out when the window is gone under it) comes
// with the scenes whole: the canvas, the camera, its raycaster and the boxes are still in them, and
// the lists they leave as they go are gone by then. The process ends with the code it was given.
TEST_F(Raycasts, ExitWithBoxesStillInTheSceneEndsCleanly) {
    for (int i = 0; i < 8; ++i) Collider("box", {0, 0, 2.0f * static_cast<float>(i)});
    ASSERT_EQ(Physics::Colliders().size(), 8u);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}
