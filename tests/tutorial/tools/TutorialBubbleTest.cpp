/*
 * Tests the tutorial bubble at three levels: the search for a size that fits the text, the
 * placement inside a parent, and the live bubble with its show and hide animations. The first two
 * call static functions with plain numbers and need no scene. The last instantiates the bubble
 * from a template and steps time through the animations, with a few frames of slack around their
 * ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "tutorial/tools/TutorialBubble.h"
#include "tutorial/tools/TutorialToolsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Layout = TutorialStepLibItem::Layout;
using HAlign = TutorialStepLibItem::HAlign;
using VAlign = TutorialStepLibItem::VAlign;

/// The sizes tried in a parent until the text fits where `fits` says.
std::vector<glm::vec2> Tries(glm::vec2 parent, const std::function<bool(glm::vec2)>& fits, glm::vec2* result) {
    // {123, 45} is the size to keep when nothing can be tried, a value the search's own steps
    // never reach.
    std::vector<glm::vec2> tried;
    *result = TutorialBubble::FitSize(parent, {123, 45}, [&](glm::vec2 size) {
        tried.push_back(size);
        return fits(size);
    });
    return tried;
}

TEST(TutorialBubbleSizing, GrowsHeightOutsideAndWidthInsideWhileHeightOverWidthStaysAboveTheLeast) {
    glm::vec2 size;
    const auto tried = Tries(
        {1080, 1920}, [](glm::vec2 s) { return s.x >= 900 && s.y >= 320; }, &size);
    // Width restarts at 700 for each height and grows by 40. At height 280 the row ends after 780,
    // since 280/780 is about 0.359 while 280/820, about 0.341, falls under the least ratio. The
    // next row has height 320 and stops at 900, where the text fits.
    const std::vector<glm::vec2> expected{{700, 280}, {740, 280}, {780, 280}, {700, 320}, {740, 320},
                                          {780, 320}, {820, 320}, {860, 320}, {900, 320}};
    EXPECT_EQ(tried, expected);
    EXPECT_EQ(size, glm::vec2(900, 320));

    // A text that fits at once keeps the least size.
    Tries(
        {1080, 1920}, [](glm::vec2) { return true; }, &size);
    EXPECT_EQ(size, glm::vec2(700, 280));
}

TEST(TutorialBubbleSizing, ATextThatNeverFitsEndsAtTheLastSizeTriedInsideTheMargins) {
    glm::vec2 size;
    const auto tried = Tries(
        {1080, 1920}, [](glm::vec2) { return false; }, &size);
    // Sizes move in steps of 40 from 700 x 280, so the search ends on the last step inside the
    // margins: 1060 wide would leave 10 a side, and 1880 high would leave exactly 20, which is
    // already refused.
    EXPECT_EQ(size, glm::vec2(1020, 1840));
    for (glm::vec2 s : tried) {
        EXPECT_LE(s.x, 1080 - 2 * TutorialBubble::MARGIN);
        EXPECT_LE(s.y, 1920 - 2 * TutorialBubble::MARGIN);
        EXPECT_GE(s.y / s.x, TutorialBubble::MIN_ASPECT_RATIO);
    }
    // Landscape: the height runs out first.
    Tries(
        {1920, 1080}, [](glm::vec2) { return false; }, &size);
    EXPECT_EQ(size, glm::vec2(1860, 1000));
}

TEST(TutorialBubbleSizing, AParentWithNoRoomToGrowKeepsTheSizeItHad) {
    // Each parent fails in one direction: 300 is too low for the least height of 280 plus margins,
    // and 700 too narrow for the least width plus margins. No size is tried, so the current one
    // comes back.
    for (glm::vec2 parent : {glm::vec2{1080, 300}, glm::vec2{700, 1920}}) {
        glm::vec2 size;
        EXPECT_TRUE(Tries(
                        parent, [](glm::vec2) { return false; }, &size)
                        .empty());
        EXPECT_EQ(size, glm::vec2(123, 45));
    }
}

struct PlaceCase {
    const char* name;
    HAlign h;
    VAlign v;
    glm::ivec2 padding;
    glm::vec2 leftTop;  // the bubble's left and top edges, measured right and down from the parent's corner
};

class TutorialBubblePlacing : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TutorialBubblePlacing, KeepsTheBubbleTwentyInsideBeforeAndAfterThePadding) {
    const auto& c = GetParam();
    Layout layout;
    layout.hAlign = c.h;
    layout.vAlign = c.v;
    layout.padding.x = c.padding.x;
    layout.padding.y = c.padding.y;
    // The position is the bubble's centre, with y negative below the parent's top, so half of 700
    // and half of 280 turn it into the left and top edges.
    const glm::vec2 centre = TutorialBubble::PlacedPosition(layout, {1080, 1920}, {700, 280});
    EXPECT_EQ(centre.x - 350, c.leftTop.x) << c.name;
    EXPECT_EQ(-centre.y - 140, c.leftTop.y) << c.name;
}

// With 20 kept free, Right gives 1080 - 20 - 700 = 360; padding 30 would make it 390 and is
// clamped back. Bottom gives 1920 - 20 - 280 = 1620, where a further 200 is clamped likewise. The
// vertical centre is (1920 - 280) / 2 = 820, and padding 100 makes it 920. Tests are named by
// index because gtest does not allow spaces or commas in test names.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TutorialBubblePlacing,
    ::testing::Values(
        PlaceCase{"right, padding taken back", HAlign::Right, VAlign::Top, {30, 0}, {360, 20}},
        PlaceCase{"under the centre line", HAlign::Center, VAlign::UnderCenter, {0, 0}, {190, 960}},
        PlaceCase{"above the centre line", HAlign::LeftOfCenter, VAlign::AboveCenter, {0, 0}, {20, 680}},
        PlaceCase{"right of centre, padded down", HAlign::RightOfCenter, VAlign::Center, {0, 100}, {360, 920}},
        PlaceCase{"left, padded out of the parent", HAlign::Left, VAlign::Bottom, {-50, 200}, {20, 1620}},
        PlaceCase{"an unknown value is centred", static_cast<HAlign>(9), static_cast<VAlign>(9), {0, 0}, {190, 820}}),
    [](const auto& info) { return std::to_string(info.index); });

class TutorialBubbleTest : public TutorialToolsTest {
protected:
    void SetUp() override {
        TutorialToolsTest::SetUp();
        bubble = Stage::Templates::Instantiate<TutorialBubble>("hud/TutorialBubble", contentLayer);
        ASSERT_TRUE(bubble);
        bubble->Init();
        data.text = "Tap three equal tiles to clear them!";
        data.vLayout.hAlign = HAlign::Center;
        data.vLayout.vAlign = VAlign::UnderCenter;
        data.hLayout.hAlign = HAlign::Right;
    }
    Core::Callback<void()> Count(int& calls) {
        return Core::Callback<void()>::Unowned([&calls] { ++calls; });
    }
    Core::Ref<Stage::RectTransform> Rect() const { return bubble->GetNode().GetComponent<Stage::RectTransform>(); }

    Core::Ref<TutorialBubble> bubble;
    TutorialStepLibItem::Bubble data;
};

TEST_F(TutorialBubbleTest, SpringsInPlacedByThePortraitLayoutAndRefusesASecondShow) {
    EXPECT_FALSE(bubble->GetNode().ActiveSelf());
    int shown = 0;
    bubble->Show(data, Count(shown));
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_TRUE(bubble->GetNode().ActiveSelf());
    EXPECT_NEAR(bubble->GetNode().LocalScale().x, 0.85f, 1e-4f);
    EXPECT_EQ(bubble->GetNode().Find("text")->GetComponent<Stage::Text>()->GetText(), data.text);
    const glm::vec2 size = Rect()->SizeDelta();
    EXPECT_GE(size.x, TutorialBubble::MIN_WIDTH);
    EXPECT_GE(size.y, TutorialBubble::MIN_HEIGHT);
    EXPECT_EQ(Rect()->AnchoredPosition().y, -(960 + size.y / 2));  // its top on the centre line
    // The inner try compares the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                bubble->Show(data, {});
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "already active!");
                throw;
            }
        },
        std::logic_error);
    // The scale starts at 0.85, overshoots to 1.05 at 0.1 s and settles at exactly 1 by about 0.3
    // s. The callback waits for that end, not for the first pass through full size.
    Seconds(0.1f);
    EXPECT_NEAR(bubble->GetNode().LocalScale().x, 1.05f, 0.01f);
    EXPECT_EQ(shown, 0);
    Seconds(0.2f + 2 * Frame);
    EXPECT_EQ(bubble->GetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(TutorialBubbleTest, HidesWithItsAnimationShownOrNotAndForceHideCallsNothing) {
    int shown = 0, hidden = 0;
    bubble->Show(data, Count(shown));
    Seconds(0.1f);
    bubble->Hide(Count(hidden));  // cuts the show short: its callback never comes
    // The hide takes about 0.175 s: two frames short of that the bubble is still active, two
    // frames past it the bubble is gone and its text cleared.
    Seconds(0.175f - 2 * Frame);
    EXPECT_TRUE(bubble->IsActive());
    Seconds(4 * Frame);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(bubble->GetNode().ActiveSelf());
    EXPECT_EQ(bubble->GetNode().Find("text")->GetComponent<Stage::Text>()->GetText(), "");
    EXPECT_EQ(hidden, 1);

    // Hiding a bubble that is already hidden still reports back, so a caller that waits for the
    // callback can go on.
    bubble->Hide(Count(hidden));
    Seconds(0.2f);
    EXPECT_EQ(hidden, 2);

    bubble->Show(data, Count(shown));
    bubble->ForceHide();
    EXPECT_FALSE(bubble->IsActive());
    Seconds(0.5f);
    EXPECT_EQ(shown, 0);
    EXPECT_NO_THROW(bubble->Show(data, {}));
    // Lets the show of about 0.3 s run out before the fixture is torn down.
    Seconds(0.35f);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
