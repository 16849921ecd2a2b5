/*
 * Draws small scenes of solid-coloured sprites on the shared offscreen display and checks chosen
 * pixels, along with the renderer's draw-call counts where batching or culling matters. A test
 * adds nodes through the fixture, renders a frame and samples the bitmap at world coordinates
 * counted from the image centre. The usual camera shows 64 x 64 units over black at one unit per
 * pixel, so expected edges follow directly from positions and sizes. The world, sorting layers,
 * sprite registry and template source outlive a single scene, so looping tests clear away the
 * previous case and changed settings are put back.
 */
#include <gtest/gtest.h>

#include "stage/host/FrameCosts.h"
#include "stage/render/SortingGroup.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/SpriteMask.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render_Support.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Cuts what its subtree draws to a world rectangle, as a scrolling panel does.
class ClipBox : public Drawable {
    STAGE_COMPONENT(ClipBox)
public:
    // The clip pushed in Draw has to stay in force while the children draw and be popped only
    // after them, which is why this component wraps its children and has an EndDraw.
    ClipBox() { SetWrapsChildren(true); }
    void Draw(DrawList& list) override { list.PushClip(box); }
    void EndDraw(DrawList& list) override { list.PopClip(); }
    Rect box;
};

// Pixel (x, y) covers the world square from (x, y) to (x + 1, y + 1). A sprite spanning 0 to 10
// therefore fills pixels 0 to 9, and pixel 10 is the first one outside it.
class SpriteDrawing : public Stage::Testing::RenderTest {
public:
    // The position is local to `parent`, so a sprite put under a moved or scaled node follows that
    // node. The renderer is returned so that a test can go on to set its tint, mask or material
    // before rendering.
    Ref<SpriteRenderer> Add(const Shared<Sprite>& sprite, glm::vec3 at, int order = 0, Ref<Node> parent = {}) {
        auto node = Node::Create("sprite", parent);
        node->SetLocalPosition(at);
        auto renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
        return renderer;
    }
    const std::uint32_t red = Stage::Testing::Rgba(255, 0, 0), green = Stage::Testing::Rgba(0, 255, 0),
                        blue = Stage::Testing::Rgba(0, 0, 255);
    const std::uint32_t black = Stage::Testing::Rgba(0, 0, 0);
};

TEST_F(SpriteDrawing, ASpriteNamedInATemplateIsFoundByItsWholeName) {
    // Longer than a short string's own buffer, so that replacing the name frees the old one.
    const std::string name = "location_1/a_sprite_with_a_long_name";
    auto sprite = SolidSprite(red, 10, 6);
    // Only the texture of the solid sprite is reused. The registered sprite is a new one carrying
    // the long name, since the solid one is simply called "solid".
    SpriteRegistry::Instance().Add(Core::MakeShared<Sprite>(name, sprite->GetTexture(), Rect{0, 0, 10, 6}));
    Templates::SetSource([&](std::string_view) -> std::optional<std::string> {
        return "<Node name=\"art\"><SpriteRenderer sprite=\"" + name + "\"/></Node>";
    });
    auto node = Templates::Instantiate("art");
    // The source lambda holds `name` by reference, so it is taken out before that string goes out
    // of scope.
    Templates::SetSource({});
    ASSERT_TRUE(node);
    auto renderer = node->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->GetSprite());
    EXPECT_EQ(renderer->GetSprite()->Name(), name);
    SpriteRegistry::Instance().Remove(name);
}

TEST_F(SpriteDrawing, ASpriteCoversItsRectangleAroundThePivot) {
    Add(SolidSprite(red, 10, 6), {5, 0, 0});
    const Bitmap image = Render();
    // 10 x 6 centred on (5, 0): x from 0 to 10, y from -3 to 3.
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red));
    // Pixels 9 and -3 are the last column and the lowest row inside the sprite. The four black
    // samples further down each lie one pixel past a different edge, so a shift of a single pixel
    // in any direction shows.
    EXPECT_TRUE(Stage::Testing::Near(At(image, 9, 2), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 9, -3), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -1, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 5, 3), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 5, -4), black));
}

