/*
 * Checks the level HUD's panels one by one on a test canvas, with no level running. Panels are
 * built from their templates, driven through their public calls and then read back through node
 * paths, label texts and sprite names. Panels made through the Panel helper are remembered and
 * disposed before the base teardown. The boost tests add a loaded boosts panel and change counts
 * through the player's controller, so they also cover how the items follow that controller.
 */
#include <gtest/gtest.h>

#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/hud/LevelHiderPanel.h"
#include "level/hud/LevelHudFixture.h"
#include "level/hud/LevelInfoPanel.h"
#include "level/hud/LevelPagePanel.h"
#include "level/hud/LevelTitlePanel.h"
#include "level/hud/TilesLayout.h"
#include "library/records/shop/MarketLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/controllers/BoostsController.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render/textures/Sprite.h"
#include "support/RecordingAnalytics.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

// Gives an empty reference when the template yields no node, so callers assert the result before
// using it.
template <class T>
Core::Ref<T> MakeHud(const char* name, Core::Ref<Stage::Node> parent) {
    auto node = HudPorts::InstantiateTemplate(name, std::move(parent));
    return node ? node->GetComponent<T>() : Core::Ref<T>();
}

std::string TextOf(const Core::Ref<Stage::Node>& node, const char* path) {
    auto found = node->Find(path);
    auto text = found ? found->GetComponent<Stage::Text>() : Core::Ref<Stage::Text>();
    return text ? text->GetText() : "<none>";
}

class LevelHudPanelsTest : public LevelHudTest {
protected:
    void TearDown() override {
        // A test may dispose its own panel, as the golden counter test does, so disposed ones are
        // skipped. This runs ahead of the base teardown because the list holds plain pointers that
        // own nothing.
        for (auto* panel : panels)
            if (panel && !panel->IsDisposed()) panel->Dispose();
        LevelHudTest::TearDown();
    }
    template <class T>
    Core::Ref<T> Panel(const char* name) {
        auto panel = MakeHud<T>(name, canvas);
        // A failed build is not stored; the caller sees the empty reference and asserts on it.
        if (panel) panels.push_back(panel.Get());
        return panel;
    }
    std::vector<BasePanel*> panels;
};

TEST_F(LevelHudPanelsTest, TheLayoutTakesTheWideVariantOnlyAbove2042AndTheHorizontalOneInLandscape) {
    // Built with MakeHud and not Panel, so this layout is not in the list that TearDown disposes.
    auto layout = MakeHud<TilesLayout>("TilesLayout", canvas);
    ASSERT_TRUE(layout);
    EXPECT_EQ(TilesLayout::Instance().Get(), layout.Get());
    struct Case {
        bool vertical;
        float height;
        const char* variant;
    };
    // The threshold itself still belongs to the normal variant: 2042 gives "ver" and 2043 gives
    // "verWide". In landscape the height does not matter, so 2500 stays "hor".
    const Case cases[] = {
        {true, 1920, "ver"}, {true, 2042, "ver"}, {true, 2043, "verWide"}, {false, 1080, "hor"}, {false, 2500, "hor"}};
    for (const auto& c : cases)
        EXPECT_EQ(layout->ChooseVariant(c.vertical, c.height)->GetNode().Name(), c.variant) << c.height;

    // The size has to be set before Init, which picks the current variant from the screen and
    // leaves the other two inactive.
    Stage::ScreenMetrics::SetSize({1920, 1080});
    layout->Init();
    auto hor = layout->CurrentVariant();
    ASSERT_TRUE(hor);
    EXPECT_EQ(hor->GetNode().Name(), "hor");
    for (const char* other : {"ver", "verWide"}) EXPECT_FALSE(layout->GetNode().Find(other)->ActiveSelf()) << other;
    // The layout's areas are those of the current variant, so callers need not know which variant
    // is in use.
    EXPECT_EQ(layout->BoostsArea().Get(), hor->boostsArea.Get());
    EXPECT_EQ(layout->BoardArea().Get(), hor->boardArea.Get());
    // Index 2 has an area and 3 has none, which gives an empty reference. The boosts panel's
    // GetItem differs: it takes ids 1 to 3.
    ASSERT_TRUE(layout->GetBoostItemArea(2));
    EXPECT_EQ(layout->GetBoostItemArea(2)->Name(), "shuffle");
    EXPECT_FALSE(layout->GetBoostItemArea(3));
}

