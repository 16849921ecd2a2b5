/*
 * Draws small canvas scenes through a 64 x 64 camera and checks single pixels against expected
 * colours. A fixture builds the canvas and its sprite, a test adds graphics under the root, and
 * the rendered bitmap is sampled with coordinates counted from the centre, y upwards. Derived
 * fixtures add label fonts and an exact comparison of draw lists. Sprites, fonts and the screen
 * size live in process-wide singletons, so whatever a test registers there has to be taken out
 * again. A change to the canvas's own camera is followed by Canvas::PrepareFrame before anything
 * is read.
 */
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "render_Support.h"
#include "stage/assets_PngMaker.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Mask.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/Renderer.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/TextFields.h"
#include "stage/templates/Templates.h"
#include "stage/text/FontLibrary.h"

using namespace Quorlin::Stage;

namespace {

// Packed with red in the top byte, then green and blue; the shifts by 24, 16 and 8 in the tests
// below depend on that layout. Black doubles as the colour expected where nothing is drawn.
const std::uint32_t Black = Quorlin::Stage::Testing::Rgba(0, 0, 0),
                    White = Quorlin::Stage::Testing::Rgba(255, 255, 255),
                    Red = Quorlin::Stage::Testing::Rgba(255, 0, 0), Green = Quorlin::Stage::Testing::Rgba(0, 255, 0);

/// A 64 x 64 canvas drawn by the 64 x 64 test camera: one canvas unit is one pixel.
class CanvasDraw : public Quorlin::Stage::Testing::RenderTest {
protected:
    // The screen size is set before the canvas exists, and one PrepareFrame runs before a test
    // adds its graphics, so they go into a canvas that has already been prepared at 64 x 64.
    void SetUp() override {
        RenderTest::SetUp();
        ScreenMetrics::SetSize({64, 64});
        root = Node::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        Canvas::PrepareFrame();
        // A 16 x 16 frame: a red border 4 pixels wide around green.
        auto texture = MakeTexture(16, 16, [](int x, int y) {
            // Columns and rows 0 to 3 and 12 to 15 are red, 4 to 11 green: (3, 8) is red and (4,
            // 8) is green, leaving an 8 x 8 middle.
            const bool border = x < 4 || y < 4 || x >= 12 || y >= 12;
            return border ? Red : Green;
        });
        // The four borders of 4 must match the red frame painted above. With another value a slice
        // would mix both colours and the sliced checks would sample the wrong one.
        SpriteRegistry::Instance().Add(Quorlin::Core::MakeShared<Sprite>("test/frame", texture, Rect{0, 0, 16, 16},
                                                                         glm::vec2(0.5f), glm::vec4(4.0f), 1.0f));
    }
    // The registry outlives the fixture, so the sprite is taken out by name before the base class
    // tears down.
    void TearDown() override {
        SpriteRegistry::Instance().Remove("test/frame");
        RenderTest::TearDown();
    }
    // An empty parent means the canvas root. The node gets its RectTransform before the Image, and
    // with no sprite or colour set the picture is a plain white rectangle centred on its parent,
    // which the sampled positions rely on.
    Ref<Image> Picture(glm::vec2 size, Ref<Node> parent = {}) {
        auto node = Node::Create("image", parent ? parent : root);
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        return node->AddComponent<Image>();
    }

    Ref<Node> root;
};

}  // namespace

