/*
 * Tests the layer that dims the screen around tutorial targets, and the rectangles left clear in
 * it. The tool fades the alpha of a RawImage in and out, while a mask texture with the holes is
 * painted as soon as Show is called. Alpha changes at a fixed rate in each direction, so the
 * timing tests can turn elapsed seconds into an expected alpha. The last fixture repeats the setup
 * on a small display and reads pixels back.
 */
#include <gtest/gtest.h>

#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Renderer.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/render_Support.h"
#include "tutorial/tools/TutorialHider.h"
#include "tutorial/tools/TutorialToolsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

class TutorialHiderTest : public TutorialToolsTest {
protected:
    void SetUp() override {
        TutorialToolsTest::SetUp();
        tool = Core::MakeShared<TutorialHider>(hider);
        image = hider->GetComponent<Stage::RawImage>();
    }
    // Disposing comes before the fixture tears down the nodes the tool works on. In the disposal
    // test this is a second Dispose, which therefore has to be accepted.
    void TearDown() override {
        tool->Dispose();
        TutorialToolsTest::TearDown();
    }
    float Alpha() const { return image->Alpha(); }
    Core::Callback<void()> Count(int& calls) {
        return Core::Callback<void()>::Unowned([&calls] { ++calls; });
    }
    /// A hole over a 100 x 40 box at (200, 300).
    TutorialHiderHole Hole() {
        return TutorialHiderHole::FromGuiObjectRect(Box("target", {100, 40}, {200, 300})->NodeRef(), "app/mask_rect",
                                                    false, 0);
    }

    Core::Shared<TutorialHider> tool;
    Core::Ref<Stage::RawImage> image;
};

TEST_F(TutorialHiderTest, FadesInAndOutAtTheRateOfTheFullRange) {
    int shown = 0;
    EXPECT_FALSE(hider->ActiveSelf());
    tool->Show({Hole()}, Count(shown));
    EXPECT_TRUE(hider->ActiveSelf());
    EXPECT_EQ(tool->CurrentState(), TutorialHider::State::FadeIn);
    // Alpha rises 0.7 in 0.2 s, or 3.5 a second, so 0.1 s gives 0.35. The two extra frames in the
    // next wait absorb the rounding of time to whole frames.
    Seconds(0.1f);
    EXPECT_NEAR(Alpha(), 0.35f, 0.01f);
    EXPECT_EQ(shown, 0);
    Seconds(0.1f + 2 * Frame);
    EXPECT_NEAR(Alpha(), TutorialHider::MAX_ALPHA, 1e-4f);
    EXPECT_TRUE(tool->IsActive());
    EXPECT_EQ(shown, 1);

    // From full dimming the fade-out takes 0.1 s and leaves the object hidden, its mask released.
    tool->TryHide();
    EXPECT_EQ(tool->CurrentState(), TutorialHider::State::FadeOut);
    Seconds(0.05f);
    EXPECT_NEAR(Alpha(), 0.35f, 0.01f);
    Seconds(0.05f + 2 * Frame);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(tool->CurrentState(), TutorialHider::State::Inactive);
    EXPECT_FALSE(hider->ActiveSelf());
    EXPECT_FALSE(image->GetTexture());
    EXPECT_EQ(shown, 1);
}