TEST_F(LevelHudPanelsTest, PageDotsShowForTwoPagesAndTheDotKeepsToTheTable) {
    auto page = Panel<LevelPagePanel>("LevelPagePanel");
    ASSERT_TRUE(page);
    auto back = page->GetNode().Find("back");
    auto dot = page->GetNode().Find("back/dot")->GetComponent<Stage::RectTransform>();
    page->SetPageCount(1);
    EXPECT_FALSE(back->ActiveSelf());
    page->SetPageCount(2);
    EXPECT_TRUE(back->ActiveSelf());
    // The order matters. After 5 the dot stands at 38, so -2 passes only if the index is clamped
    // to the first dot; ignoring a bad index would leave the dot at 38.
    const std::pair<int, float> cases[] = {{0, -37}, {1, 38}, {5, 38}, {-2, -37}};
    for (const auto& [index, x] : cases) {
        page->SetPageIndex(index);
        EXPECT_FLOAT_EQ(dot->AnchoredPosition().x, x) << index;
    }
    // The panel lives through the loading run: a one-page level after a two-page one hides the dots.
    page->SetPageCount(1);
    EXPECT_FALSE(back->ActiveSelf());
}

TEST_F(LevelHudPanelsTest, TitleAndGoldenCounterTexts) {
    auto title = Panel<LevelTitlePanel>("LevelTitlePanel");
    auto golden = Panel<LevelGoldenPanel>("LevelGoldenPanel");
    ASSERT_TRUE(title && golden);
    EXPECT_EQ(LevelTitlePanel::Instance().Get(), title.Get());
    title->SetLevelNum(12);
    EXPECT_EQ(TextOf(title->NodeRef(), "pill/label"), "Level 12");

    golden->Load(5);
    EXPECT_EQ(TextOf(golden->NodeRef(), "pill/count"), "0 / 5");
    // The count rises within this call, as no frame runs before the label is read.
    golden->ShowIconFlyFx({100, 100}, true);
    EXPECT_EQ(TextOf(golden->NodeRef(), "pill/count"), "1 / 5");
    // A second Load replaces the goal and also clears the one already collected: "1 / 5" becomes
    // "0 / 3".
    golden->Load(3);
    EXPECT_EQ(TextOf(golden->NodeRef(), "pill/count"), "0 / 3");
    golden->Dispose();
    EXPECT_FALSE(LevelGoldenPanel::Instance());
}

TEST_F(LevelHudPanelsTest, TheInfoPanelNamesTheTargetLevelOrAQuestionMark) {
    auto info = Panel<LevelInfoPanel>("LevelInfoPanel");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Title(), "Level");
    // No level screen aims at a level here.
    info->Show();
    EXPECT_EQ(TextOf(info->NodeRef(), "pill/label"), "Level ?");
    // The order is passed by pointer, so the numbered label can be checked without a level being
    // aimed at.
    const int order = 12;
    EXPECT_EQ(LevelInfoPanel::LabelText(info->Title(), &order), "Level 12");
}