// Expected values are worked out over black. Half tint alpha turns 255 into about 128. Full grey
// turns pure red into its luma, 0.299 x 255 = 76, in all three channels. Half grey mixes the two:
// (255 + 76) / 2 is about 166 for red and 76 / 2 = 38 for the others.
TEST_F(SpriteDrawing, TintAlphaAndGreyBlendPremultiplied) {
    struct Case {
        std::uint32_t texel;
        glm::vec4 tint;
        float grey;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {Stage::Testing::Rgba(255, 255, 255), {1, 0, 0, 1}, 0.0f, Stage::Testing::Rgba(255, 0, 0)},
        {Stage::Testing::Rgba(255, 0, 0), {1, 1, 1, 0.5f}, 0.0f, Stage::Testing::Rgba(128, 0, 0)},
        // Half-transparent texels over black: straight texels are premultiplied on load.
        {Stage::Testing::Rgba(0, 255, 0, 128), {1, 1, 1, 1}, 0.0f, Stage::Testing::Rgba(0, 128, 0)},
        {Stage::Testing::Rgba(255, 0, 0), {1, 1, 1, 1}, 1.0f, Stage::Testing::Rgba(76, 76, 76)},
        {Stage::Testing::Rgba(255, 0, 0), {1, 1, 1, 1}, 0.5f, Stage::Testing::Rgba(166, 38, 38)},
    };
    for (const Case& c : cases) {
        // Sprites of an earlier case would otherwise still lie at the same spot. The camera is a
        // node of the world as well, so SetUp runs again after the reset to make a new one.
        World::Instance().Reset();
        SetUp();
        auto renderer = Add(SolidSprite(c.texel, 8, 8), {0, 0, 0});
        renderer->SetColor(c.tint);
        renderer->SetGreyAmount(c.grey);
        EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), c.expected, 4))
            << std::hex << c.texel << " grey " << c.grey;
    }
}

TEST_F(SpriteDrawing, FlipAndScaleFollowTheNode) {
    // Left half red, right half blue.
    auto texture = MakeTexture(8, 4, [&](int x, int) { return x < 4 ? red : blue; });
    auto sprite = Core::MakeShared<Sprite>("halves", texture, Rect{0, 0, 8, 4});
    auto renderer = Add(sprite, {0, 0, 0});
    // Scaling by 2 makes the 8 x 4 sprite 16 x 8, spanning x -8 to 8. Pixels -7 and 6 cover -7..-6
    // and 6..7, mirror images of each other about the pivot, so a flip must exchange exactly their
    // colours.
    renderer->GetNode().SetLocalScale({2, 2, 1});
    Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -7, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 6, 0), blue));
    // The flip is set after a frame has already been drawn, so this also checks that a later
    // change to the renderer reaches the next frame.
    renderer->SetFlipX(true);
    image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -7, 0), blue));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 6, 0), red));
}

TEST_F(SpriteDrawing, SlicedSpritesKeepCornersAndShowNoSeams) {
    // A 6 x 6 sprite with 2-pixel borders: corners blue, edges green, centre red.
    auto texture = MakeTexture(6, 6, [&](int x, int y) {
        // The pattern is the same from the top as from the bottom, so the expected colours do not
        // depend on which way up the texture is.
        const bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
        return edgeX && edgeY ? blue : edgeX || edgeY ? green : red;
    });
    auto sprite = Core::MakeShared<Sprite>("frame", texture, Rect{0, 0, 6, 6}, glm::vec2(0.5f), glm::vec4(2, 2, 2, 2));
    auto renderer = Add(sprite, {0, 0, 0});
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    // The sliced size replaces the sprite's own 6 x 6. With 2-pixel borders kept, the 2 x 2 red
    // centre stretches to 36 x 16, while the edges stretch along one axis only.
    renderer->SetSize({40, 20});
    const Bitmap image = Render();
    // The rectangle spans x -20..20, y -10..10; corners stay 2 x 2.
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 9), blue));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 19, -10), blue));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), green));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 9), green));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 8, 3), red));
    // Across the whole width the middle row never shows the background.
    for (int x = -20; x < 20; ++x) EXPECT_NE(At(image, x, 0) & 0xFFFFFF00u, 0u) << "seam at " << x;
}