TEST_F(CanvasDraw, SlicedImageKeepsItsBorder) {
    auto image = Picture({40, 20});
    image->SetSprite("test/frame");
    image->SetType(Image::Type::Sliced);
    // The picture spans x -20 to 20 and y -10 to 10. Plain stretching would widen the left border
    // to 4 / 16 * 40 = 10 units, reaching x = -10; sliced, it ends at -16. The sample at -12 tells
    // the two apart.
    const auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 0), Green));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -19, 0), Red));  // 4 units of border on the left
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -12, 0), Green));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 8), Red));  // and on top
    // Five units beyond the left edge, so the picture has not grown past its rectangle.
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -25, 0), Black));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(CanvasDraw, ACanvasShownThroughACameraIsInThatCamerasPictureOnly) {
    Picture({40, 20});
    auto& renderer = Renderer::Instance();
    auto other = Node::Create("world camera")->AddComponent<Camera>();
    EXPECT_EQ(renderer.Collect(*other).Items().size(), 1u);  // no camera of its own: every camera
    root->GetComponent<Canvas>()->SetCamera(camera);
    // The new camera is given to the canvas first and the frame prepared after it, so both
    // collections below see the canvas bound to that camera.
    Canvas::PrepareFrame();
    EXPECT_EQ(renderer.Collect(*camera).Items().size(), 1u);
    EXPECT_EQ(renderer.Collect(*other).Items().size(), 0u);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(CanvasDraw, FilledImagesDrawTheirShare) {
    auto bar = Picture({40, 20});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // Half of 40 units, filled from the left: x -20 to 0 is drawn and 0 to 20 stays empty.
    bar->SetFillAmount(0.5f);
    auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -10, 0), White));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 10, 0), Black));

    bar->SetFillMethod(FillMethod::Radial360);
    bar->SetFillOrigin(2);  // from the top, clockwise
    // A quarter turn clockwise from the top covers just the upper right quadrant, so one sample
    // there is lit and its neighbours to the left and below are not.
    bar->SetFillAmount(0.25f);
    picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 8, 5), White));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -8, 5), Black));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 8, -5), Black));
}

TEST_F(CanvasDraw, GreyGroupsAndClipping) {
    auto grey = Picture({20, 20});
    grey->SetColor({1, 0, 0, 1});
    grey->SetGreyAmount(1);
    grey->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({-20, 0});
    auto faded = Picture({20, 20});
    faded->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0);
    auto clip = Node::Create("clip", root);
    auto clipRect = clip->AddComponent<RectTransform>();
    clipRect->SetSizeDelta({10, 10});
    // The clip covers x 15 to 25 and y -5 to 5, while its 30 x 30 child covers x 5 to 35 and y -15
    // to 15. The point (20, 10) is therefore inside the child but outside the clip.
    clipRect->SetAnchoredPosition({20, 0});
    clip->AddComponent<RectMask2D>();
    Picture({30, 30}, clip);
    const auto picture = Render();
    const std::uint32_t g = At(picture, -20, 0);
    EXPECT_EQ(g >> 24, g >> 16 & 0xFF);  // red turned grey
    EXPECT_EQ(g >> 16 & 0xFF, g >> 8 & 0xFF);
    // Equal channels alone would also hold for black, so this shows that the grey picture was
    // drawn at all.
    EXPECT_GT(g >> 24, 20u);
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 0), Black));    // a group at alpha 0
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 20, 0), White));   // inside the clip
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 20, 10), Black));  // the child is cut at the clip
}

TEST_F(CanvasDraw, AnImageItsGroupHidesHasItsPageDecodedAheadAndDrawnWhenShown) {
    // Shared through a pointer because the lambdas capture by value: copies of the reader still
    // count into the same integer.
    auto reads = std::make_shared<int>(0);
    const std::string png = Quorlin::Testing::SolidPng(16, 16, 0xff0000ff);
    // The texture is given a function that returns the reader, not the bytes themselves, so the
    // counter rises only when a reader is actually run.
    auto page = Texture::FromPngDeferred({png.begin(), png.end()}, {}, "window_0.png", nullptr, [png, reads] {
        return [png, reads] {
            ++*reads;
            return std::vector<std::uint8_t>(png.begin(), png.end());
        };
    });
    SpriteRegistry::Instance().Add(Quorlin::Core::MakeShared<Sprite>("test/window", page, Rect{0, 0, 16, 16}));
    auto window = Node::Create("window", root);
    window->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
    auto group = window->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Picture({20, 20}, window)->SetSprite("test/window");
    // The page must start decoding during this frame although its window contributes no pixel.
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(Render(), 0, 0), Black));
    EXPECT_TRUE(page->IsDecodingAhead()) << "decoding while its window is still transparent";
    group->SetAlpha(1);
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(Render(), 0, 0), Red)) << "shown with its art";
    // One read serves both frames: showing the window uses the bytes fetched while it was hidden.
    EXPECT_EQ(*reads, 1);
    // The fixture removes only its own frame sprite, so this one is removed here.
    SpriteRegistry::Instance().Remove("test/window");
}

