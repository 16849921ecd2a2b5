/*
 * Draws small scenes through cameras and reads the pixels back, to pin down coordinate conversion,
 * culling, viewports, render textures, resizing, PNG screenshots and atlas loading. A drawing test
 * builds its nodes, adjusts the fixture's `camera` and `display`, calls Render() and probes the
 * returned bitmap with At, whose coordinates count from the middle of the screen with y up. The
 * texture count and the sprite registry are shared state, so count checks compare with a value
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render_Support.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// Art goes either around x = 0, where the fixture's camera looks, or around x = 1000, far enough
// away that the two views do not overlap.
class Cameras : public Stage::Testing::RenderTest {
public:
    // Only the renderer is handed back; tests reach the node again through GetNode(). The sprite
    // is centred on `at`: size 8 at x = -10 covers -14 to -6.
    Ref<SpriteRenderer> Add(std::uint32_t colour, glm::vec3 at, int size = 8) {
        auto node = Node::Create("sprite");
        node->SetLocalPosition(at);
        auto renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SolidSprite(colour, size, size));
        return renderer;
    }
    /// A second camera over the right half of the screen, looking at x = 1000, drawn after the first.
    Ref<Camera> AddRightCamera() {
        auto node = Node::Create("second");
        node->SetLocalPosition({1000, 0, -10});
        auto second = node->AddComponent<Camera>();
        // A half-height of 32 units on a screen 64 pixels high is one unit per pixel, so the
        // half-width viewport shows x from 984 to 1016.
        second->SetOrthographicSize(32);
        second->SetViewport({0.5f, 0, 0.5f, 1});
        second->SetDepth(1);
        return second;
    }
    const std::uint32_t red = Stage::Testing::Rgba(255, 0, 0), blue = Stage::Testing::Rgba(0, 0, 255),
                        black = Stage::Testing::Rgba(0, 0, 0);
};

TEST_F(Cameras, ScreenAndWorldPointsRoundTrip) {
    display->Resize(200, 100);
    camera->GetNode().SetLocalPosition({30, -20, -10});
    // Half-height 10 over 50 pixels gives 0.2 units per pixel, so the left edge is 30 - 100 * 0.2
    // = 10 and the top edge is -20 + 50 * 0.2 = -10.
    camera->SetOrthographicSize(10);
    // The screen centre is the camera's position; y runs down on the screen.
    const glm::vec3 centre = camera->ScreenToWorld({100, 50});
    EXPECT_NEAR(centre.x, 30, 1e-3);
    EXPECT_NEAR(centre.y, -20, 1e-3);
    const glm::vec3 topLeft = camera->ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 10, 1e-3);
    EXPECT_NEAR(topLeft.y, -10, 1e-3);
    // z comes back as the distance in front of the camera, 5 - (-10) = 15.
    const glm::vec3 back = camera->WorldToScreen({12.5f, -17.0f, 5});
    const glm::vec3 again = camera->ScreenToWorld({back.x, back.y});
    EXPECT_NEAR(again.x, 12.5f, 1e-3);
    EXPECT_NEAR(again.y, -17.0f, 1e-3);
    EXPECT_NEAR(back.z, 15, 1e-3);
    EXPECT_NEAR(camera->WorldPerPixel(), 0.2f, 1e-5);
}

TEST_F(Cameras, CullingMaskAndDepthRangeChooseWhatDraws) {
    auto onLayer = Add(red, {-10, 0, 0});
    onLayer->GetNode().SetLayer(5);
    auto behind = Add(blue, {10, 0, -15});  // 5 units behind the camera
    camera->SetCullingMask(~(1u << 5));
    // The blue sprite's depth is -15 - (-10) = -5. A near plane of -3 leaves it out and the later
    // -6 takes it in, so a negative near plane reaches behind the camera.
    camera->SetNearPlane(-3);
    Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -10, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), black));
    // Bit 0 must come along: the blue sprite stayed on layer 0, and bit 5 alone would hide it.
    camera->SetCullingMask(1u << 5 | 1u);
    camera->SetNearPlane(-6);
    image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -10, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), blue));
}

TEST_F(Cameras, ViewportsAndDepthOrderComposeTwoCameras) {
    // A second camera drawing the right half of the screen, later, without clearing.
    Add(red, {0, 0, 0}, 64);
    auto second = AddRightCamera();
    // Nothing stands at x = 1000, so the blue on the right comes from this clear. It has to stay
    // inside the second viewport, or it would wipe the red that the first camera drew at x = -20.
    second->SetClearFlags(CameraClear::SolidColor);
    second->SetBackgroundColor({0, 0, 1, 1});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 20, 0), blue));
    EXPECT_EQ(Renderer::Instance().LastStats().cameras, 2);
}

TEST_F(Cameras, EachCameraShowsItsOwnSpritesAsTheyChangeFromFrameToFrame) {
    // Two cameras over the two halves of the screen, each seeing one sprite of the same size: a
    // frame like the last draws the same again, and a change of tint shows in the next frame.
    const glm::vec4 redTint{1, 0, 0, 1}, blueTint{0, 0, 1, 1};
    // White art lets the tint decide the colour seen.
    auto left = Add(Stage::Testing::Rgba(255, 255, 255), {0, 0, 0}, 64);
    left->GetNode().SetLayer(1);
    auto right = Add(Stage::Testing::Rgba(255, 255, 255), {1000, 0, 0}, 64);
    right->GetNode().SetLayer(2);
    camera->SetCullingMask(1u << 1);
    camera->SetViewport({0, 0, 0.5f, 1});
    auto second = AddRightCamera();
    second->SetCullingMask(1u << 2);
    struct Step {
        glm::vec4 leftTint, rightTint;
        std::uint32_t leftSeen, rightSeen;
    };
    // The second row repeats the first to exercise an unchanged frame. The third swaps both tints,
    // so anything wrongly reused from an earlier frame would show the old colours.
    const Step steps[] = {
        {redTint, blueTint, red, blue}, {redTint, blueTint, red, blue}, {blueTint, redTint, blue, red}};
    for (const Step& step : steps) {
        left->SetColor(step.leftTint);
        right->SetColor(step.rightTint);
        const Bitmap image = Render();
        // Each viewport is 32 pixels wide, so the centre of its camera's view lands 16 pixels to
        // one side of the middle of the screen.
        EXPECT_TRUE(Stage::Testing::Near(At(image, -16, 0), step.leftSeen));
        EXPECT_TRUE(Stage::Testing::Near(At(image, 16, 0), step.rightSeen));
    }
}

TEST_F(Cameras, ARenderTextureShowsUprightThroughASprite) {
    // The offscreen camera sees a red square above a blue one, far from the main view.
    Add(red, {1000, 4, 0});
    Add(blue, {1000, -4, 0});
    auto target = RenderTexture::Create(16, 16);
    auto node = Node::Create("offscreen");
    node->SetLocalPosition({1000, 0, -10});
    auto offscreen = node->AddComponent<Camera>();
    // Half-height 8 on a target of 16 texels is one unit per texel: red and blue fill the middle 8
    // columns and the green background stays at the sides.
    offscreen->SetOrthographicSize(8);
    offscreen->SetTargetTexture(target);
    offscreen->SetBackgroundColor({0, 1, 0, 1});
    auto shown = Node::Create("shown")->AddComponent<SpriteRenderer>();
    shown->SetSprite(Core::MakeShared<Sprite>("target", target, Rect{0, 0, 16, 16}));
    // Doubled, the target covers -16 to 16 in the main view. The probe at (0, 8) reads target
    // point (0, 4), inside the red, and (-14, 14) reads (-7, 7), in the green. A flipped target
    // would swap red and blue.
    shown->GetNode().SetLocalScale({2, 2, 1});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 8), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, -8), blue));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -14, 14), Stage::Testing::Rgba(0, 255, 0)));
}

TEST_F(Cameras, ResizingTheDisplayResizesWhatIsDrawn) {
    display->Resize(100, 40);
    camera->SetBackgroundColor({1, 0, 0, 1});
    const Bitmap image = Render();
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 40);
    // The last pixel of the new size lies outside the old 64 by 64 screen, so a stale viewport
    // would leave it uncleared.
    EXPECT_TRUE(Stage::Testing::Near(image.At(99, 39), red));
    EXPECT_TRUE(Stage::Testing::Near(image.At(0, 0), red));
}

TEST_F(Cameras, ScreenshotsRoundTripThroughPng) {
    Add(red, {-4, 0, 0});
    const Bitmap image = Render();
    const std::string path = ::testing::TempDir() + "render_shot.png";
    Display::SavePng(image, path);
    std::ifstream file(path, std::ios::binary);
    // The empty braces make a default istreambuf_iterator, which stands for the end of the stream.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    auto texture = Texture::FromPng(bytes, {}, "shot");
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 64);
    std::remove(path.c_str());
    EXPECT_THROW(Display::SavePng(image, "/nonexistent-dir/shot.png"), std::runtime_error);
    EXPECT_THROW(Texture::FromPng(std::vector<std::uint8_t>{1, 2, 3}, {}, "junk"), std::runtime_error);
}

TEST_F(Cameras, TexturesOfAClosedContextAreDeadAfterReopening) {
    if (Stage::Testing::DriverLeaksOnClose()) GTEST_SKIP() << "the GL driver leaks when a context closes";
    auto old = SolidSprite(red, 8, 8);
    display->Close();
    EXPECT_FALSE(old->GetTexture()->IsLoaded());
    display->Open(64, 64, "tests", true);
    EXPECT_FALSE(old->GetTexture()->IsLoaded());
    // A new context may hand out the same texture names again, so a stale handle could name
    // somebody else's texture.
    EXPECT_EQ(old->GetTexture()->Handle(), 0u);
    // A dead texture still counts as live until it is unloaded, and that must work although its
    // context is gone.
    const int live = Texture::LiveCount();
    old->GetTexture()->Unload();
    EXPECT_EQ(Texture::LiveCount(), live - 1);
    // The renderer and new textures work in the new context.
    Add(blue, {0, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), blue));
}

class Atlases : public Stage::Testing::RenderTest {};

TEST_F(Atlases, LoadRegistersSpritesAndUnloadFreesPages) {
    // A 4 x 2 page: left half red, right half blue.
    Bitmap page{4, 2, {}};
    // Rows are 4 pixels long, so i % 4 is the column: 0 and 1 are red, 2 and 3 are blue.
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 4 < 2;
        page.rgba.insert(page.rgba.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
    }
    const auto png = Display::EncodePng(page);
    const int before = Texture::LiveCount();
    auto atlas =
        Atlas::Load("ui",
                    R"({"pages":["ui_0.png"],"sprites":{"Kit/Red":{"page":0,"x":0,"y":0,"w":2,"h":2,"scale":2},
                                 "kit/blue":{"page":0,"x":2,"y":0,"w":2,"h":2,"pivot":[0,1],"border":[1,0,0,1]}}})",
                    [&](std::string_view name) { return name == "ui_0.png" ? png : std::vector<std::uint8_t>{}; });
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    // Names match whatever their case, so `Kit/Red` is found as `kit/red`. Its 2 pixels at scale 2
    // make 1 unit a side.
    auto red = SpriteRegistry::Instance().Get("kit/red");
    EXPECT_EQ(red->Size(), glm::vec2(1, 1));
    auto blue = SpriteRegistry::Instance().Get("KIT/BLUE");
    EXPECT_EQ(blue->Pivot(), glm::vec2(0, 1));
    EXPECT_EQ(blue->Border(), glm::vec4(1, 0, 0, 1));
    // The blue sprite starts at x = 2 on a page 4 wide: 2 / 4 = 0.5.
    EXPECT_NEAR(blue->Uv().x, 0.5f, 1e-6);

    auto node = Node::Create("s");
    node->SetLocalScale({8, 8, 1});
    // The pivot (0, 1) puts the sprite's top left corner on the node. At scale 8 it covers x from
    // 0 to 16 and y from -16 to 0, so the probe at (4, -4) falls inside.
    node->AddComponent<SpriteRenderer>()->SetSpriteName("kit/blue");
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 4, -4), Stage::Testing::Rgba(0, 0, 255)));

    // `red`, `blue` and the renderer still hold their sprites here, so freeing the page does not
    // wait for the last holder.
    atlas->Unload();
    EXPECT_EQ(Texture::LiveCount(), before);
    EXPECT_FALSE(SpriteRegistry::Instance().Contains("kit/red"));
    // A renderer still holding an unloaded sprite draws nothing.
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 4, -4), Stage::Testing::Rgba(0, 0, 0)));
}

TEST_F(Atlases, BadAtlasesAreRefusedWithTheReason) {
    const auto png = Display::EncodePng(Bitmap{2, 2, std::vector<std::uint8_t>(16, 255)});
    // NOLINTNEXTLINE(performance-no-automatic-move): every call returns a copy
    auto reader = [&](std::string_view) { return png; };
    struct Case {
        const char* json;
        const char* reason;
    };
    // The page is 2 by 2 in these cases. Page 1 is out of range when there is one page, x 1 + w 2
    // = 3 runs past the width, and borders of 2 + 1 = 3 exceed a sprite 2 wide. Broken JSON is
    // recognised by the atlas name `ui` in the message.
    const Case cases[] = {
        {"{not json", "ui"},
        {R"({"pages":[],"sprites":{}})", "no pages"},
        {R"({"pages":["p.png"],"sprites":{"a":{"page":1,"x":0,"y":0,"w":1,"h":1}}})", "page out of range"},
        {R"({"pages":["p.png"],"sprites":{"a":{"page":0,"x":1,"y":0,"w":2,"h":1}}})", "outside its page"},
        {R"({"pages":["p.png"],"sprites":{"a":{"page":0,"x":0,"y":0,"w":2,"h":2,"border":[2,0,1,0]}}})", "border"},
    };
    for (const Case& c : cases) {
        try {
            Atlas::Load("ui", c.json, reader);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    // Three of the refused atlases declare `a`; a failed load must leave none of its sprites
    // registered.
    EXPECT_FALSE(SpriteRegistry::Instance().Contains("a"));
}

}  // namespace
