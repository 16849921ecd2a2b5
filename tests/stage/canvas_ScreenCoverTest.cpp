/*
 * Checks that a cover filling the screen with opaque pixels lets the renderer skip drawing the
 * cameras before its own, and that anything less does not. SetUp stacks three cameras by depth:
 * the world, the canvas with the cover, and a mark on top. Frame draws the scene, after which the
 * tests read LastStats for the number of hidden cameras and sample pixels counted from the centre,
 * -32 to 31 on each axis. The last test calls RenderFrame directly, because it depends on which
 * frame first reads a texture page.
 */
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "render_Support.h"
#include "stage/assets_PngMaker.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenCover.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/SpriteRegistry.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// The world has a layer of its own so that the culling masks can give it to the first camera
// alone.
constexpr int kWorldLayer = 8;

const std::uint32_t WorldGreen = Stage::Testing::Rgba(0, 255, 0), CoverRed = Stage::Testing::Rgba(255, 0, 0),
                    MarkBlue = Stage::Testing::Rgba(0, 0, 255);

/// The 64 x 64 test camera shows a world of green (layer 8); a UI camera after it shows a
/// 64 x 64 canvas holding a red cover image, and a last camera a blue square in the middle.
class ScreenCovers : public Stage::Testing::RenderTest {
public:
    void SetUp() override {
        RenderTest::SetUp();
        ScreenMetrics::SetSize({64, 64});
        // The base camera draws only the world, so a hidden count of 1 stands for exactly this
        // camera.
        camera->SetCullingMask(1u << kWorldLayer);
        auto ground = Node::Create("ground");
        ground->SetLayer(kWorldLayer);
        ground->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(WorldGreen, 64, 64));

        auto eye = Node::Create("ui camera");
        eye->SetLocalPosition({0, 0, -10});
        ui = eye->AddComponent<Camera>();
        ui->SetDepth(10);
        // Clearing only depth keeps the world's colours wherever the canvas does not draw, which
        // is how the tests see gaps in the cover.
        ui->SetClearFlags(CameraClear::DepthOnly);
        ui->SetCullingMask(~(1u << kWorldLayer) & ~(1u << kTopLayer));
        root = Node::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>()->SetCamera(ui);
        auto node = Node::Create("cover", root);
        rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta({64, 64});
        image = node->AddComponent<Image>();
        image->SetColor({1, 0, 0, 1});
        cover = node->AddComponent<ScreenCover>();

        auto topEye = Node::Create("top camera");
        topEye->SetLocalPosition({0, 0, -10});
        auto top = topEye->AddComponent<Camera>();
        // Half the height is 32, so one unit is one pixel and the 8 x 8 mark covers pixels -4 to 3
        // about the centre.
        top->SetOrthographicSize(32);
        top->SetDepth(20);
        top->SetClearFlags(CameraClear::Nothing);
        top->SetCullingMask(1u << kTopLayer);
        auto mark = Node::Create("mark");
        mark->SetLayer(kTopLayer);
        mark->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(MarkBlue, 8, 8));
        Canvas::PrepareFrame();
    }

    /// Draws a frame after a frame of pure white, so that a pixel nothing drew this frame shows.
    Bitmap Frame() {
        // The white frame must draw everything, so the cover is off for it. It comes back on for
        // the second frame, and LastStats then describes that second frame.
        cover->SetEnabled(false);
        image->SetColor({1, 1, 1, 1});
        Render();
        // The tint comes from the colour field, so a test that wants another tint sets the field;
        // one set on the image would be overwritten here.
        image->SetColor(colour);
        cover->SetEnabled(true);
        Canvas::PrepareFrame();
        return Render();
    }

    static constexpr int kTopLayer = 9;
    Ref<Camera> ui;
    Ref<Node> root;
    Ref<RectTransform> rect;
    Ref<Image> image;
    Ref<ScreenCover> cover;
    // The tint Frame gives the image for the frame that is checked.
    Core::Color colour{1, 0, 0, 1};
};

TEST_F(ScreenCovers, AWholeOpaqueCoverKeepsTheCamerasBeforeItsOwnOutOfGl) {
    const Bitmap picture = Frame();
    const RenderStats stats = Renderer::Instance().LastStats();
    EXPECT_EQ(stats.hidden, 1) << "the world camera is walked, not drawn";
    EXPECT_EQ(stats.cameras, 2) << "the UI camera and the one after it still draw";
    // The four corners of the screen and a point just outside the blue mark, which ends at x 3.
    for (auto [x, y] : {std::pair{-32, -32}, std::pair{31, 31}, std::pair{-32, 31}, std::pair{31, -32}, {10, 0}})
        EXPECT_TRUE(Stage::Testing::Near(At(picture, x, y), CoverRed)) << x << "," << y;
    EXPECT_TRUE(Stage::Testing::Near(At(picture, 0, 0), MarkBlue)) << "a camera after the cover's draws over it";

    // Only the component goes off. The image still draws, so the picture must match while the
    // world is drawn beneath it.
    cover->SetEnabled(false);
    const Bitmap drawn = Render();
    EXPECT_EQ(Renderer::Instance().LastStats().hidden, 0);
    EXPECT_EQ(drawn.rgba, picture.rgba) << "the same picture, the world drawn under the cover";
}