TEST_F(CanvasDraw, LabelsDrawInsideTheirRectangle) {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    // A missing font skips the test instead of failing it, since the outcome would say nothing
    // about drawing.
    if (!file) GTEST_SKIP() << "DejaVu Sans is not installed";
    FontLibrary::Instance().Load("DejaVuSans", std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    auto node = Node::Create("label", root);
    auto rect = node->AddComponent<RectTransform>();
    rect->SetSizeDelta({60, 30});
    auto label = node->AddComponent<Text>();
    label->SetFont("DejaVuSans");
    label->SetFontSize(24);
    label->SetText("HH");
    const auto picture = Render();
    int lit = 0, outside = 0;
    for (int y = -32; y < 32; ++y)
        for (int x = -32; x < 32; ++x) {
            // The 60 x 30 rectangle is centred, which gives x -30 to 29 and y -15 to 14 as the
            // pixels inside. The ranges are half open, like the loops, so an edge pixel is not
            // counted twice.
            const bool inBox = x >= -30 && x < 30 && y >= -15 && y < 15;
            // Only the top byte is read, which is enough for white text. The threshold of 128
            // leaves out the faint pixels at the edges of the letters.
            const bool on = (At(picture, x, y) >> 24) > 128;
            lit += inBox && on;
            outside += !inBox && on;
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(outside, 0);
    // Too long for the box at its size: it overflows, and best fit shrinks it.
    label->SetText("HHHHHHHHHHHH");
    // Without wrapping the twelve letters stay on one line, so it is the width that overflows:
    // fitting 60 units would leave 5 for each letter.
    label->SetWrap(false);
    EXPECT_TRUE(label->IsOverflowing());
    EXPECT_GT(label->PreferredSize().x, 60);
    // The second argument is the smallest size best fit may choose. The drawn size is read after a
    // Render, once the label has been laid out again.
    label->SetBestFit(true, 4);
    Render();
    EXPECT_LT(label->DrawnFontSize(), 24);
}

TEST_F(CanvasDraw, ACanvasKeepsItsCameraOnItAndTapsGoThroughIt) {
    // The canvas sits away from the origin; its camera follows and screen points still land.
    root->SetLocalPosition({500, 300, 0});
    root->GetComponent<Canvas>()->SetCamera(camera);
    // PrepareFrame is what moves the camera onto the canvas, so its position and size are read
    // only after this call.
    Canvas::PrepareFrame();
    EXPECT_EQ(camera->GetNode().Position().x, 500);
    // Half the canvas height: 64 / 2 = 32 keeps one unit to one pixel.
    EXPECT_EQ(camera->OrthographicSize(), 32);
    auto image = Picture({20, 20});
    const auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 0), White));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 15, 0), Black));
    // Screen points count from a corner, so (32, 32) is the middle of the screen. It must hit the
    // image although the canvas centre is at (500, 300) in the world.
    auto hit = EventSystem::Instance().Raycast({32, 32});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->graphic, image.Get());
    // The image covers 22 to 42 on both screen axes, so (5, 5) falls on empty canvas.
    EXPECT_FALSE(EventSystem::Instance().Raycast({5, 5}));
}

TEST_F(CanvasDraw, AMaskLimitsItsChildrenToItsShape) {
    auto mask = Picture({20, 20});
    // The mask's own white picture is not shown, but its 20 x 20 shape still limits the child.
    mask->GetNode().AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto child = Picture({40, 40}, mask->NodeRef());
    child->SetColor({0, 1, 0, 1});
    const auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 0), Green));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 15, 0), Black));  // outside the mask, inside the child
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, -15), Black));
}