TEST_F(TutorialHiderTest, AHideHalfWayInTakesHalfTheTimeAndDropsTheShowCallback) {
    int shown = 0;
    tool->Show({}, Count(shown));
    Seconds(0.1f);
    tool->TryHide();
    // The fade-out covers 0.7 in 0.1 s, so from 0.35 it needs 0.05 s. The longer wait afterwards
    // shows that the dropped callback does not come late.
    Seconds(0.05f + 2 * Frame);
    EXPECT_EQ(tool->CurrentState(), TutorialHider::State::Inactive);
    EXPECT_EQ(Alpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(shown, 0);

    // A show during the fade-out turns back from where the alpha stands.
    tool->Show({}, Count(shown));
    Seconds(0.1f);
    tool->TryHide();
    Seconds(0.02f);
    const float turnedAt = Alpha();
    tool->Show({}, Count(shown));
    // After 0.1 s in and 0.02 s out, alpha stands near 0.35 - 0.14 = 0.21, which leaves 0.49 to
    // climb at 3.5 a second, about 0.14 s. The waits below bracket that moment by two frames on
    // either side.
    const float rest = (TutorialHider::MAX_ALPHA - turnedAt) / 3.5f;
    Seconds(rest - 2 * Frame);
    EXPECT_EQ(shown, 0);
    Seconds(4 * Frame);
    EXPECT_EQ(shown, 1);
}

TEST_F(TutorialHiderTest, ASecondShowRepaintsAndCallsBackAtOnceOrReplacesTheWaitingCallback) {
    int first = 0, second = 0, third = 0;
    tool->Show({Hole()}, Count(first));
    Seconds(0.05f);
    tool->Show({Hole()}, Count(second));  // while fading in: the running fade goes on
    // With the 0.05 s above this makes one full fade of 0.2 s; a fade restarted by the second Show
    // would need 0.05 s more.
    Seconds(0.15f + 2 * Frame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    tool->Show({Hole(), Hole()}, Count(third));  // while in: at once, no new fade
    EXPECT_EQ(third, 1);
    EXPECT_EQ(Alpha(), TutorialHider::MAX_ALPHA);
    EXPECT_TRUE(tool->IsActive());
    EXPECT_TRUE(image->GetTexture());
    Seconds(0.3f);
    // The sum of two is one call each for second and third: first was replaced, and nothing
    // repeats in the extra time.
    EXPECT_EQ(first + second + third, 2);
}

TEST_F(TutorialHiderTest, TheMaskIsAScreenSizedTextureAndTheHoleShapesGoOnceDrawn) {
    tool->Show({Hole(), Hole()}, {});
    ASSERT_TRUE(image->GetTexture());
    EXPECT_EQ(image->GetTexture()->Width(), 1080);
    EXPECT_EQ(image->GetTexture()->Height(), 1920);
    EXPECT_FALSE(maskCanvas->ActiveSelf());
    const auto holes = maskCanvas->Child(0);
    ASSERT_EQ(holes->ChildCount(), 2u);
    // The shapes are marked destroyed at once but stay listed as children until the next frame,
    // which is why the count is 2 here and 0 one frame later.
    for (const auto& shape : holes->Children()) EXPECT_TRUE(shape->IsDestroyed());
    Frames(1);
    EXPECT_EQ(holes->ChildCount(), 0u);

    // A show with no holes still dims the whole screen.
    tool->TryHide();
    Seconds(0.2f);
    tool->Show({}, {});
    Seconds(0.25f);
    EXPECT_TRUE(tool->IsActive());
    EXPECT_TRUE(image->GetTexture());
    EXPECT_EQ(holes->ChildCount(), 0u);
}

TEST_F(TutorialHiderTest, DisposalStopsTheFadeAndHidesAtOnce) {
    int shown = 0;
    tool->Show({Hole()}, Count(shown));
    // Stopping halfway, near alpha 0.35, checks that Dispose jumps to zero without a fade-out and
    // drops the waiting callback.
    Seconds(0.1f);
    tool->Dispose();
    EXPECT_EQ(tool->CurrentState(), TutorialHider::State::Inactive);
    EXPECT_FALSE(hider->ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->GetTexture());
    Seconds(0.3f);
    EXPECT_EQ(shown, 0);
}

struct HoleCase {
    const char* name;
    glm::vec2 size;
    glm::vec2 at;
    glm::vec3 scale;
    // Total growth of each side length: 20 moves each edge out by 10 before scaling, so the hole
    // stays centred on the object.
    float pad;
    TutorialHiderHole::Rect expected;
};

class TutorialHoleTest : public TutorialToolsTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(TutorialHoleTest, GrowsTheRectangleByThePadInTheRootCanvasUnits) {
    const auto& c = GetParam();
    // Inside a panel, as real targets are: the frame is the outermost canvas.
    auto panel = Box("panel", {400, 400}, {0, 0});
    // A canvas of its own makes the panel the nearest candidate, so getting root back shows that
    // the search goes on to the outermost one.
    panel->GetNode().AddComponent<Stage::Canvas>();
    auto target = Box("target", c.size, c.at, panel->NodeRef());
    target->GetNode().SetLocalScale(c.scale);
    EXPECT_EQ(TutorialHiderHole::GetParentRootCanvas(*target), root->GetComponent<Stage::RectTransform>().Get());
    const auto hole = TutorialHiderHole::FromGuiObjectRect(target->NodeRef(), "app/mask_ring", true, c.pad);
    EXPECT_NEAR(hole.CanvasRect.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(hole.CanvasRect.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(hole.CanvasRect.width, c.expected.width, 1e-3f) << c.name;
    EXPECT_NEAR(hole.CanvasRect.height, c.expected.height, 1e-3f) << c.name;
    EXPECT_EQ(hole.MaskSprite, "app/mask_ring");
    EXPECT_TRUE(hole.IsSliced);
}

// In the first case the width is 100 + 20 = 120 and the left edge 200 - 60 = 140. Mirroring makes
// the width -120 and puts x at the right edge, 200 + 60 = 260. With scale 2 the width is (100 +
// 20) * 2 = 240, where padding after the scale would give 220.
INSTANTIATE_TEST_SUITE_P(
    Holes, TutorialHoleTest,
    ::testing::Values(HoleCase{"centred on the object", {100, 40}, {200, 300}, {1, 1, 1}, 20, {140, 270, 120, 60}},
                      HoleCase{"no pad", {100, 40}, {-50, 0}, {1, 1, 1}, 0, {-100, -20, 100, 40}},
                      HoleCase{"mirrored: negative width", {100, 40}, {200, 300}, {-1, 1, 1}, 20, {260, 270, -120, 60}},
                      HoleCase{"pad grows before the scale", {100, 40}, {0, 0}, {2, 2, 1}, 20, {-120, -60, 240, 120}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TutorialToolsTest, AHoleFromAMaskImageTakesItsSpriteAndSlicing) {
    auto rect = Box("mask", {152, 152}, {-300, -800});
    auto image = rect->GetNode().AddComponent<Stage::Image>();
    image->SetSprite("hud/tutorial_mask");
    image->SetType(Stage::Image::Type::Sliced);
    const auto hole = TutorialHiderHole::FromGuiObjectRect(image, 0);
    EXPECT_EQ(hole.MaskSprite, "hud/tutorial_mask");
    EXPECT_TRUE(hole.IsSliced);
    EXPECT_NEAR(hole.CanvasRect.x, -376, 1e-3f);
    EXPECT_NEAR(hole.CanvasRect.width, 152, 1e-3f);
    image->SetType(Stage::Image::Type::Simple);
    EXPECT_FALSE(TutorialHiderHole::FromGuiObjectRect(image, 0).IsSliced);
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

/// The dimming drawn for real: a 108 x 192 screen (the 1080 x 1920 canvas at a tenth) over a white
/// floor, the hole shapes a plain white sprite.
class TutorialHiderPictureTest : public TutorialHiderTest {
protected:
    void SetUp() override {
        display = &Stage::Testing::SharedDisplay();
        display->Resize(108, 192);
        TutorialHiderTest::SetUp();
        // The metrics and the camera get the same size as the display, so that ten canvas units
        // make one pixel; At depends on that scale.
        Stage::ScreenMetrics::SetSize({108, 192});
        Stage::Camera::SetScreenSize({108, 192});
        maskCamera->SetBackgroundColor({0, 0, 0, 0});
        Stage::SpriteRegistry::Instance().Add(Core::MakeShared<Stage::Sprite>(
            "app/mask_rect", Stage::Testing::RenderTest::MakeTexture(4, 4, [](int, int) { return 0xFFFFFFFFu; }),
            Stage::Rect{0, 0, 4, 4}));
        auto floor = Target("floor", {0, 0});
        Stretch(floor->NodeRef());
        // As the first sibling the floor is drawn before the dimming and so lies under it.
        floor->GetNode().SetSiblingIndex(0);
        Stage::Canvas::PrepareFrame();
    }
    void TearDown() override {
        // The registry is a shared instance that outlives the test, so the sprite added in SetUp
        // has to be taken out again.
        Stage::SpriteRegistry::Instance().Remove("app/mask_rect");
        TutorialHiderTest::TearDown();
    }
    /// The picture's pixel at a canvas point (canvas units from the centre, y up).
    std::uint32_t At(glm::vec2 canvasPoint) {
        // A frame is rendered on each call, so the picture shows the current state. Canvas point
        // (-200, 400) becomes pixel (54 - 20, 96 - 40) = (34, 56): the origin moves from the
        // centre to the corner and y turns downwards.
        Stage::Renderer::Instance().RenderFrame();
        const auto picture = display->ReadPixels();
        return picture.At(static_cast<int>(54 + canvasPoint.x / 10), static_cast<int>(96 - canvasPoint.y / 10));
    }

    Stage::Display* display = nullptr;
};

TEST_F(TutorialHiderPictureTest, TheHoleLeavesTheTargetClearAndTheRestIsDimmed) {
    image->SetColor({0, 0, 0, 0});
    tool->Show({TutorialHiderHole::FromGuiObjectRect(Box("target", {200, 200}, {-200, 400})->NodeRef(), "app/mask_rect",
                                                     false, 0)},
               {});
    Seconds(0.25f);
    const std::uint32_t dimmed = Stage::Testing::Rgba(77, 77, 77);  // white under black at 0.7
    // The target covers x from -300 to -100 and y from 300 to 500, so (-200, 150) lies below it in
    // the same column and has to be dimmed. White keeps 255 * 0.3 = 76.5, hence the 77.
    EXPECT_TRUE(Stage::Testing::Near(At({-200, 400}), Stage::Testing::Rgba(255, 255, 255)));
    EXPECT_TRUE(Stage::Testing::Near(At({-200, 150}), dimmed, 4));
    EXPECT_TRUE(Stage::Testing::Near(At({300, -600}), dimmed, 4));

    // No holes: everything dims.
    tool->Show({}, {});
    // The layer is already fully in, so the repainted mask counts at once and no time has to pass
    // first.
    EXPECT_TRUE(Stage::Testing::Near(At({-200, 400}), dimmed, 4));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