TEST_F(SpriteDrawing, SortingLayersOrdersAndGroupsDecideWhatIsOnTop) {
    // Layers are listed from back to front. The list is shared by the whole program, so it is set
    // back to the single default layer after the loop.
    SortingLayers::Set({"Back", "Default", "Front"});
    struct Case {
        const char* what;
        // Each case builds its own scene through the fixture passed in. Its sprites all lie on the
        // origin, so the one pixel read there shows whichever was drawn last.
        std::function<void(SpriteDrawing&)> build;
        std::uint32_t top;
    };
    const Case cases[] = {
        {"later in the hierarchy wins a tie",
         [](SpriteDrawing& t) {
             t.Add(t.SolidSprite(t.red, 8, 8), {0, 0, 0});
             t.Add(t.SolidSprite(t.blue, 8, 8), {0, 0, 0});
         },
         blue},
        {"higher order wins",
         [](SpriteDrawing& t) {
             t.Add(t.SolidSprite(t.red, 8, 8), {0, 0, 0}, 5);
             t.Add(t.SolidSprite(t.blue, 8, 8), {0, 0, 0}, 1);
         },
         red},
        {"a later layer beats any order",
         [](SpriteDrawing& t) {
             t.Add(t.SolidSprite(t.red, 8, 8), {0, 0, 0}, -100)->SetSortingLayerName("Front");
             t.Add(t.SolidSprite(t.blue, 8, 8), {0, 0, 0}, 100);
         },
         red},
        {"a group sorts its subtree as one",
         [](SpriteDrawing& t) {
             auto group = Node::Create("group");
             // Outside the group only the group's order of 0 counts, which loses to the blue's 50.
             // The red's own 100 is compared with nothing but members of its group.
             group->AddComponent<SortingGroup>()->SetSortingOrder(0);
             t.Add(t.SolidSprite(t.red, 8, 8), {0, 0, 0}, 100, group);
             t.Add(t.SolidSprite(t.blue, 8, 8), {0, 0, 0}, 50);
         },
         blue},
        {"inside a group its members sort among themselves",
         [](SpriteDrawing& t) {
             auto group = Node::Create("group");
             // The group's 10 beats the green's 5 although both members have lower orders of their
             // own. Between those members, red with 2 then covers blue with 1.
             group->AddComponent<SortingGroup>()->SetSortingOrder(10);
             t.Add(t.SolidSprite(t.green, 8, 8), {0, 0, 0}, 5);
             t.Add(t.SolidSprite(t.red, 8, 8), {0, 0, 0}, 2, group);
             t.Add(t.SolidSprite(t.blue, 8, 8), {0, 0, 0}, 1, group);
         },
         red},
    };
    for (const Case& c : cases) {
        World::Instance().Reset();
        SetUp();
        c.build(*this);
        EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), c.top)) << c.what;
    }
    SortingLayers::Set({"Default"});
}