TEST_F(CanvasDraw, AGraphicIsClippedTheFrameItEntersAMaskAndFreedTheFrameItLeaves) {
    auto mask = Picture({20, 20});
    mask->GetNode().AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto holder = Node::Create("holder", root);
    holder->AddComponent<RectTransform>();
    auto child = Picture({40, 40}, holder);
    child->SetColor({0, 1, 0, 1});
    // Renders a frame and tells whether the child is cut at the mask. The child reaches 20 units
    // from the centre and the mask 10, so x = 15 is green when free and black when clipped. The
    // centre is checked every time, so a child that vanished altogether cannot pass as clipped.
    const auto clipped = [&] {
        const auto picture = Render();
        EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 0, 0), Green));
        return Quorlin::Stage::Testing::Near(At(picture, 15, 0), Black);
    };
    EXPECT_FALSE(clipped());
    // Neither the graphic nor its own parent link is touched here, so the mask has to be found
    // again from a change further up the tree.
    holder->SetParent(mask->NodeRef(), false);  // a parent of the graphic moves under the mask
    EXPECT_TRUE(clipped());
    holder->SetParent(root, false);
    EXPECT_FALSE(clipped());
    child->GetNode().SetParent(mask->NodeRef(), false);  // the graphic itself
    EXPECT_TRUE(clipped());
    // The child stays under the mask's node from here on. Only the Mask component changes:
    // disabled, enabled, destroyed and added anew, each taking effect in the next frame.
    mask->GetNode().GetComponent<Mask>()->SetEnabled(false);
    EXPECT_FALSE(clipped());
    mask->GetNode().GetComponent<Mask>()->SetEnabled(true);
    EXPECT_TRUE(clipped());
    mask->GetNode().GetComponent<Mask>()->Destroy();
    EXPECT_FALSE(clipped());
    mask->GetNode().AddComponent<Mask>()->SetShowMaskGraphic(false);  // a new mask above
    EXPECT_TRUE(clipped());
}

TEST_F(CanvasDraw, AGroupAtAlphaZeroHidesItsGraphicsDownToAGroupIgnoringIt) {
    auto hidden = Node::Create("hidden", root);
    hidden->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
    auto group = hidden->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Picture({20, 20}, hidden)->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({-20, 0});
    auto own = Picture({20, 20}, hidden);
    own->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({20, 0});
    // A group on the graphic itself that ignores its parents stops the hidden group's alpha of 0
    // from reaching it.
    own->GetNode().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -20, 0), Black));
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 20, 0), White));
    group->SetAlpha(1);
    picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -20, 0), White));
}

