/*
 * Checks how a scene is frozen into a picture while windows are open, and how renderer colours are
 * set in bulk. The first window-opening event points the camera at a texture; after the frames
 * have run, the image shows in place of the camera, and the all-closed event swaps them back. The
 * window events are raised by hand and frames are stepped explicitly, so the state between two
 * events can be checked.
 */
#include <gtest/gtest.h>

#include "framework/HubFixture.h"
#include "framework/render/MaterialsManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"
#include "ui/snapshot/GameSnapshotController.h"
#include "ui/snapshot/RtSnapshot.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

/// The window manager's two events, raised by hand.
class EventsOnlyWindowManager : public WindowManager {
public:
    EventsOnlyWindowManager() : WindowManager({}, {}) {}
};

class SnapshotTest : public Core::Testing::HubTest {
protected:
    Core::Ref<Stage::RawImage> Image(glm::vec2 size) {
        auto node = Stage::Node::Create("frozen");
        auto rect = node->AddComponent<Stage::RectTransform>();
        rect->SetSizeDelta(size);
        return node->AddComponent<Stage::RawImage>();
    }
    Core::Ref<Stage::Camera> SceneCamera() { return Stage::Node::Create("scene")->AddComponent<Stage::Camera>(); }
};

TEST_F(SnapshotTest, TheTextureIsTheImageTimesTheScaleInWholePixels) {
    struct Case {
        float scale;
        int width, height;
    };
    // At 0.3 the texture is 1080 x 0.3 = 324 by 1920 x 0.3 = 576. Each case builds its own camera
    // and image, so the image starts out untouched by the snapshot before it.
    for (auto [scale, width, height] : {Case{1, 1080, 1920}, Case{0.5f, 540, 960}, Case{0.3f, 324, 576}}) {
        auto image = Image({1080, 1920});
        auto snapshot = Core::MakeShared<RtSnapshot>(SceneCamera(), image, scale);
        ASSERT_TRUE(snapshot->Texture());
        EXPECT_EQ(snapshot->Texture()->Width(), width) << scale;
        EXPECT_EQ(snapshot->Texture()->Height(), height) << scale;
        EXPECT_FALSE(image->Enabled()) << "hidden until a frame is captured";
        snapshot->Dispose();
    }
}

TEST_F(SnapshotTest, TheFirstWindowFreezesTheSceneUntilTheLastCloses) {
    auto windows = Core::MakeShared<EventsOnlyWindowManager>();
    auto camera = SceneCamera();
    auto image = Image({100, 200});
    auto controller = Core::MakeShared<GameSnapshotController>(camera, image);
    controller->Attach();
    windows->OnWindowOpeningEvent.Raise({});
    EXPECT_TRUE(controller->IsFrameCaptured());
    EXPECT_TRUE(camera->TargetTexture()) << "the camera draws into the texture for a frame";
    windows->OnWindowOpeningEvent.Raise({});  // a second window captures nothing more
    // The capture does not finish inside the raising call: only after these frames has the camera
    // let go of the texture and gone off, with the image on.
    Frames(2);
    EXPECT_FALSE(camera->TargetTexture());
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(camera->Enabled());
    windows->OnAllWindowsClosedEvent.Raise();
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(controller->IsFrameCaptured());
    controller->Dispose();
    // The flag was cleared by the closing event above, so a listener left behind by Dispose would
    // set it again here.
    windows->OnWindowOpeningEvent.Raise({});
    EXPECT_FALSE(controller->IsFrameCaptured()) << "disposed: no longer listening";
    windows->Dispose();
}

TEST_F(SnapshotTest, TintsKeepEachRenderersAlphaAndSkipWhatIsGone) {
    auto a = Stage::Node::Create("a")->AddComponent<Stage::SpriteRenderer>();
    auto b = Stage::Node::Create("b")->AddComponent<Stage::SpriteRenderer>();
    a->SetColor({1, 1, 1, 0.5f});
    b->SetColor({0.2f, 0.2f, 0.2f, 1});
    auto gone = Stage::Node::Create("gone")->AddComponent<Stage::SpriteRenderer>();
    gone->GetNode().Destroy();
    // The empty entry and the destroyed renderer stand between a and b, so b is tinted only if the
    // loop carries on past both. The tint's alpha of 0 is ignored: a keeps 0.5 and b keeps 1.
    Core::MaterialsManager::SetColors({a, {}, gone, b}, {0.3f, 0.4f, 0.5f, 0});
    EXPECT_EQ(a->Color(), glm::vec4(0.3f, 0.4f, 0.5f, 0.5f));
    EXPECT_EQ(b->Color(), glm::vec4(0.3f, 0.4f, 0.5f, 1));
    EXPECT_EQ(Core::MaterialsManager::GetColor(gone), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(Core::MaterialsManager::GetColor(Core::MaterialsManager::Renderer{}), glm::vec4(1, 1, 1, 1));
    Core::MaterialsManager::SetAlpha(a, 0.25f);
    EXPECT_EQ(a->Color(), glm::vec4(0.3f, 0.4f, 0.5f, 0.25f));
    Core::MaterialsManager::SetFloat(a, Core::MaterialsManager::GreyAmountProperty, 0.7f);
    EXPECT_FLOAT_EQ(a->GreyAmount(), 0.7f);
    // An unknown property name must leave the grey amount at the 0.7 set just before.
    Core::MaterialsManager::SetFloat(a, "_Unknown", 0.1f);
    EXPECT_FLOAT_EQ(a->GreyAmount(), 0.7f);
    // Three renderers were made and one was destroyed, which leaves two.
    EXPECT_EQ(Core::MaterialsManager::CollectSceneData().size(), 2u);
}

}  // namespace
}  // namespace Quorlin::Game