TEST_F(SpriteDrawing, MasksShowInsideOrOutsideWithinTheirGroupOnly) {
    // Builds a tile with its own sorting group, a 12 x 12 face and a mask over half of it. At x =
    // -14 the face spans -20 to -8 and the mask -20 to -14, so pixel -18 is inside the mask and
    // pixel -10 outside. At x = 14 the mask spans 8 to 14, so pixel 10 is inside and pixel 18
    // outside.
    auto makeTile = [&](float x, MaskInteraction interaction) {
        auto tile = Node::Create("tile");
        tile->SetLocalPosition({x, 0, 0});
        tile->AddComponent<SortingGroup>();
        auto face = Add(SolidSprite(red, 12, 12), {0, 0, 0}, 0, tile);
        face->SetMaskInteraction(interaction);
        // The mask covers the left half of the face.
        auto maskNode = Node::Create("mask", tile);
        maskNode->SetLocalPosition({-3, 0, 0});
        maskNode->AddComponent<SpriteMask>()->SetSprite(SolidSprite(Stage::Testing::Rgba(255, 255, 255), 6, 12));
        return tile;
    };
    makeTile(-14, MaskInteraction::VisibleInsideMask);
    makeTile(14, MaskInteraction::VisibleOutsideMask);
    // A renderer outside the groups is not affected by their masks.
    Add(SolidSprite(green, 4, 4), {0, 20, 0})->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -18, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -10, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 18, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 20), green));
    // Masks draw no colour of their own.
    EXPECT_TRUE(Stage::Testing::Near(At(image, -17, 8), black));
}

TEST_F(SpriteDrawing, MoreMasksThanStencilValuesStartTheStencilOver) {
    // The tile node stays at the origin and the face and mask are placed separately, so a face can
    // be put where its own mask does not reach.
    auto maskedTile = [&](glm::vec3 at, glm::vec3 maskAt, std::uint32_t colour) {
        auto tile = Node::Create("tile");
        tile->AddComponent<SortingGroup>();
        Add(SolidSprite(colour, 12, 12), at, 0, tile)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        auto maskNode = Node::Create("mask", tile);
        maskNode->SetLocalPosition(maskAt);
        maskNode->AddComponent<SpriteMask>()->SetSprite(SolidSprite(Stage::Testing::Rgba(255, 255, 255), 6, 12));
    };
    maskedTile({0, 0, 0}, {-3, 0, 0}, red);
    // These 254 masks and the first make 255, as many as an 8-bit stencil has nonzero values. The
    // next mask has to use a value again. If the first tile's stencil marks were still there, the
    // blue face would pass its test over them and cover the red at pixel -3.
    for (int i = 1; i < 255; ++i) maskedTile({1000, 0, 0}, {1000, 0, 0}, green);
    // The 256th mask lies far away, so its face over the first tile's mask must stay hidden.
    maskedTile({0, 0, 0}, {1000, 0, 0}, blue);
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -3, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 3, 0), black));
}

TEST_F(SpriteDrawing, ClipRectanglesNestAndCutTheirSubtree) {
    auto outer = Node::Create("outer");
    // The outer box spans x -20 to 10 and y -20 to 20, the inner one x 0 to 20 and y -5 to 5.
    // Nested clips intersect, which leaves the inner subtree x 0 to 10 and y -5 to 5.
    outer->AddComponent<ClipBox>()->box = Rect{-20, -20, 30, 40};
    auto inner = Node::Create("inner", outer);
    inner->AddComponent<ClipBox>()->box = Rect{0, -5, 20, 10};
    // Both sprites are larger than either box, so the edges seen in the image come from the clips
    // and not from the sprites.
    Add(SolidSprite(red, 60, 60), {0, 0, 0}, 0, outer);
    Add(SolidSprite(blue, 60, 60), {0, 0, 0}, 1, inner);
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, -20), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -21, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), black));  // outside the outer box
    EXPECT_TRUE(Stage::Testing::Near(At(image, 5, 0), blue));    // inside both
    EXPECT_TRUE(Stage::Testing::Near(At(image, 5, 6), red));     // outside the inner box only
}