/// Labels in DejaVu Sans, whose characters outside it come from the fallback set per test.
class CanvasLabels : public CanvasDraw {
protected:
    static constexpr const char* DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* Cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    // Reads the whole file in binary mode. A path that cannot be opened yields an empty vector,
    // because the stream then has no characters to give.
    static std::vector<std::uint8_t> Bytes(const char* path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void SetUp() override {
        CanvasDraw::SetUp();
        auto& fonts = FontLibrary::Instance();
        // The common fallback chain belongs to the shared font library. It is saved before being
        // replaced, so that TearDown can put it back for the tests that follow.
        chain = fonts.Fallbacks();
        fonts.SetFallbacks({"DejaVuSans"});
        if (!fonts.Find("DejaVuSans")) fonts.Load("DejaVuSans", Bytes(DejaVu));
    }
    void TearDown() override {
        FontLibrary::Instance().SetFallbacks(chain);
        // Fallbacks set for a single font are separate from the common chain, so restoring the
        // chain does not remove them.
        FontLibrary::Instance().ClearFallbacksOf();
        CanvasDraw::TearDown();
    }
    // A 60 x 40 box centred on the canvas, with text at size 32. Any earlier fallback or font
    // setup must be done by the caller, as the label only names its font.
    Ref<Text> Label(std::string text, std::string font) {
        auto node = Node::Create("label", root);
        node->AddComponent<RectTransform>()->SetSizeDelta({60, 40});
        auto label = node->AddComponent<Text>();
        label->SetFont(std::move(font));
        label->SetFontSize(32);
        label->SetText(std::move(text));
        return label;
    }
    std::vector<std::string> chain;
};

TEST_F(CanvasLabels, AGlyphItsFontLacksIsDrawnFromThatFontsFallback) {
    if (!std::filesystem::exists(Cjk)) GTEST_SKIP() << "no CJK font on this machine";
    auto& fonts = FontLibrary::Instance();
    auto cjk = fonts.Find("DroidSans") ? fonts.Find("DroidSans") : fonts.Load("DroidSans", Bytes(Cjk));
    // The character as the common chain draws it for every font.
    fonts.SetFallbacks({"DejaVuSans", "DroidSans"});
    auto label = Label("中", "DejaVuSans");
    // This picture is the reference: the character drawn through the common chain. The later
    // comparisons cover every pixel of the bitmap, so the font's own fallback must give exactly
    // the same result.
    const auto wanted = Render();
    fonts.SetFallbacks({"DejaVuSans"});
    const auto missing = Render();  // DejaVu's box for a missing glyph
    // Guards the equalities below. If both pictures were alike, they would hold without the
    // fallback having done anything.
    EXPECT_NE(missing.rgba, wanted.rgba);
    // Given the fallback afterwards, the same label draws the character, unchanged itself.
    fonts.SetFallbacksOf("dejavusans", {cjk});
    EXPECT_EQ(Render().rgba, wanted.rgba);
    // Another font without that fallback still shows its box; the fallback taken away, so does DejaVu.
    EXPECT_EQ(fonts.FontFor(fonts.Find("DejaVuSans").Get(), U'a'), fonts.Find("DejaVuSans").Get());
    fonts.SetFallbacksOf("DejaVuSans", {});
    EXPECT_EQ(Render().rgba, missing.rgba);
}

TEST_F(CanvasLabels, AnUnchangedLabelFollowsItsNodeAndColour) {
    auto label = Label("H", "DejaVuSans");
    // Counts bright pixels in columns x0 up to but not including x1, over the 40 rows of the
    // label's box. It looks at the red byte only, so white and red text count alike.
    auto lit = [](const Bitmap& picture, int x0, int x1) {
        int count = 0;
        for (int y = -20; y < 20; ++y)
            for (int x = x0; x < x1; ++x) count += (At(picture, x, y) >> 24) > 128;
        return count;
    };
    auto picture = Render();
    EXPECT_GT(lit(picture, -12, 12), 40);
    label->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({-20, 0});
    picture = Render();
    // Moved 20 to the left, the letter centres on x = -20. Anything lit from x = 4 on would be
    // left over from its old place.
    EXPECT_EQ(lit(picture, 4, 32), 0);
    EXPECT_GT(lit(picture, -32, -8), 40);
    label->SetColor({1, 0, 0, 1});
    picture = Render();
    // The counter above cannot tell red from white, so the colour is compared here, pixel by
    // pixel.
    int red = 0;
    for (int y = -20; y < 20; ++y)
        for (int x = -32; x < -8; ++x) red += Quorlin::Stage::Testing::Near(At(picture, x, y), Red, 40);
    EXPECT_GT(red, 20);
}

TEST_F(CanvasDraw, ACutOutGraphicDrawsItsTintOnlyWhereItsTextureIsClear) {
    // A red floor under a dark layer whose texture holds a shape on its left half.
    Picture({64, 64})->SetColor({1, 0, 0, 1});
    auto shapes =
        MakeTexture(64, 64, [](int x, int) { return x < 32 ? White : Quorlin::Stage::Testing::Rgba(0, 0, 0, 0); });
    // Created after the floor under the same parent, so the layer is drawn on top of it.
    auto layer = Node::Create("dim", root);
    layer->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
    auto dim = layer->AddComponent<RawImage>();
    dim->SetTexture(shapes);
    dim->SetColor({0, 0, 1, 0.5f});
    dim->SetMaterial(ShaderMaterial::Create(ShaderMaterial::CutoutShader));
    // Column x of the texture lands at x - 32 on the canvas. The sample at -16 reads column 16,
    // which is opaque, and the one at 16 reads column 48, which is clear. Half of blue over red
    // then gives 255 * 0.5, about 128, in red and 127 in blue.
    const auto picture = Render();
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, -16, 0), Red));  // cut out: the floor shows
    EXPECT_TRUE(Quorlin::Stage::Testing::Near(At(picture, 16, 0),
                                              Quorlin::Stage::Testing::Rgba(128, 0, 127)));  // half the tint over it

    // Templates name the shader; a name the renderer lacks is refused.
    const auto found = Templates::Check("bad", R"(<Node><RawImage shader="Custom/UI/Glass"/></Node>)", {});
    // Stops the test if the count differs, so found[0] is never read from an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].reason, "RawImage.shader: no shader of that name");
    EXPECT_TRUE(Templates::Check("good", R"(<Node><RawImage shader="Custom/UI/Cutout"/></Node>)", {}).empty());
}

