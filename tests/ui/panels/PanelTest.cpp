/*
 * Tests panels through their life: created hidden, shown after a delay and a slide, hidden,
 * disposed of. Panels are attached to boxes on a root canvas, time is advanced with Seconds, and
 * the checks compare state, world position, callbacks and recorded hooks at chosen moments.
 * Several tests change the screen size or the safe insets between those moments, to prove that a
 * panel ends at the place that belongs to the current screen. Screen and insets are static, and a
 * panel has to be disposed of before its node is destroyed, or an error is logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "framework/util/AppQuitUtil.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/SafeArea.h"
#include "stage/scene/TextFields.h"
#include "ui/SceneFixture.h"
#include "ui/fitting/OrientationRect.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/panels/BottomSidePanel.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Game {
namespace {

/// A panel that records its hooks.
class TestPanel : public Panel {
    STAGE_COMPONENT(TestPanel)

public:
    // One entry per hook in call order, so a test can compare the whole sequence and not just
    // counts.
    std::vector<std::string> hooks;
    void SetShowFrom(Core::Ref<Stage::Node> from) { _showFrom = std::move(from); }
    void SetAnchor(Anchor anchor) { _anchor = anchor; }
    /// The panel's own layout for each orientation, as the HUD's panels have one.
    std::function<bool(Stage::Node&)> orientationLayout;
    // True means that a new layout was applied. Without a function set it returns false, so the
    // other tests keep the rectangle's own place.
    bool TakeOrientationLayout() override { return orientationLayout && orientationLayout(GetNode()); }

protected:
    void PerformInit() override {
        // Initialisation is the one hook here that passes on to the base class; the others only
        // record.
        Panel::PerformInit();
        hooks.push_back("init");
    }
    void PerformBeforeShow() override { hooks.push_back("beforeShow"); }
    void PerformAfterShow() override { hooks.push_back("afterShow"); }
    void PerformBeforeHide() override { hooks.push_back("beforeHide"); }
    void PerformAfterHide() override { hooks.push_back("afterHide"); }
    void PerformDispose() override { hooks.push_back("dispose"); }
};

/// A panel with the do-nothing animator.
class InstantPanel : public BasePanel {
    // Adds nothing of its own, so what the test sees is the behaviour of BasePanel.
    STAGE_COMPONENT(InstantPanel)
};

class PanelTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Added to the root before a test creates its panels.
        root->AddComponent<RootCanvasController>();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The insets are static and some tests set a 90-pixel notch, which would otherwise shift
        // panels in later tests.
        Stage::ScreenMetrics::SetSafeInsets(0, 0, 0, 0);
    }
    /// A 300 x 100 panel at (x, y) of the canvas (centre origin).
    Core::Ref<TestPanel> MakePanel(glm::vec2 at = {0, 0}, const char* name = "panel") {
        auto rect = Box(name, {300, 100}, at);
        return rect->GetNode().AddComponent<TestPanel>();
    }
    /// The screen and the root canvas at `size`, as a turn of the phone leaves them.
    void SetScreen(glm::vec2 size) {
        // Two separate values have to agree: the metrics tell code the screen's shape, while the
        // canvas rectangle is what anchored children are laid out against.
        Stage::ScreenMetrics::SetSize(size);
        root->GetComponent<Stage::RectTransform>()->SetSizeDelta(size);
    }
    /// A panel of `size` anchored and pivoted at `corner` of the canvas (0 or 1 on each axis),
    /// springing from a child `fromAt` away.
    struct CornerPanel {
        Core::Ref<Stage::RectTransform> rect;
        Core::Ref<TestPanel> panel;
    };
    // With anchors and pivot on the same corner, the anchored position is simply the distance from
    // that corner. For corner (0, 1), a position of (588, -40) means 588 right of the left edge
    // and 40 below the top.
    CornerPanel MakeCornerPanel(const char* name, glm::vec2 size, glm::vec2 corner, Panel::Anchor anchor,
                                glm::vec2 fromAt) {
        auto rect = Box(name, size);
        rect->SetAnchorMin(corner);
        rect->SetAnchorMax(corner);
        rect->SetPivot(corner);
        auto from = Box("from", {10, 10});
        // Made a child of the panel before it is placed, so fromAt is measured in the panel's
        // space and follows its position and scale.
        from->GetNode().SetParent(rect->NodeRef());
        from->SetAnchoredPosition(fromAt);
        auto panel = rect->GetNode().AddComponent<TestPanel>();
        panel->SetAnchor(anchor);
        panel->SetShowFrom(from->NodeRef());
        return {rect, panel};
    }
    // Both conditions are needed: a panel that blocks raycasts but is not interactable swallows
    // taps without reacting to them.
    static bool Interactive(const BasePanel& panel) {
        return Stage::CanvasGroup::InteractableAt(panel.GetNode()) &&
               Stage::CanvasGroup::BlocksRaycastsAt(panel.GetNode());
    }
};

// Adding the component to an active node is enough to run init, with no frame stepped. The one
// lock counted here is held by the hidden state itself.
TEST_F(PanelTest, ANewPanelIsHiddenInactiveAndLocked) {
    auto panel = MakePanel();
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Hided);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(panel->InteractionLockCount(), 1);
    EXPECT_EQ(panel->hooks, std::vector<std::string>{"init"});
}

TEST_F(PanelTest, ShowWaitsTheDelayThenSpringsAndTakesTapsOnlyWhenShown) {
    auto panel = MakePanel();
    std::vector<int> calls;
    panel->Show(Core::Callback<void()>::Unowned([&] { calls.push_back(1); }));
    panel->Show(Core::Callback<void()>::Unowned([&] { calls.push_back(2); }));
    EXPECT_TRUE(panel->GetNode().ActiveSelf()) << "a panel without showFrom is visible at once";
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Showing);
    // Stops 0.05 s short of the 0.9 s total; the next 0.1 s passes it. A second Show during that
    // time must neither restart the delay nor lose its callback.
    Seconds(0.85f);
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Showing) << "0.5 s delay plus 0.4 s slide";
    EXPECT_FALSE(Interactive(*panel));
    EXPECT_TRUE(calls.empty());
    Seconds(0.1f);
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown);
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "one animation, both callbacks in order";
    EXPECT_TRUE(Interactive(*panel));
    EXPECT_EQ(panel->GetNode().Position(), glm::vec3(0, 0, 0)) << "without showFrom it does not move";

    int shownAgain = 0;
    panel->Show(Core::Callback<void()>::Unowned([&] { ++shownAgain; }));
    EXPECT_EQ(shownAgain, 1) << "a shown panel calls back at once";
}

// Each reversal first finishes the animation that is running, including its callback, and only
// then begins the new one. No frame is stepped between a call and its check, so all of this
// happens inside the call.
TEST_F(PanelTest, OppositeRequestsCompleteTheRunningAnimationFirst) {
    auto panel = MakePanel();
    std::vector<std::string> order;
    panel->Show(Core::Callback<void()>::Unowned([&] { order.push_back("shown"); }));
    // Still within the 0.5 s delay, so even a show that has not begun to slide is completed.
    Seconds(0.2f);
    panel->Hide(Core::Callback<void()>::Unowned([&] { order.push_back("hidden"); }));
    EXPECT_EQ(order, std::vector<std::string>{"shown"}) << "the show completes at once";
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Hiding);

    panel->Show(Core::Callback<void()>::Unowned([&] { order.push_back("shown again"); }));
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"})) << "the hide completes at once";
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Showing);
    EXPECT_TRUE(panel->GetNode().ActiveSelf()) << "reactivated by the new show";
    Seconds(1.0f);
    EXPECT_EQ(order.back(), "shown again");
    // Animations cut short still run their closing hooks: each "before" is followed by its
    // "after", in the same order as for undisturbed ones.
    EXPECT_EQ(panel->hooks, (std::vector<std::string>{"init", "beforeShow", "afterShow", "beforeHide", "afterHide",
                                                      "beforeShow", "afterShow"}));

    int hidden = 0;
    panel->Hide(Core::Callback<void()>::Unowned([&] { ++hidden; }));
    // Enough for the 0.4 s slide alone, so a hide has no half-second delay as a show does.
    Seconds(0.45f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(panel->InteractionLockCount(), 1) << "a hidden panel holds one lock";
}

// The panel's own place is y = 800 and showFrom is at 1200. The offset of -90 applies to both ends
// of the movement: shown at 800 - 90 = 710, hidden at 1200 - 90 = 1110.
TEST_F(PanelTest, ItSpringsFromShowFromAndAvoidsTheNotch) {
    auto from = Box("from", {10, 10}, {0, 1200});
    auto panel = MakePanel({0, 800});
    panel->SetAnchor(Panel::Anchor::Top);
    panel->SetShowFrom(from->NodeRef());
    panel->GetNode().AddComponent<Stage::SafeArea>()->SetSide(Stage::SafeArea::ESide::Top);
    // No insets are set in this test, so the offset is given directly.
    panel->SetOffset({0, -90, 0});  // what a safe area hands a panel under a 90-pixel notch

    panel->Show();
    // Just inside the 0.5 s delay; during it the panel stands at exactly 1200, without the offset.
    Seconds(0.45f);
    EXPECT_EQ(panel->GetNode().Position().y, 1200) << "waits at showFrom during the delay";
    Seconds(0.5f);
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown);
    EXPECT_NEAR(panel->GetNode().Position().y, 710, 1) << "its place, moved clear of the notch";

    panel->Hide();
    Seconds(0.45f);
    EXPECT_NEAR(panel->GetNode().Position().y, 1110, 1e-3) << "back out to showFrom (notch kept)";
}

TEST_F(PanelTest, ASafeAreaListedBeforeThePanelHandsItTheNotch) {
    // As a template lists them: the safe area is created first and applies before the panel exists.
    Stage::ScreenMetrics::SetSafeInsets(0, 90, 0, 0);
    auto rect = Box("panel", {300, 100}, {0, 800});
    // The order of these two components is the point of the test: the panel must still receive an
    // offset worked out before it existed.
    rect->GetNode().AddComponent<Stage::SafeArea>()->SetSide(Stage::SafeArea::ESide::Top);
    auto panel = rect->GetNode().AddComponent<TestPanel>();
    panel->SetAnchor(Panel::Anchor::Top);
    EXPECT_EQ(panel->SafeAreaOffset(), glm::vec3(0, -90, 0));
    // If the rectangle were moved as well, the notch would count twice and the panel would end at
    // 800 - 180 = 620 instead of 710.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 800)) << "the panel moves, not the rectangle";

    panel->Show();
    Seconds(1.0f);
    EXPECT_NEAR(panel->GetNode().Position().y, 710, 1) << "shown clear of the notch";
}

// The panel sits 160 below the top edge, and the notch adds 90, which makes 250. Layout after a
// turn places the rectangle again, and the offset must survive that.
TEST_F(PanelTest, AShownPanelKeepsClearOfTheNotchWhenTheScreenTurns) {
    // A turn tells the safe areas first; the canvas lays itself (and the panel) out afterwards.
    Stage::ScreenMetrics::SetSafeInsets(0, 90, 0, 0);
    auto rect = Box("panel", {300, 100}, {0, 800});
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, -160});
    rect->GetNode().AddComponent<Stage::SafeArea>()->SetSide(Stage::SafeArea::ESide::Top);
    auto panel = rect->GetNode().AddComponent<TestPanel>();
    panel->SetAnchor(Panel::Anchor::Top);
    panel->Show();
    Seconds(1.0f);
    // Measured from the canvas's top edge, so one expected value serves both sizes: y is 540 - 250
    // = 290 lying and 960 - 250 = 710 standing.
    const auto topDistance = [&] {
        return root->GetComponent<Stage::RectTransform>()->WorldCorners()[1].y - panel->GetNode().Position().y;
    };
    EXPECT_NEAR(topDistance(), 250, 1) << "its place plus the notch";

    for (glm::vec2 size : {glm::vec2(1920, 1080), glm::vec2(1080, 1920)}) {
        SCOPED_TRACE(size.x);
        // SetScreen is not used here because the insets have to change between the metrics and the
        // canvas size, to keep the order described above.
        Stage::ScreenMetrics::SetSize(size);
        Stage::ScreenMetrics::SetSafeInsets(0, 90, 0, 0);  // the notch stays at the top as the screen turns
        root->GetComponent<Stage::RectTransform>()->SetSizeDelta(size);
        Seconds(0.1f);
        EXPECT_NEAR(topDistance(), 250, 1) << "still its place plus the notch after the layout";
    }
}

// Turning at 0.2 s falls in the delay, at 0.7 s halfway through the slide. A target fixed at the
// start of the show would leave the panel at its portrait place in both cases.
TEST_F(PanelTest, APanelShowingWhileTheScreenTurnsEndsAtItsNewPlace) {
    struct Case {
        const char* name;
        float turnAfter;  // seconds after Show
    };
    for (const Case& c : {Case{"during the delay", 0.2f}, Case{"during the slide", 0.7f}}) {
        SCOPED_TRACE(c.name);
        // The previous case leaves the screen lying, so each one starts again from portrait.
        SetScreen({1080, 1920});
        const auto topRight = [&](const char* name, glm::vec2 at) {
            auto rect = Box(name, {300, 100});
            rect->SetAnchorMin({1, 1});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition(at);
            return rect;
        };
        // Starts 200 above the canvas and is anchored on its own, as a sibling of the panel. After
        // the turn it must be looked up again, since its y changes from 960 + 200 to 540 + 200.
        auto from = topRight("from", {-200, 200});
        auto rect = topRight("panel", {-200, -160});
        auto panel = rect->GetNode().AddComponent<TestPanel>();
        panel->SetAnchor(Panel::Anchor::TopRight);
        panel->SetShowFrom(from->NodeRef());

        panel->Show();
        Seconds(c.turnAfter);
        SetScreen({1920, 1080});
        // One full second after the turn covers what remains of the 0.9 s in either case.
        Seconds(1.0f);
        ASSERT_EQ(panel->State(), BasePanel::PanelState::Shown);
        const glm::vec3 at = panel->GetNode().Position();
        EXPECT_NEAR(at.x, 960 - 200, 1) << "by the right edge of the turned screen";
        EXPECT_NEAR(at.y, 540 - 160, 1) << "under its top edge";

        panel->Hide();
        Seconds(0.5f);
        EXPECT_NEAR(panel->GetNode().Position().y, 540 + 200, 1) << "out to where showFrom now is";
        // Disposed of before the nodes are destroyed, because destroying an undisposed panel logs
        // an error.
        panel->Dispose();
        from->GetNode().Destroy();
        rect->GetNode().Destroy();
    }
}

// The turn happens while the panel is hidden, and the third case goes back to portrait, to show
// that the lying place is not kept from the second.
TEST_F(PanelTest, APanelPlacedByOrientationShowsAtThePlaceOfTheScreenItOpensOn) {
    // A window's gems: beside the middle standing, at the left margin lying. The window is opened,
    // closed, and opened again after the screen has turned.
    SetScreen({1080, 1920});
    const auto gems = MakeCornerPanel("gems", {300, 100}, {0, 1}, Panel::Anchor::TopLeft, {0, 320});
    const auto& rect = gems.rect;
    const auto& panel = gems.panel;
    // Set before the orientation component is bound; it is the place that the standing cases must
    // return to.
    rect->SetAnchoredPosition({588, -40});
    Stage::TextFields::Values values{{"landscapeAt", "48 40"}};
    Stage::TextFields reader(values);
    rect->GetNode().AddComponent<OrientationRect>()->Bind(reader);
    // The distance from the canvas's left edge stays comparable between sizes, while world x does
    // not: that edge is at -540 standing and at -960 lying.
    const auto leftDistance = [&] {
        return panel->GetNode().Position().x - root->GetComponent<Stage::RectTransform>()->WorldCorners()[1].x;
    };
    struct Case {
        const char* name;
        glm::vec2 screen;
        float left;
    };
    for (const Case& c : {Case{"standing", {1080, 1920}, 588}, Case{"lying", {1920, 1080}, 48},
                          Case{"standing again", {1080, 1920}, 588}}) {
        SCOPED_TRACE(c.name);
        SetScreen(c.screen);
        Seconds(0.1f);
        panel->Show();
        Seconds(1.0f);
        ASSERT_EQ(panel->State(), BasePanel::PanelState::Shown);
        EXPECT_NEAR(leftDistance(), c.left, 1);
        panel->Hide();
        Seconds(0.5f);
    }
}

TEST_F(PanelTest, APanelWithALayoutForEachOrientationTakesItWhenTheScreenTurns) {
    // A bottom-left button: 40 from the left edge at full size standing, 200 from it at 0.8 lying.
    // The screen turns while it shows, and while it is hidden.
    SetScreen({1080, 1920});
    const auto button = MakeCornerPanel("button", {152, 152}, {0, 0}, Panel::Anchor::BottomLeft, {0, -360});
    const auto& rect = button.rect;
    const auto& panel = button.panel;
    // Matches neither 0 nor 1, so the first call always applies a layout.
    int laidOut = -1;
    panel->orientationLayout = [&](Stage::Node& node) {
        const int standing = Stage::ScreenMetrics::Size().x < Stage::ScreenMetrics::Size().y ? 1 : 0;
        // Reports no change when the orientation is the same, so repeated calls leave the position
        // and scale alone.
        if (standing == laidOut) return false;
        laidOut = standing;
        rect->SetAnchoredPosition(standing ? glm::vec2{40, 56} : glm::vec2{200, 40});
        node.SetLocalScale(glm::vec3(standing ? 1.0f : 0.8f));
        return true;
    };
    // Called directly once, so that the portrait layout is in place before the first Show.
    panel->orientationLayout(rect->GetNode());
    // The pivot is the bottom-left corner, so this distance equals the anchored position, and
    // scaling the node does not change it.
    const auto place = [&] {
        const auto corner = root->GetComponent<Stage::RectTransform>()->WorldCorners()[0];
        return glm::vec2(panel->GetNode().Position()) - glm::vec2(corner);
    };
    panel->Show();
    Seconds(1.0f);
    EXPECT_NEAR(place().x, 40, 1);
    struct Case {
        const char* name;
        glm::vec2 screen;
        bool hiddenWhileTurning;
        glm::vec2 at;
        float scale;
    };
    // The cases depend on their order, each starting where the last one ended. The third starts
    // from a panel shown in portrait, hides it, turns the screen, and shows it again.
    for (const Case& c : {Case{"lying, turned while shown", {1920, 1080}, false, {200, 40}, 0.8f},
                          Case{"standing, turned while shown", {1080, 1920}, false, {40, 56}, 1.0f},
                          Case{"lying, turned while hidden", {1920, 1080}, true, {200, 40}, 0.8f}}) {
        SCOPED_TRACE(c.name);
        if (c.hiddenWhileTurning) {
            panel->Hide();
            Seconds(0.5f);
        }
        SetScreen(c.screen);
        Seconds(0.1f);
        if (c.hiddenWhileTurning) {
            panel->Show();
            Seconds(1.0f);
        }
        ASSERT_EQ(panel->State(), BasePanel::PanelState::Shown);
        EXPECT_NEAR(place().x, c.at.x, 1);
        EXPECT_NEAR(place().y, c.at.y, 1);
        EXPECT_FLOAT_EQ(panel->GetNode().LocalScale().x, c.scale);
    }
    panel->Hide();
    Seconds(0.5f);
    // The child is placed from the panel's centre, 76 above the pivot (half of 152), and 360 below
    // that: 76 - 360 = -284. Scaled by 0.8 this is -227.2, and with the layout's y of 40 the panel
    // ends at -187.2.
    EXPECT_NEAR(place().y, 40 + 0.8f * (76 - 360), 1) << "out to where the lying layout has showFrom";
    panel->Dispose();
    rect->GetNode().Destroy();
}

// The locks are counted on a shown panel, which has released its own. Two adds and one remove
// leave one lock, so it stays closed to taps; three removes with no add stop at zero and do not go
// negative.
TEST_F(PanelTest, InteractionLocksAreCounted) {
    struct Case {
        const char* name;
        int adds, removes;
        bool interactive;
    };
    for (const Case& c : {Case{"two adds, one remove", 2, 1, false}, Case{"balanced", 2, 2, true},
                          Case{"remove without add", 0, 3, true}}) {
        SCOPED_TRACE(c.name);
        // The case's name also names the node, which keeps the panels of the loop apart.
        auto panel = MakePanel({0, 0}, c.name);
        panel->Show();
        Seconds(1.0f);
        for (int i = 0; i < c.adds; ++i) panel->AddInteractionLock("test");
        for (int i = 0; i < c.removes; ++i) panel->RemoveInteractionLock("test");
        EXPECT_EQ(Interactive(*panel), c.interactive);
        EXPECT_GE(panel->InteractionLockCount(), 0);
        panel->Dispose();
    }
    auto panel = MakePanel({0, 0}, "history");
    for (int i = 0; i < 20; ++i) panel->AddInteractionLock("tag" + std::to_string(i));
    // The history is bounded: twenty adds leave 11 entries, and the newest is last.
    ASSERT_EQ(panel->InteractionLockHistory().size(), 11u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the entry begins with this text.
    EXPECT_EQ(panel->InteractionLockHistory().back().rfind("[AddInteractionLock] tag19 called by: history at ", 0), 0u);
    EXPECT_NE(panel->InteractionLockHistory().back().find("panel state: Hided"), std::string::npos);
    panel->Dispose();
}

TEST_F(PanelTest, ErrorsNameThePanelAndItsPath) {
    auto node = Stage::Node::Create("loose", root);
    // Deactivated before the component is added, since adding it to an active node would
    // initialise it at once.
    node->SetActive(false);
    auto panel = node->AddComponent<TestPanel>();  // never created by the scene
    try {
        panel->Show();
        FAIL() << "a show before initialisation throws";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Panel [Canvas/loose] error: not initialized yet (TestPanel)");
    }
    node->Destroy();
    EXPECT_TRUE(errors.empty()) << "a panel that never came up has nothing to dispose";

    auto shown = MakePanel();
    // Dispose leaves the node in place, so the panel can still be called. Hide then does nothing
    // and drops its callback, while Show throws.
    shown->Dispose();
    int called = 0;
    shown->Hide(Core::Callback<void()>::Unowned([&] { ++called; }));
    EXPECT_EQ(called, 0) << "hide on a disposed panel is ignored";
    EXPECT_THROW(shown->Show(), std::logic_error);
    EXPECT_EQ(shown->hooks.back(), "dispose");
}

// The first part leaves out Dispose and expects exactly one logged error, with the panel's path
// and class. The second does the same while the quitting flag is set and expects none.
TEST_F(PanelTest, DestroyedUndisposedLogsExceptWhileQuitting) {
    auto panel = MakePanel();
    EXPECT_NO_THROW(panel->GetNode().Destroy());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find(
            "Panel [Canvas/panel] error: dispose method must be called before destroy, but it wasn't (TestPanel)"),
        std::string::npos);

    // Emptied so that the first part's error does not count in the second.
    errors.clear();
    Core::AppQuitUtil::isAppQuitting = true;
    MakePanel()->GetNode().Destroy();
    // The flag is static; left set, it would silence the same error in later tests.
    Core::AppQuitUtil::isAppQuitting = false;
    EXPECT_TRUE(errors.empty());
}

// No time is stepped between the calls, so each state is reached before Show or Hide returns, with
// no delay or slide.
TEST_F(PanelTest, TheDefaultAnimatorCompletesInsideTheCall) {
    auto node = Box("instant", {100, 100});
    auto panel = node->GetNode().AddComponent<InstantPanel>();
    panel->Show();
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown);
    panel->Hide();
    EXPECT_EQ(panel->State(), BasePanel::PanelState::Hided);
    panel->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