TEST_F(ScreenCovers, AnythingLessThanAnOpaqueCoverOfTheWholeScreenDrawsEveryCamera) {
    struct Case {
        const char* name;
        std::function<void(ScreenCovers&)> change;
        // Empty where no pixel is sampled; such a case rests on the hidden count alone.
        std::optional<std::pair<int, int>> worldShows;  // a pixel where the world is seen
    };
    const std::pair<int, int> leftEdge{-32, 0}, rightEdge{31, 0}, corner{-32, -32};
    const Case cases[] = {
        {"a pixel short of the left edge",
         [](ScreenCovers& t) {
             // Moved by one, the 64-wide cover spans -31 to 33 and leaves pixel column -32 bare.
             t.rect->SetAnchoredPosition({1, 0});
         },
         leftEdge},
        {"narrower than the screen",
         [](ScreenCovers& t) {
             // Centred, 62 units span -31 to 31, one column short on either side.
             t.rect->SetSizeDelta({62, 64});
         },
         leftEdge},
        {"turned so that a corner shows",
         [](ScreenCovers& t) {
             // Turned by 45 degrees, the square reaches points where |x| + |y| is at most 80 / √2,
             // about 56.6. The corner pixel's centre is at 31.5 + 31.5 = 63, outside it.
             t.rect->SetSizeDelta({80, 80});
             t.rect->GetNode().SetLocalEulerAngles({0, 0, 45});
         },
         corner},
        {"its colour not quite opaque",
         [](ScreenCovers& t) {
             t.colour = {1, 0, 0, 0.99f};
         },
         std::nullopt},
        {"a group over it not quite opaque",
         [](ScreenCovers& t) { t.root->AddComponent<CanvasGroup>()->SetAlpha(0.99f); }, std::nullopt},
        {"filled only in part",
         [](ScreenCovers& t) {
             t.image->SetType(Image::Type::Filled);
             t.image->SetFillAmount(0.5f);
         },
         rightEdge},
        {"its camera drawing a part of the screen",
         [](ScreenCovers& t) {
             // The cover can fill no more than its camera's view, which is half the screen high
             // here, so the world is still needed for the rest.
             t.ui->SetViewport({0.0f, 0.0f, 1.0f, 0.5f});
         },
         std::nullopt},
        {"switched off", [](ScreenCovers& t) { t.cover->GetNode().SetActive(false); }, leftEdge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.change(*this);
        Canvas::PrepareFrame();
        const Bitmap picture = Frame();
        EXPECT_EQ(Renderer::Instance().LastStats().hidden, 0);
        if (c.worldShows) {
            EXPECT_TRUE(Stage::Testing::Near(At(picture, c.worldShows->first, c.worldShows->second), WorldGreen));
        }
    }
}

TEST_F(ScreenCovers, ATurnedCoverThatStillReachesEveryPixelHides) {
    // A square of 92 turned by 45 degrees holds a square of 65 about its centre.
    rect->SetSizeDelta({92, 92});
    rect->GetNode().SetLocalEulerAngles({0, 0, 45});
    Canvas::PrepareFrame();
    const Bitmap picture = Frame();
    EXPECT_EQ(Renderer::Instance().LastStats().hidden, 1);
    EXPECT_TRUE(Stage::Testing::Near(At(picture, -32, -32), CoverRed));
}

TEST_F(ScreenCovers, ACoverWhosePageIsNotYetReadHidesNothingAndTheHiddenWorldStillHasItsPagesRead) {
    // The cover's sprite on a page read only when first drawn: the frame that reads it draws it.
    const std::string png = Quorlin::Testing::SolidPng(16, 16, 0xff0000ff);
    auto coverPage = Texture::FromPngDeferred({png.begin(), png.end()}, {}, "cover_0.png", nullptr, [png] {
        return [png] { return std::vector<std::uint8_t>(png.begin(), png.end()); };
    });
    // The image asks for its sprite by name, so the sprite is registered first.
    SpriteRegistry::Instance().Add(Core::MakeShared<Sprite>("test/cover", coverPage, Rect{0, 0, 16, 16}));
    image->SetSprite("test/cover");
    colour = {1, 1, 1, 1};
    Canvas::PrepareFrame();
    // Frame would not do here: its white frame would already read the page, and the frame in which
    // nothing is hidden would go unseen.
    Renderer::Instance().RenderFrame();
    EXPECT_EQ(Renderer::Instance().LastStats().hidden, 0) << "the page was read in this frame";
    Renderer::Instance().RenderFrame();
    EXPECT_EQ(Renderer::Instance().LastStats().hidden, 1) << "and hides from the next on";

    // A page the hidden world meets first under the cover is read as if drawn.
    const std::string greenPng = Quorlin::Testing::SolidPng(16, 16, 0x00ff00ff);
    auto worldPage = Texture::FromPngDeferred(
        {greenPng.begin(), greenPng.end()}, {}, "world_0.png", nullptr,
        [greenPng] { return [greenPng] { return std::vector<std::uint8_t>(greenPng.begin(), greenPng.end()); }; });
    auto art = Node::Create("art");
    art->SetLayer(kWorldLayer);
    art->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("art", worldPage, Rect{0, 0, 16, 16}));
    // Confirms the page is still unread, so that the frame below must be the one that reads it.
    EXPECT_TRUE(worldPage->IsDeferred());
    Renderer::Instance().RenderFrame();
    EXPECT_EQ(Renderer::Instance().LastStats().hidden, 1);
    EXPECT_FALSE(worldPage->IsDeferred()) << "read while hidden, ready when the cover goes";
    // The registry is shared beyond this test, so the entry is taken out again.
    SpriteRegistry::Instance().Remove("test/cover");
}

}  // namespace