namespace {

/// Every vertex and index a camera's draw list holds, to compare two lists exactly.
struct Drawn {
    // Vertices are kept as raw 32-bit words, so two of them are equal only when their bits are.
    // The size of Vertex has to be a multiple of 4, or the copy in Collect would not fit the
    // array.
    std::vector<std::array<std::uint32_t, sizeof(Vertex) / 4>> vertices;
    std::vector<std::uint16_t> indices;
    bool operator==(const Drawn&) const = default;
};

/// A graphic under a holder with a canvas group, drawn once, then changed: what it draws must be
/// what the same graphic draws when it is made with the change and drawn for the first time.
class CanvasMeshes : public CanvasDraw {
protected:
    struct Subject {
        Ref<Node> holder;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        // Finds an Image only when the subject was made as a picture. Changes for a label reach
        // the Text through graphic instead.
        Ref<Image> Picture() const { return graphic->GetNode().GetComponent<Image>(); }
        Ref<RectTransform> Box() const { return graphic->GetNode().GetComponent<RectTransform>(); }
    };
    struct Change {
        const char* what;
        // May be left empty. Make runs it for both the graphic that is drawn first and the fresh
        // one, so it sets a common starting state.
        std::function<void(Subject&)> prepare;  // before the first draw
        // Must be set, as it is called without a check.
        std::function<void(Subject&)> apply;    // after it
        bool label = false;                     // a label in place of the framed picture
    };

    void SetUp() override {
        CanvasDraw::SetUp();
        // Kept by the fixture because some changes replace or remove the frame sprite, and new
        // sprites have to be cut from the same texture.
        frameTexture = SpriteRegistry::Instance().Get("test/frame")->GetTexture();
        std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        // Without the font file the fixture still works; the label changes are then left out while
        // the picture changes run.
        if (file && !FontLibrary::Instance().Find("DejaVuSans"))
            FontLibrary::Instance().Load("DejaVuSans",
                                         std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    }

    void TearDown() override {
        // Removed even if no change added it, since Remove is also called for names that are not
        // registered.
        SpriteRegistry::Instance().Remove("test/late");
        CanvasDraw::TearDown();
    }
    /// A sprite of the frame's texture.
    Shared<Sprite> FrameSprite(const char* name, Rect pixels) const {
        return Quorlin::Core::MakeShared<Sprite>(name, frameTexture, pixels, glm::vec2(0.5f), glm::vec4(4.0f), 1.0f);
    }

    // Builds the same starting scene every time, so that two subjects differ only in when the
    // change is applied.
    Subject Make(const Change& change) {
        // Undoes what an earlier change did to the registry: the frame sprite may have been
        // replaced or removed, and the late one may have arrived.
        SpriteRegistry::Instance().Add(FrameSprite("test/frame", {0, 0, 16, 16}));
        SpriteRegistry::Instance().Remove("test/late");
        Subject subject;
        subject.holder = Node::Create("holder", root);
        subject.holder->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
        subject.group = subject.holder->AddComponent<CanvasGroup>();
        // Neither 0 nor 1, so raising it, switching the group off and destroying it all alter the
        // drawn alpha.
        subject.group->SetAlpha(0.6f);
        auto node = Node::Create("subject", subject.holder);
        auto rect = node->AddComponent<RectTransform>();
        // The anchors span half of the 64 x 64 holder. With a size delta of 0 that is 32 x 32, and
        // it changes along with the holder.
        rect->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});  // 32 x 32, following the holder
        rect->SetSizeDelta({0, 0});
        if (change.label) {
            auto label = node->AddComponent<Text>();
            label->SetFont("DejaVuSans");
            label->SetFontSize(16);
            label->SetText("Hi");
            subject.graphic = label;
        } else {
            auto image = node->AddComponent<Image>();
            image->SetSprite("test/frame");
            image->SetColor({1, 0.5f, 0.5f, 1});
            subject.graphic = image;
        }
        if (change.prepare) change.prepare(subject);
        return subject;
    }

