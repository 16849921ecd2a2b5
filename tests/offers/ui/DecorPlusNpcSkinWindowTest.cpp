/*
 * Checks what taps on an item do while the decor plus skin window's strip is gliding. The fixture
 * builds the window from a small inline template and passes taps straight to its click handler.
 * The test steps frames by hand and reads the strip's normalized position to see where each glide
 * ended.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "offers/OfferFixture.h"
#include "offers/ui/decorskin/DecorPlusNpcSkinItem.h"
#include "offers/ui/decorskin/DecorPlusNpcSkinSpecialOfferWindow.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

/// The strip of the decor plus skin window: a viewport of 400 over a strip of 1000, items 200 wide.
const char* const DecorStripTemplate =
    R"(<Node name="DecorStrip" size="800 600"><CanvasGroup/><UiTransition/><WindowDummy/>
    <DecorPlusNpcSkinSpecialOfferWindow scrollRect="#strip" content="#content" itemsPanel="#viewport"
        decorItemTemplate="#template"/>
    <Node name="strip" anchor="center" size="400 200">
      <ScrollRect content="#content" viewport="#viewport" horizontal="true" vertical="false"/>
      <Node name="viewport" anchor="left" pivot="0 0.5" size="400 200">
        <Node name="content" anchor="left" pivot="0 0.5" size="1000 200">
          <Node name="near" anchor="left" size="200 200"><Image sprite="kit/white"/><Button/><DecorPlusNpcSkinItem/></Node>
        </Node>
      </Node>
    </Node>
    <Node name="template" size="200 200" active="false"/>
  </Node>)";

class DecorPlusNpcSkinWindowTest : public OfferTest {
protected:
    // The template source must be in place before the window is instantiated, because its name is
    // looked up there.
    void SetUp() override {
        OfferTest::SetUp();
        Stage::RectTransform::InstallTemplateAttributes();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "test/DecorStrip") return std::string(DecorStripTemplate);
            return std::nullopt;
        });
        At(0);
        StartAndFinalize();
        window = Stage::Templates::Instantiate<DecorPlusNpcSkinSpecialOfferWindow>("test/DecorStrip");
        ASSERT_TRUE(window);
        strip = window->GetNode().FindDeep("strip")->GetComponent<Stage::ScrollRect>();
        item = window->GetNode().FindDeep("near")->GetComponent<DecorPlusNpcSkinItem>();
        // Far from the strip's end in view: a tap on it glides the strip towards it.
        item->GetNode().GetComponent<Stage::RectTransform>()->SetAnchoredPosition({100, 0});
    }
    // The window is disposed of while its template source is still set; then the source and the
    // cache are emptied so that the next test does not meet this strip. A failed set-up can leave
    // the window empty, hence the check.
    void TearDown() override {
        if (window && !window->IsDisposed()) window->Dispose(true);
        Frames(1, 0.016f);
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        OfferTest::TearDown();
    }
    void Tap() { window->OnItemClick(Ref<BaseButton>(item.Get())); }

    Ref<DecorPlusNpcSkinSpecialOfferWindow> window;
    Ref<Stage::ScrollRect> strip;
    Ref<DecorPlusNpcSkinItem> item;
};

// The second tap comes 5 frames in, about 0.08 s, and must neither restart the glide nor add to
// it, or the strip would end past 0.1. The 40 frames after it, about 0.67 s, are enough for a
// glide to end.
TEST_F(DecorPlusNpcSkinWindowTest, ATapDuringTheGlideLetsItRunToItsEnd) {
    ASSERT_NEAR(strip->NormalizedPosition().x, 0, 1e-4);
    Tap();
    EXPECT_TRUE(window->ItemsScrolling());
    EXPECT_FALSE(item->BubbleShown()) << "a glide shows no bubble";
    Frames(5, 1.0f / 60);
    Tap();
    Frames(40, 1.0f / 60);
    EXPECT_FALSE(window->ItemsScrolling());
    // Half an item's width of the strip's 1000: a tenth of its range.
    EXPECT_NEAR(strip->NormalizedPosition().x, 0.1f, 1e-3);
    Tap();
    Frames(40, 1.0f / 60);
    EXPECT_NEAR(strip->NormalizedPosition().x, 0.2f, 1e-3) << "and the next tap glides again";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