TEST_F(LevelHudPanelsTest, TheHiderMapsTheScreenOntoItsTextureAndCatchesTouchesOnlyOutsideItsForms) {
    // The ratio is 1024 / 1920, about 0.5333. The far corner gives 1079 * 0.5333 = 575.47 and 1919
    // * 0.5333 = 1023.47, hence pixel 575, 1023, which is still inside a texture of 1024 rows.
    const std::pair<glm::vec2, glm::ivec2> pixels[] = {
        {{0, 0}, {0, 0}}, {{1079, 1919}, {575, 1023}}, {{540, 960}, {288, 512}}};
    for (const auto& [screen, pixel] : pixels) EXPECT_EQ(LevelHider::RenderPixelOf(screen, 1024.0f / 1920), pixel);
    // The used width is 1080 * 1024 / 1920 = 576 pixels, and 576 / 1024 = 0.5625. The height fills
    // the whole texture, and its minus sign makes v run from 1 down to 0.
    const Stage::Rect uv = LevelHider::UvRectFor({0, 0, 1, 1}, {1080, 1920}, 1024.0f / 1920);
    EXPECT_FLOAT_EQ(uv.x, 0);
    EXPECT_FLOAT_EQ(uv.y, 1);  // the screen's bottom is the texture's last used row
    EXPECT_FLOAT_EQ(uv.width, 0.5625f);
    EXPECT_FLOAT_EQ(uv.height, -1);

    auto hider = Panel<LevelHiderPanel>("LevelHiderPanel");
    ASSERT_TRUE(hider);
    hider->Init();
    // Unlike Hide below, this switches the node off at once, with no frames in between.
    hider->ForceHide();
    EXPECT_FALSE(hider->GetNode().ActiveSelf());
    ASSERT_TRUE(hider->RenderTexture());
    EXPECT_EQ(hider->RenderTexture()->Width(), LevelHider::RAW_IMAGE_SIZE);
    EXPECT_FLOAT_EQ(hider->Ratio(), 1024.0f / 1920);
    auto& events = Stage::EventSystem::Instance();
    EXPECT_FALSE(events.IsPointOverUI({100, 100}));

    auto form = Core::MakeShared<Stage::Sprite>("form", Core::MakeShared<Stage::Texture>(), Stage::Rect{0, 0, 8, 8});
    // The form covers x 200 to 600 and y 300 to 400. So 300, 350 lies inside it, while 300, 450 is
    // in the same column but 50 below its edge.
    hider->Show({{form, {200, 300, 400, 100}}}, true);
    EXPECT_TRUE(hider->IsActive());
    EXPECT_TRUE(hider->GetNode().ActiveSelf());
    // No frame has run since Show, so the canvas is prepared by hand before the event system is
    // asked what lies under a point.
    Stage::Canvas::PrepareFrame();
    // A touch on the form reaches what lies below (here nothing); elsewhere the dimmer takes it.
    EXPECT_FALSE(hider->IsScreenPointHidden({300, 350}));
    EXPECT_FALSE(events.IsPointOverUI({300, 350}));
    EXPECT_TRUE(hider->IsScreenPointHidden({100, 100}));
    EXPECT_TRUE(events.IsPointOverUI({100, 100}));
    EXPECT_TRUE(hider->IsScreenPointHidden({300, 450}));

    // Hiding has two stages: the hider stops being active and stops covering points at once, while
    // its node may stay on for a while. The 40 frames of 1/60 s give it about 0.67 s to go off.
    hider->Hide();
    EXPECT_FALSE(hider->IsActive());
    EXPECT_FALSE(hider->IsScreenPointHidden({100, 100}));
    Frames(40, 1.0f / 60);
    EXPECT_FALSE(hider->GetNode().ActiveSelf());
}

class LevelBoostsTest : public LevelHudPanelsTest {
protected:
    // A fatal assertion here keeps the test body from running, so the tests can use the panel and
    // its three items without checking them again.
    void SetUp() override {
        LevelHudPanelsTest::SetUp();
        panel = Panel<LevelBoostsPanel>("LevelBoostsPanel");
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->Items().size(), 3u);
        panel->Load();
    }
    Core::Ref<BoostsController> Boosts() { return player->Boosts(); }
    std::string Badge(int id) {
        auto fone = panel->GetItem(id)->GetNode().Find("button/badge")->GetComponent<Stage::Image>();
        return fone->Sprite();
    }
    Core::Ref<LevelBoostsPanel> panel;
};