TEST_F(SpriteDrawing, AdditiveAndStraightAlphaBlendCorrectly) {
    Add(SolidSprite(Stage::Testing::Rgba(100, 0, 0), 8, 8), {-10, 0, 0});
    // Additive still weighs the source by its alpha: 100 x 128 / 255 is about 50 and 50 x 128 /
    // 255 about 25. Added to the red of 100 below, that gives (150, 25, 0).
    Add(SolidSprite(Stage::Testing::Rgba(100, 50, 0, 128), 8, 8), {-10, 0, 0}, 1)->SetMaterial(Material::Additive);
    // A texture kept straight is premultiplied in the shader instead.
    TextureOptions straight;
    straight.premultiply = false;
    auto texture = MakeTexture(
        4, 4, [](int, int) { return Stage::Testing::Rgba(0, 255, 0, 128); }, straight);
    // Alpha must be applied exactly once, giving 255 x 128 / 255 = 128. Applied twice it would
    // give about 64, and not at all 255.
    Add(Core::MakeShared<Sprite>("straight", texture, Rect{0, 0, 4, 4}), {10, 0, 0});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -10, 0), Stage::Testing::Rgba(150, 25, 0), 4));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 10, 0), Stage::Testing::Rgba(0, 128, 0), 4));
}

TEST_F(SpriteDrawing, ManySpritesOfOneAtlasDrawInOneBatch) {
    SetUp();
    // This has to follow SetUp, which sizes the display to 64 x 64. The orthographic size is half
    // the view's height, so 640 for 1280 pixels keeps one unit to a pixel.
    display->Resize(720, 1280);
    camera->SetOrthographicSize(640);
    auto background = Add(SolidSprite(Stage::Testing::Rgba(40, 90, 200), 720, 1280), {0, 0, 0}, -1);
    (void)background;
    auto atlas = MakeTexture(64, 64, [&](int x, int) { return x < 32 ? red : green; });
    auto left = Core::MakeShared<Sprite>("a", atlas, Rect{0, 0, 32, 64});
    auto right = Core::MakeShared<Sprite>("b", atlas, Rect{32, 0, 32, 64});
    for (int i = 0; i < 300; ++i) {
        // Twenty rows of fifteen tiles, 40 units apart across and 50 up. The tiles are 32 x 64, so
        // neighbouring rows overlap and the drawing order matters even inside the batch.
        const int row = i / 15, column = i % 15;
        auto tile = Add(i % 2 ? left : right, {float(column) * 40 - 300, float(row) * 50 - 500, 0}, i);
        // Tint, alpha and grey differ from the defaults or from tile to tile, and so does the
        // sprite, yet none of these may split the batch: the tiles share one texture.
        tile->SetColor({1, 1, 1, 0.9f});
        tile->SetGreyAmount(i % 3 ? 0.0f : 0.6f);
    }
    Render();
    // One call for the background and one for all the tiles. The items are the 300 tiles and the
    // background.
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 2);
    EXPECT_EQ(Renderer::Instance().LastStats().items, 301);
    // Another texture in the middle of the order splits the run only where a later tile covers it:
    // tile 151 lies at (-260, 0), and no tile reaches (0, 0).
    struct Case {
        const char* name;
        glm::vec3 at;
        int drawCalls;
    };
    // Under tile 151 the calls are background, earlier tiles, the blue sprite and later tiles. At
    // (0, 0) the nearest tiles in the row span x -36 to -4 and 4 to 36, clear of the blue's -2 to
    // 2, so the later tiles join the earlier ones and three calls remain.
    const Case cases[] = {{"under tile 151", {-260, 0, 0}, 4}, {"between the tiles", {0, 0, 0}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = Add(SolidSprite(blue, 4, 4), c.at, 150);
        Render();
        EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, c.drawCalls);
        other->GetNode().Destroy();
        // The blue sprite must be gone before the next case is counted, or it would add to that
        // case's draw calls.
        World::Instance().EndFrame();
    }
}