    // Prepares the frame and then copies the camera's draw list, so a result can still be compared
    // after later frames have been collected.
    Drawn Collect() {
        Canvas::PrepareFrame();
        const DrawList& list = Renderer::Instance().Collect(*camera);
        Drawn drawn;
        for (const Vertex& vertex : list.Vertices()) {
            auto& words = drawn.vertices.emplace_back();
            // Copies the bits without converting them, which keeps the comparison exact.
            std::memcpy(words.data(), &vertex, sizeof vertex);
        }
        drawn.indices.assign(list.Indices().begin(), list.Indices().end());
        return drawn;
    }

    Shared<Texture> frameTexture;
};

}  // namespace

TEST_F(CanvasMeshes, AGraphicDrawnBeforeAChangeDrawsAsOneMadeWithIt) {
    auto filled = [](Subject& s) {
        // Shared starting state for the fill changes: the method, origin and amount have an effect
        // only on a filled picture.
        s.Picture()->SetType(Image::Type::Filled);
        s.Picture()->SetFillAmount(0.6f);
    };
    const bool fonts = static_cast<bool>(FontLibrary::Instance().Find("DejaVuSans"));
    // Each row holds a name for failure messages, an optional preparation, the change itself, and
    // whether the subject is a label. A new setter that affects drawing can be covered by adding a
    // row.
    const std::vector<Change> changes = {
        {"its size",
         {},
         [](Subject& s) {
             // Added to the 32 x 32 given by the anchors, this makes 26 x 36.
             s.Box()->SetSizeDelta({-6, 4});
         }},
        {"its place",
         {},
         [](Subject& s) {
             s.Box()->SetAnchoredPosition({5, -3});
         }},
        {"its parent's size",
         {},
         [](Subject& s) {
             // Only the parent is resized: half of 40 x 50 makes the graphic 20 x 25 without a
             // call on the graphic itself.
             s.holder->GetComponent<RectTransform>()->SetSizeDelta({40, 50});
         }},
        {"its colour",
         {},
         [](Subject& s) {
             s.graphic->SetColor({0.2f, 1, 0.4f, 1});
         }},
        {"its alpha", {}, [](Subject& s) { s.graphic->SetAlpha(0.3f); }},
        {"the group's alpha", {}, [](Subject& s) { s.group->SetAlpha(0.9f); }},
        {"the group switched off", {}, [](Subject& s) { s.group->SetEnabled(false); }},
        {"the group destroyed", {}, [](Subject& s) { s.group->Destroy(); }},
        {"a group of its own",
         {},
         [](Subject& s) { s.graphic->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"a group ignoring its parents",
         {},
         [](Subject& s) { s.graphic->GetNode().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }},
        {"moved out of the group", {}, [this](Subject& s) { s.graphic->GetNode().SetParent(root, false); }},
        {"the disabled look", {}, [](Subject& s) { s.graphic->SetDisabledLook(0.5f, 0.5f); }},
        {"a clip's colour",
         {},
         [](Subject& s) {
             // Sets the colour from a text field through Bind, not through SetColor, so this route
             // has to refresh the drawn result as well.
             TextFields::Values values{{"color", "#3366CC80"}};
             TextFields reader(values);
             s.graphic->Bind(reader);
         }},
        {"a clip's group alpha",
         {},
         [](Subject& s) {
             TextFields::Values values{{"alpha", "0.25"}};
             TextFields reader(values);
             s.group->Bind(reader);
         }},
        {"its sprite", {}, [](Subject& s) { s.Picture()->SetSprite("test/late"); }},  // unknown: a plain rectangle
        {"its sprite arriving", [](Subject& s) { s.Picture()->SetSprite("test/late"); },
         [this](Subject&) {
             // Nothing is called on the image, which already names this sprite. It has to notice
             // the registration by itself and replace its plain rectangle.
             SpriteRegistry::Instance().Add(FrameSprite("test/late", {2, 2, 8, 12}));
         }},
        {"its sprite replaced",
         {},
         [this](Subject&) {
             SpriteRegistry::Instance().Add(FrameSprite("test/frame", {4, 0, 12, 16}));
         }},
        {"its sprite removed", {}, [](Subject&) { SpriteRegistry::Instance().Remove("test/frame"); }},
        {"its type", {}, [](Subject& s) { s.Picture()->SetType(Image::Type::Sliced); }},
        {"its fill amount", filled, [](Subject& s) { s.Picture()->SetFillAmount(0.3f); }},
        {"its fill method", filled, [](Subject& s) { s.Picture()->SetFillMethod(FillMethod::Vertical); }},
        {"its fill origin", filled, [](Subject& s) { s.Picture()->SetFillOrigin(1); }},
        {"its fill direction",
         [](Subject& s) {
             s.Picture()->SetType(Image::Type::Filled);
             s.Picture()->SetFillMethod(FillMethod::Radial360);
             // At 0.3 the sweep is 108 degrees, so reversing it covers a different part. At 0 or 1
             // both directions would draw the same.
             s.Picture()->SetFillAmount(0.3f);
         },
         [](Subject& s) { s.Picture()->SetFillClockwise(false); }},
        {"its centre left out", [](Subject& s) { s.Picture()->SetType(Image::Type::Sliced); },
         [](Subject& s) { s.Picture()->SetFillCenter(false); }},
        {"its aspect kept",
         [](Subject& s) {
             // Makes the box 40 x 24, so that keeping the square sprite's aspect narrows it to 24
             // x 24. In the original 32 x 32 box the change would not show.
             s.Box()->SetSizeDelta({8, -8});
         },
         [](Subject& s) { s.Picture()->SetPreserveAspect(true); }},
        {"its grey", {}, [](Subject& s) { s.Picture()->SetGreyAmount(1); }},
        {"a mask's shape",
         [](Subject& s) {
             s.graphic->GetNode().AddComponent<Mask>()->SetShowMaskGraphic(false);
             auto child = Node::Create("child", s.graphic->NodeRef());
             child->AddComponent<RectTransform>()->SetSizeDelta({60, 60});
             child->AddComponent<Image>();
         },
         [](Subject& s) {
             // The mask becomes 22 x 40, and its 60 x 60 child is larger either way, so the
             // child's visible part follows the mask.
             s.Box()->SetSizeDelta({-10, 8});
         }},
        {"a label's text", {}, [](Subject& s) { static_cast<Text&>(*s.graphic).SetText("Hey"); }, true},
        {"a label's size", {}, [](Subject& s) { static_cast<Text&>(*s.graphic).SetFontSize(12); }, true},
        {"a label's group", {}, [](Subject& s) { s.group->SetAlpha(1); }, true},
    };
    for (const Change& change : changes) {
        // Adds the row's name to any failure reported inside the loop.
        SCOPED_TRACE(change.what);
        if (change.label && !fonts) continue;
        auto drawnFirst = Make(change);
        // This first draw matters beyond its result: it gives the graphic something already built,
        // which the change must then bring up to date.
        const Drawn before = Collect();
        change.apply(drawnFirst);
        const Drawn after = Collect();
        drawnFirst.holder->Destroy();
        // Destroyed apart from the holder, because one change moves the graphic to the root. Left
        // there, it would appear in the next draw list too.
        drawnFirst.graphic->GetNode().Destroy();
        auto fresh = Make(change);
        // Applied before this graphic is ever drawn, so its list is built from the final state and
        // serves as the reference.
        change.apply(fresh);
        const Drawn wanted = Collect();
        fresh.holder->Destroy();
        fresh.graphic->GetNode().Destroy();

        // A change without a visible effect would let an outdated mesh pass the next comparison,
        // so each row has to prove that it alters the list.
        EXPECT_NE(before, wanted);  // the change shows
        EXPECT_EQ(after, wanted);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}