TEST_F(LevelBoostsTest, ABadgeFollowsTheCountEvenWhileTheTapBuysOrUses) {
    for (int id = 1; id <= 3; ++id) {
        auto item = panel->GetItem(id);
        ASSERT_TRUE(item);
        // The action type's numeric value has to match the boost id, since the tests use the same
        // number for both.
        EXPECT_EQ(static_cast<int>(item->BoostActionType()), id);
        EXPECT_FALSE(item->ShowsCount()) << id;
        EXPECT_EQ(Badge(id), "hud/badge_green");
        EXPECT_TRUE(item->GetNode().Find("button/badge/plus")->ActiveSelf());
    }
    // Ids start at 1, so both neighbours of the range 1 to 3 give an empty reference.
    EXPECT_FALSE(panel->GetItem(0));
    EXPECT_FALSE(panel->GetItem(4));
    // Three bought in a window: the label follows without a reload, also while the panel is hidden.
    Boosts()->ChangeBoostData(2, 3, true);
    EXPECT_TRUE(panel->GetItem(2)->ShowsCount());
    EXPECT_EQ(TextOf(panel->GetItem(2)->NodeRef(), "button/badge/count"), "3");
    EXPECT_EQ(Badge(2), "hud/badge_count");
    EXPECT_FALSE(panel->GetItem(2)->GetNode().Find("button/badge/plus")->ActiveSelf());
    EXPECT_FALSE(panel->GetItem(1)->ShowsCount());
    // The last one used: the buy state at once.
    Boosts()->ChangeBoostData(2, -3, true);
    EXPECT_FALSE(panel->GetItem(2)->ShowsCount());
    EXPECT_EQ(Badge(2), "hud/badge_green");
}

TEST_F(LevelBoostsTest, ATapThatCannotActTakesNothingAndABoostWithoutShopOpensNothing) {
    panel->Show();
    // Owning one boost sends the tap down the use path and not the buy path.
    Boosts()->ChangeBoostData(1, 1, false);
    // No level is playing: there is no boost action view to act, so the boost stays.
    panel->GetItem(1)->OnButtonClick({});
    EXPECT_EQ(Boosts()->GetBoostCount(1), 1);
    // Boost 3 has no shop record: a tap with none left does nothing (and nothing throws).
    ASSERT_FALSE(panel->GetItem(3)->Market());
    panel->GetItem(3)->OnButtonClick({});
    EXPECT_FALSE(windows->HasOpenedWindows());
    EXPECT_EQ(Boosts()->GetBoostCount(3), 0);
    // In the fixture's library market record 1 drops boost 1, so this item does have something to
    // sell.
    ASSERT_TRUE(panel->GetItem(1)->Market());
    EXPECT_EQ(panel->GetItem(1)->Market()->id, 1);
}

TEST_F(LevelBoostsTest, AUsedBoostLogsItsPriceAndOneWithoutAShopCountsNothing) {
    // The recorder stands in as the only analytics service, so the events can be read back by
    // name.
    auto spends = Core::MakeShared<RecordingAnalytics>(static_cast<std::int32_t>(EBroadcastChannel::Quorlin));
    GameAnalyticsController::InitializeServices({spends});
    panel->GetItem(1)->LogSpend();
    // Boost 3 is owned by no shop record: its use is still logged, at price 0.
    ASSERT_FALSE(panel->GetItem(3)->Market());
    EXPECT_NO_THROW(panel->GetItem(3)->LogSpend());
    const auto logged = spends->Named("BOOST_SPEND_LEVEL");
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].Int("boost_id"), 1);
    // This is the full price of market record 1, which drops three boosts: 30 is logged, not 10
    // for a single one.
    EXPECT_EQ(logged[0].Int("spend_amount"), 30);
    EXPECT_EQ(logged[1].Int("boost_id"), 3);
    EXPECT_EQ(logged[1].Int("spend_amount"), 0);
    // The services are set through a static call, so they are cleared here to keep this recorder
    // out of later tests.
    GameAnalyticsController::Reset();
}

TEST_F(LevelBoostsTest, LockedItemsTakeNoPressUntilUnlocked) {
    // One call has to reach the button of each item, and one unlock has to free them all again.
    panel->LockItems();
    for (const auto& item : panel->Items()) EXPECT_TRUE(item->Button()->IsLocked());
    panel->UnlockItems();
    for (const auto& item : panel->Items()) EXPECT_FALSE(item->Button()->IsLocked());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