TEST_F(SpriteDrawing, WhatLiesWhollyOutsideTheViewIsNotDrawn) {
    // The view spans -32..32 both ways. A sprite of its own texture costs a draw call when drawn.
    Add(SolidSprite(red, 8, 8), {0, 0, 0});
    struct Case {
        const char* name;
        glm::vec3 at;
        int drawCalls;
    };
    // The sprite reaches 4 units each way from its centre. At -37 its right edge is at -33, one
    // unit outside the view, while at 32 it spans 28 to 36 and half of it is still visible. The
    // red sprite accounts for one call in each case.
    const Case cases[] = {{"beyond the left edge", {-37, 0, 0}, 1},
                          {"beyond the right edge", {37, 0, 0}, 1},
                          {"above the top", {0, 37, 0}, 1},
                          {"below the bottom", {0, -37, 0}, 1},
                          {"beyond a corner", {40, 40, 0}, 1},
                          {"across the right edge", {32, 0, 0}, 2},
                          {"across the bottom-left corner", {-32, -32, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = Add(SolidSprite(green, 8, 8), c.at, 1);
        const Bitmap image = Render();
        EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, c.drawCalls);
        EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red));
        if (c.drawCalls == 2) {
            // Picks the outermost visible pixel on the side where the sprite sits: 31 at the right
            // or top, -32 at the left or bottom, and 0 along an axis where it is centred.
            const int x = c.at.x > 0 ? 31 : c.at.x < 0 ? -32 : 0, y = c.at.y > 0 ? 31 : c.at.y < 0 ? -32 : 0;
            EXPECT_TRUE(Stage::Testing::Near(At(image, x, y), green)) << "the part inside still shows";
        }
        other->GetNode().Destroy();
        World::Instance().EndFrame();
    }
    // A camera that looks elsewhere sees what the first did not.
    camera->GetNode().SetLocalPosition({100, 0, -10});
    Add(SolidSprite(green, 8, 8), {100, 0, 0}, 1);
    const Bitmap image = Render();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 1);
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), green));
}

TEST_F(SpriteDrawing, ADrawJoinsAnEarlierBatchOnlyPastWhatItDoesNotCover) {
    // One atlas, red on the left and blue on the right; green and yellow have textures of their own.
    auto atlas = MakeTexture(8, 4, [&](int x, int) { return x < 4 ? red : blue; });
    auto redPart = Core::MakeShared<Sprite>("red", atlas, Rect{0, 0, 4, 4});
    auto bluePart = Core::MakeShared<Sprite>("blue", atlas, Rect{4, 0, 4, 4});
    const std::uint32_t yellow = Stage::Testing::Rgba(255, 255, 0);
    int order = 0;
    // Orders rise with each call, so the sequence of calls below is the drawing order, back to
    // front.
    auto add = [&](const Shared<Sprite>& sprite, float x) {
        Add(sprite, {x, 0, 0}, order++)->GetNode().SetLocalScale({2.5f, 2.5f, 1});  // 10 x 10
    };
    add(redPart, -20);
    add(SolidSprite(green, 4, 4), 0);
    add(redPart, 20);                     // clear of the green: joins the first red
    add(SolidSprite(yellow, 4, 4), -20);  // over the first red: stays after it
    add(bluePart, 4);                     // over the green's right side: stays after it
    const Bitmap image = Render();
    // The two reds share a call, followed by the green, the yellow and the blue. The blue uses the
    // reds' atlas too, but joining them would put it beneath the green.
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 4);
    EXPECT_TRUE(Stage::Testing::Near(At(image, 2, 0), blue)) << "the blue still covers the green";
    // The blue spans x -1 to 9 and the green -5 to 5, so at pixel -3 the green is still uncovered.
    EXPECT_TRUE(Stage::Testing::Near(At(image, -3, 0), green));
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), yellow));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 20, 0), red));
}

TEST_F(SpriteDrawing, ADrawPassesUnderTheGapBetweenTheDrawsOfALaterBatch) {
    // A label at each end of a bar is one batch whose box spans the bar; the bar's middle piece
    // meets neither label and joins the first piece's batch, while a piece under a label does not.
    auto atlas = MakeTexture(8, 4, [&](int x, int) { return x < 4 ? red : blue; });
    auto redPart = Core::MakeShared<Sprite>("red", atlas, Rect{0, 0, 4, 4});
    auto bluePart = Core::MakeShared<Sprite>("blue", atlas, Rect{4, 0, 4, 4});
    auto label = SolidSprite(green, 4, 4);
    int order = 0;
    // Pieces are 4 wide here: the labels cover -22 to -18 and 18 to 22, the blue -2 to 2 and the
    // last red 19 to 23. Pixel 18 therefore shows only label, and pixel 22 only the red.
    auto add = [&](const Shared<Sprite>& sprite, float x) { Add(sprite, {x, 0, 0}, order++); };
    add(redPart, -20);
    add(label, -20);
    add(label, 20);
    add(bluePart, 0);  // in the gap: joins the first red
    add(redPart, 21);  // under the right label: stays after it
    const Bitmap image = Render();
    // The calls are the first red with the blue, both labels together, and the last red.
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 3);
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), green));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), blue));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 18, 0), green));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 22, 0), red));
}

TEST_F(SpriteDrawing, AFrameAtRestDrawsWhatItsBuffersHoldAndAChangeIsSentAgain) {
    // The second frame hands the driver nothing new; the third must not draw the kept vertices.
    auto sprite = Add(SolidSprite(red, 8, 8), {-16, 0, 0});
    auto other = Add(SolidSprite(blue, 8, 8), {16, 0, 0}, 1);
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap image = Render();
        EXPECT_TRUE(Stage::Testing::Near(At(image, -16, 0), red));
        EXPECT_TRUE(Stage::Testing::Near(At(image, 16, 0), blue));
    }
    // One sprite changes its place and the other only its colour, so both kinds of change have to
    // reach the buffers. The red's old place must turn black again.
    sprite->GetNode().SetLocalPosition({0, 16, 0});
    other->SetColor({0, 1, 0, 1});
    const Bitmap moved = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(moved, -16, 0), black));
    EXPECT_TRUE(Stage::Testing::Near(At(moved, 0, 16), red));
    EXPECT_TRUE(Stage::Testing::Near(At(moved, 16, 0), black)) << "a blue sprite tinted green shows black";
}

TEST_F(SpriteDrawing, TheDriversTimeInAFramesGlCallsIsCountedOnlyWhenAskedFor) {
    // Each solid sprite has a texture of its own, so the twenty cannot be merged and each costs a
    // draw call.
    for (int i = 0; i < 20; ++i) Add(SolidSprite(i % 2 ? red : blue, 8, 8), {float(i) - 10, 0, 0}, i);
    auto& renderer = Renderer::Instance();
    Render();
    const double atRest = Gl::CallTime::TotalMs();
    Render();
    // Compared exactly, because with counting off nothing at all may be added to the total.
    EXPECT_EQ(Gl::CallTime::TotalMs(), atRest);
    Gl::CallTime::SetCounting(true);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const double before = ThreadCpuMilliseconds(), glBefore = Gl::CallTime::TotalMs();
        // The frame is rendered directly, without the fixture's helper, because reading the pixels
        // back would add GL work that is not part of the frame.
        renderer.RenderFrame();
        const double spent = ThreadCpuMilliseconds() - before, gl = Gl::CallTime::TotalMs() - glBefore;
        EXPECT_EQ(renderer.LastStats().drawCalls, 20);
        // A part of this frame alone, not more than the frame itself.
        EXPECT_GT(gl, 0.0);
        EXPECT_LE(gl, spent);
    }
    // Counting is a program-wide switch, so it is turned off for later tests, and one more frame
    // confirms that the total stands still again.
    Gl::CallTime::SetCounting(false);
    const double counted = Gl::CallTime::TotalMs();
    Render();
    EXPECT_EQ(Gl::CallTime::TotalMs(), counted);
}

}  // namespace
