/*
 * Drives the debug overlay by taps on a small tree written as XML text, and checks the menu, the
 * ring of node buttons and the widgets that nodes open. Make hands the templates to the template
 * system through a source callback, creates the overlay under the canvas root and, unless told
 * otherwise, shows it. The helpers then find the centre button and the ring's buttons by node
 * name, and a probe widget counts its life cycle in static counters. Frame advances the world one
 * step, which drawing and the removal of destroyed nodes wait for.
 */
#include "devtools/hud/HUDDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"

#include "devtools/hud/core/HUDWidget.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

/// A plain entry of the test tree.
class ProbeNode : public HUDNode {
    STAGE_COMPONENT(ProbeNode)
};
STAGE_REGISTER(ProbeNode);

/// A widget that counts its life cycle and closes itself through its node on request; its own
/// close button (when its template has one) applies a change's close: widget, then menu.
class ProbeWidget : public HUDWidget {
    STAGE_COMPONENT(ProbeWidget)

public:
    void Bind(Core::Fields& fields) override {
        HUDWidget::Bind(fields);
        FIELDS(fields, _close);
    }
    void Initialize() override {
        ++initialized;
        // Only the ClosingProbe template sets this field; in the plain Probe it stays null and the
        // widget can be closed only from code or through its node.
        if (_close) _close->AddClickListener(this, &ProbeWidget::OnClose);
    }
    void Draw() override { ++drawn; }
    void OnDismiss() override {
        ++dismissed;
        // The listener points at this widget, so it is taken off while both the widget and the
        // button still exist.
        if (_close) _close->RemoveListenersOf(this);
        HUDWidget::OnDismiss();
    }
    void Close() { CloseThroughNode(); }

    // Static because the tests read the counts after an instance has gone. They add up over all
    // instances, so SetUp zeroes them for each test.
    static inline int initialized = 0, drawn = 0, dismissed = 0;

private:
    void OnClose(Core::Ref<BaseButton>) { CloseWidgetAndMenu(); }

    Core::Ref<BaseButton> _close;
};
STAGE_REGISTER(ProbeWidget);

namespace {

/// The overlay over a tree of `topCount` toggles with the probe widget; the first entry is a button
/// with a two-level sub-menu ("Deep" under "Sub").
std::string OverlayTemplate(int topCount, bool subWidget, const std::string& extra) {
    std::string tree = std::string(R"(<Node name="Sub"><ProbeNode nType="Button" title="Sub")") +
                       (subWidget ? R"( widgetPrefab="Probe")" : "") + R"(/>
                            <Node name="Deep"><ProbeNode nType="Button" title="Deep"/>
                              <Node name="Leaf"><ProbeNode title="Leaf"/></Node>
                            </Node>
                            <Node name="Other"><ProbeNode title="Other" icon="gear"/></Node>
                          </Node>)";
    // "Sub" is the first of the topCount entries, so the loop starts at 1: a count of 12 gives Sub
    // and T1 to T11. Entries passed in extra come on top of that count.
    for (int i = 1; i < topCount; ++i)
        tree += "<Node name=\"T" + std::to_string(i) + "\"><ProbeNode title=\"T" + std::to_string(i) +
                "\" widgetPrefab=\"Probe\"/></Node>";
    tree += extra;
    // The tree stands under an inactive node and only describes the menu; the buttons on screen
    // are made from the NodeButton template and placed under "root", the centre button. That one
    // is 200 high and the radius setting is 0.5, which gives the distance of 400 checked below.
    return R"(<Node name="HUD" anchor="stretch">
                <HUDDelegate tree="#tree" rootNode="#root" prefabNode="NodeButton" widgetsRoot="#widgets"
                             nodeRadius="0.5" openBtn="#open" openBtnImgs="closed open"/>
                <Node name="widgets" anchor="stretch"/>
                <Node name="open" anchor="top-left" size="100 100"><Image/><Button/><DummyButton/></Node>
                <Node name="root" anchor="center" size="200 200" active="false">
                  <Image/><Button/><DummyButton/>
                  <Node name="Text"><Text/></Node>
                </Node>
                <Node name="tree" active="false">)" +
           tree + "</Node></Node>";
}

class HUDDelegateTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // The templates use attributes such as anchor and size, so these must be installed before
        // the first Make.
        Stage::RectTransform::InstallTemplateAttributes();
        ProbeWidget::initialized = ProbeWidget::drawn = ProbeWidget::dismissed = 0;
    }
    void TearDown() override {
        // The source callback captures this fixture, so it is removed before the fixture goes. The
        // cache is emptied too, as other tests may use the same template names for different
        // content.
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        CanvasFixture::TearDown();
    }
    Core::Ref<HUDDelegate> Make(int topCount, bool subWidget = false, bool show = true, const std::string& extra = {}) {
        // Kept in a member because the callback reads it when the template is asked for, and it
        // has to live as long as the callback is installed.
        overlay = OverlayTemplate(topCount, subWidget, extra);
        Stage::Templates::SetSource([this](std::string_view name) -> std::optional<std::string> {
            if (name == "Overlay") return overlay;
            if (name == "NodeButton")
                return R"(<Node name="NodeButton" size="120 120"><Image/><Button/><DummyButton/>
                            <Node name="Icon"><Image/></Node><Node name="Title"><Text/></Node></Node>)";
            // Not needed until a node opens its widget: the node's widgetPrefab is looked up
            // through this same source.
            if (name == "Probe") return R"(<Node name="Probe"><ProbeWidget/></Node>)";
            if (name == "ClosingProbe")
                return R"(<Node name="ClosingProbe"><ProbeWidget close="#close"/>
                            <Node name="close" size="100 100"><Image/><Button/><DummyButton/></Node></Node>)";
            return std::nullopt;
        });
        auto hud = Stage::Templates::Instantiate<HUDDelegate>("Overlay", root);
        if (show) hud->Show();
        return hud;
    }
    // Presses the button component directly, with no pointer position, so a passing tap says
    // nothing about whether the button can be reached on the screen.
    static void Tap(const Core::Ref<Stage::Node>& node) { node->GetComponent<BaseButton>()->Press(); }
    static Core::Color Look(const Core::Ref<Stage::Node>& button) {
        return button->GetComponent<Stage::Image>()->Color();
    }
    static Core::Ref<Stage::Node> Centre(HUDDelegate& hud) { return hud.rootNode->NodeRef(); }
    // Ring buttons are children of the centre button and carry the name of their tree node, not
    // its title. Returns null when that node's level is not laid out.
    static Core::Ref<Stage::Node> Laid(HUDDelegate& hud, const char* name) { return Centre(hud)->Find(name); }
    static std::string CentreTitle(HUDDelegate& hud) {
        return Centre(hud)->Find("Text")->GetComponent<Stage::Text>()->GetText();
    }
    static void Frame() { Stage::World::Instance().Step(1.0f / 60); }
    static int Instances(HUDDelegate& hud, const std::string& name) {
        int count = 0;
        // A destroyed node can stay among the children until the next frame, so it is left out and
        // the count is right straight after a dismissal. Each comparison adds 0 or 1.
        for (const auto& child : hud.widgetsRoot->Children()) count += child->Name() == name && !child->IsDestroyed();
        return count;
    }

    std::string overlay;
};

TEST_F(HUDDelegateTest, OpenButtonAlternatesAndAWidgetsCloseLetsTheNextTapOpen) {
    auto hud = Make(12);
    auto open = hud->preferences.openBtn->NodeRef();
    EXPECT_FALSE(Centre(*hud)->ActiveSelf());
    Tap(open);
    EXPECT_TRUE(hud->IsPresented());
    EXPECT_TRUE(Centre(*hud)->ActiveSelf());
    EXPECT_EQ(CentreTitle(*hud), "Root");
    Tap(open);
    EXPECT_FALSE(hud->IsPresented());
    EXPECT_FALSE(Centre(*hud)->ActiveSelf());
    Tap(open);
    // Closes the menu without the button. If the button merely alternated on its own, the next tap
    // would count as a closing one and the menu would stay shut.
    hud->CloseHUD();
    Tap(open);
    EXPECT_TRUE(hud->IsPresented());
}

TEST_F(HUDDelegateTest, TwelveNodesShrinkToFitAndTheFirstStandsStraightAbove) {
    for (int count : {12, 10}) {
        auto hud = Make(count);
        Tap(hud->preferences.openBtn->NodeRef());
        auto first = Laid(*hud, "Sub");
        ASSERT_TRUE(first);
        // Up to ten nodes keep their full size and beyond that the scale is 10 / count: twelve
        // nodes give about 0.833, ten give 1.
        const float expected = count > 10 ? 10.f / 12.f : 1.f;
        EXPECT_NEAR(first->LocalScale().x, expected, 1e-5f) << count;
        const glm::vec2 at = first->GetComponent<Stage::RectTransform>()->AnchoredPosition();
        EXPECT_NEAR(at.x, 0, 1e-3f);
        EXPECT_NEAR(at.y, 400, 1e-3f);  // 200 high over a radius divisor of 0.5
        const glm::vec2 second = Laid(*hud, "T1")->GetComponent<Stage::RectTransform>()->AnchoredPosition();
        EXPECT_GT(second.x, 0) << "clockwise";
        // Removes this overlay and lets a frame pass, so that the next count starts without it.
        hud->GetNode().Destroy();
        Frame();
    }
}

TEST_F(HUDDelegateTest, SubMenusGoDownByTitleAndBackByStoredNamesToRoot) {
    auto hud = Make(12);
    Tap(hud->preferences.openBtn->NodeRef());
    auto centre = hud->rootNode->NodeRef();
    // The centre button goes back one level, and here there is no level above.
    Tap(centre);  // at the top level nothing happens
    EXPECT_EQ(hud->currentNodeID, 0);
    Tap(Laid(*hud, "Sub"));
    Frame();
    EXPECT_EQ(CentreTitle(*hud), "Sub");
    Tap(Laid(*hud, "Deep"));
    Frame();
    EXPECT_EQ(CentreTitle(*hud), "Deep");
    EXPECT_TRUE(Laid(*hud, "Leaf"));
    // The trail holds one entry for each level, here Root, Sub and Deep; going back twice leaves
    // only Root.
    EXPECT_EQ(hud->currentNodeInfo.size(), 3u);
    Tap(centre);
    Frame();
    EXPECT_EQ(CentreTitle(*hud), "Sub");
    Tap(centre);
    Frame();
    EXPECT_EQ(CentreTitle(*hud), "Root");
    EXPECT_EQ(hud->currentNodeID, 0);
    EXPECT_EQ(hud->currentNodeInfo.size(), 1u);
    // T11 is the last top entry, so finding it shows that the ring was laid out again to its end.
    EXPECT_TRUE(Laid(*hud, "T11"));
}

TEST_F(HUDDelegateTest, AToggleOpensAndClosesItsWidgetAndAWidgetClosingFromCodeKeepsItInStep) {
    auto hud = Make(12);
    Tap(hud->preferences.openBtn->NodeRef());
    auto button = Laid(*hud, "T1");
    Tap(button);
    // An opened widget is named after its template with "_hud" added.
    auto widget = hud->widgetsRoot->Find("Probe_hud");
    ASSERT_TRUE(widget);
    EXPECT_EQ(ProbeWidget::initialized, 1);
    // Initialize has already run inside the tap, whereas drawing needs a frame.
    Frame();
    EXPECT_GE(ProbeWidget::drawn, 1);
    // Grey marks a toggle that is on, white one that is off.
    EXPECT_EQ(button->GetComponent<Stage::Image>()->Color(), (Core::Color{0.5f, 0.5f, 0.5f, 1}));
    widget->GetComponent<ProbeWidget>()->Close();
    Frame();
    EXPECT_FALSE(hud->widgetsRoot->Find("Probe_hud"));
    EXPECT_EQ(ProbeWidget::dismissed, 1);
    EXPECT_EQ(button->GetComponent<Stage::Image>()->Color(), (Core::Color{1, 1, 1, 1}));
    // Opens the widget again only because closing from code also turned the toggle off; a toggle
    // left on would take this tap as a request to close.
    Tap(button);
    EXPECT_TRUE(hud->widgetsRoot->Find("Probe_hud"));
}

TEST_F(HUDDelegateTest, CloseFromCodeDoesNothingWhileTheNodesLevelIsNotLaidOut) {
    auto hud = Make(12);
    Tap(hud->preferences.openBtn->NodeRef());
    Tap(Laid(*hud, "T1"));
    auto widget = hud->widgetsRoot->Find("Probe_hud");
    // Going into Sub replaces the ring, so T1 no longer has a button. Closing goes through that
    // button, and the widget therefore stays. A menu that is merely closed keeps its buttons, and
    // there the close works.
    Tap(Laid(*hud, "Sub"));
    Frame();
    widget->GetComponent<ProbeWidget>()->Close();
    Frame();
    EXPECT_TRUE(hud->widgetsRoot->Find("Probe_hud"));
}

TEST_F(HUDDelegateTest, ANodeShowsItsIconOrElseItsTitleAndTheOpenButtonItsTwoLooks) {
    auto hud = Make(12);
    auto open = hud->preferences.openBtn->NodeRef();
    auto look = open->GetComponent<Stage::Image>();
    // Half transparent while the menu is closed and opaque while it is open; the sprite changes
    // along with it.
    EXPECT_EQ(look->Color(), (Core::Color{1, 1, 1, 0.5f}));
    Tap(open);
    EXPECT_EQ(look->Sprite(), "open");
    EXPECT_EQ(look->Color(), (Core::Color{1, 1, 1, 1}));
    Tap(Laid(*hud, "Sub"));
    // Deep has no icon, so its image is switched off and the title shows. Other has both an icon
    // and a title, and the icon wins: its label is left empty.
    auto titled = Laid(*hud, "Deep"), pictured = Laid(*hud, "Other");
    EXPECT_FALSE(titled->Find("Icon")->GetComponent<Stage::Image>()->Enabled());
    EXPECT_EQ(titled->Find("Title")->GetComponent<Stage::Text>()->GetText(), "Deep");
    EXPECT_TRUE(pictured->Find("Icon")->GetComponent<Stage::Image>()->Enabled());
    EXPECT_EQ(pictured->Find("Icon")->GetComponent<Stage::Image>()->Sprite(), "gear");
    EXPECT_EQ(pictured->Find("Title")->GetComponent<Stage::Text>()->GetText(), "");
    Tap(open);
    EXPECT_EQ(look->Sprite(), "closed");
    EXPECT_EQ(look->Color(), (Core::Color{1, 1, 1, 0.5f}));
}

TEST_F(HUDDelegateTest, AToggleTappedTwiceClosesItsWidgetAndTurnsWhiteAgain) {
    auto hud = Make(12);
    Tap(hud->preferences.openBtn->NodeRef());
    auto button = Laid(*hud, "T1");
    Tap(button);
    // The second tap acts on the same button, since opening a widget does not lay the ring out
    // anew.
    Tap(button);
    Frame();
    EXPECT_FALSE(hud->widgetsRoot->Find("Probe_hud"));
    EXPECT_EQ(Look(button), (Core::Color{1, 1, 1, 1}));
    // One dismissal for one opening: the closing tap must not dismiss the widget twice.
    EXPECT_EQ(ProbeWidget::dismissed, 1);
}

// The menu is usually closed by the time a widget's own close button is tapped: the node's button is
// inactive then, and the widget must still close with its toggle turned off.
TEST_F(HUDDelegateTest, AWidgetClosesThroughItsNodeWhileTheMenuIsClosed) {
    auto hud = Make(12);
    auto open = hud->preferences.openBtn->NodeRef();
    Tap(open);
    auto button = Laid(*hud, "T1");
    Tap(button);
    Tap(open);
    ASSERT_FALSE(hud->IsPresented());
    hud->widgetsRoot->Find("Probe_hud")->GetComponent<ProbeWidget>()->Close();
    Frame();
    EXPECT_FALSE(hud->widgetsRoot->Find("Probe_hud"));
    EXPECT_EQ(Look(button), (Core::Color{1, 1, 1, 1}));
    Tap(open);
    // The button reference taken before the menu closed is still good, as closing only deactivates
    // the ring.
    Tap(button);
    EXPECT_TRUE(hud->widgetsRoot->Find("Probe_hud")) << "the next tap opens it again";
}

TEST_F(HUDDelegateTest, AButtonWithASubMenuAndAWidgetOpensBothOnEveryTap) {
    auto hud = Make(12, true);
    Tap(hud->preferences.openBtn->NodeRef());
    Tap(Laid(*hud, "Sub"));
    EXPECT_EQ(CentreTitle(*hud), "Sub");
    EXPECT_TRUE(Laid(*hud, "Deep"));
    EXPECT_EQ(ProbeWidget::initialized, 1);
    // Sub is the first root entry. It is called directly because its button left the ring when its
    // own sub-menu opened.
    hud->rootNodes.front().node->OnClick();
    // Unlike a toggle, a node of type Button has no on state, so a second click adds a widget and
    // does not close the first.
    EXPECT_EQ(ProbeWidget::initialized, 2) << "a further instance";
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 2);
    hud->rootNodes.front().node->DismissWidget();
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 1) << "one of the two closes";
    hud->rootNodes.front().node->DismissWidget();
    // One call more than there are widgets: with nothing left to close it does nothing, and the
    // dismissed count stays at 2.
    hud->rootNodes.front().node->DismissWidget();
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 0);
    EXPECT_EQ(ProbeWidget::dismissed, 2);
}

// A widget's own button that applies a change closes the widget (and with it the button being
// tapped) and then the menu, all inside the button's click: nothing of it may be used once gone.
TEST_F(HUDDelegateTest, AWidgetDestroyedInsideItsOwnButtonsClickLeavesNoError) {
    std::vector<std::string> errors;
    auto previous = Core::Log::SetListener([&errors](std::string_view message, std::string_view, Core::LogType type) {
        // Keeps whatever is neither a plain message nor a warning, so errors of any other type
        // fail the test.
        if (type != Core::LogType::Log && type != Core::LogType::Warning) errors.emplace_back(message);
    });
    auto hud = Make(12, false, true,
                    R"(<Node name="Closing"><ProbeNode title="Closing" widgetPrefab="ClosingProbe"/></Node>)");
    auto open = hud->preferences.openBtn->NodeRef();
    Tap(open);
    auto button = Laid(*hud, "Closing");
    Tap(button);
    auto widget = hud->widgetsRoot->Find("ClosingProbe_hud");
    ASSERT_TRUE(widget);
    Frame();
    Tap(widget->Find("close"));
    // The dismissal happens during the click itself, before any frame has passed.
    EXPECT_EQ(ProbeWidget::dismissed, 1);
    // The frames let the delayed destruction finish while the listener is still recording, so
    // errors raised by it are caught as well.
    Frame();
    Frame();
    Core::Log::SetListener(previous);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(hud->widgetsRoot->Find("ClosingProbe_hud"));
    EXPECT_FALSE(hud->IsPresented());
    EXPECT_EQ(Look(button), (Core::Color{1, 1, 1, 1}));
    Tap(open);
    Tap(button);
    EXPECT_TRUE(hud->widgetsRoot->Find("ClosingProbe_hud")) << "the toggle stayed in step";
}

TEST_F(HUDDelegateTest, ANodeActiveAtStartOpensItsWidgetOnceTheOverlayShowsAndItsFirstTapClosesIt) {
    const std::string started =
        R"(<Node name="Started"><ProbeNode title="Started" widgetPrefab="Probe" isActiveOnStart="true"/></Node>)";
    const bool development = Stage::Time::IsDevelopmentBuild();
    // Outside a development build the overlay stays hidden once made. The flag matters only while
    // Make runs, so it is put back right after.
    Stage::Time::SetDevelopmentBuild(false);
    auto hidden = Make(3, false, false, started);
    Stage::Time::SetDevelopmentBuild(development);
    // The widget's node is created together with the overlay, but under a hidden parent, so its
    // Initialize does not run yet.
    EXPECT_TRUE(hidden->widgetsRoot->Find("Probe_hud"));
    Frame();
    EXPECT_EQ(ProbeWidget::initialized, 0) << "a hidden overlay's widget waits to be shown";
    hidden->Show();
    Frame();
    EXPECT_EQ(ProbeWidget::initialized, 1);
    EXPECT_GE(ProbeWidget::drawn, 1);
    // The first overlay has to go before the second half, or its widget would still be live beside
    // the one counted there.
    hidden->GetNode().Destroy();
    Frame();

    ProbeWidget::initialized = 0;
    auto hud = Make(3, false, true, started);
    Frame();
    EXPECT_EQ(ProbeWidget::initialized, 1);
    // The tree holds Sub, T1, T2 and Started, and only the last has isActiveOnStart set.
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 1) << "the others open nothing";
    Tap(hud->preferences.openBtn->NodeRef());
    Tap(Laid(*hud, "Started"));
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 0) << "on from the start, so the first tap turns it off";
}

TEST_F(HUDDelegateTest, ForcedClickPressesEveryNodeOfTheTreeTitledFinishLevel) {
    auto hud = Make(3, false, true,
                    R"(<Node name="Deeper"><ProbeNode nType="Button" title="Deeper"/>
                         <Node name="Finish"><ProbeNode nType="Button" title="FinishLevel" widgetPrefab="Probe"/></Node>
                       </Node>
                       <Node name="Finish2"><ProbeNode nType="Button" title="FinishLevel" widgetPrefab="Probe"/></Node>)");
    // The menu is never opened here, so the clicks must reach the nodes of the tree and not ring
    // buttons. One FinishLevel entry lies a level down under Deeper and the other at the top,
    // which makes two instances; Leaf itself has no widget to open.
    hud->ForceNodeClick("Leaf");
    EXPECT_EQ(Instances(*hud, "Probe_hud"), 2) << "both, laid out or not, and no other";
    // Clicking the nested node must not take the menu down to its level.
    EXPECT_EQ(hud->currentNodeID, 0);
}

TEST_F(HUDDelegateTest, AReleaseBuildKeepsTheOverlayHiddenUntilShown) {
    const bool development = Stage::Time::IsDevelopmentBuild();
    Stage::Time::SetDevelopmentBuild(false);
    auto hud = Make(12, false, false);
    Stage::Time::SetDevelopmentBuild(development);
    EXPECT_FALSE(hud->GetNode().ActiveSelf());
    hud->Show();
    EXPECT_TRUE(hud->GetNode().ActiveSelf());
    EXPECT_FALSE(hud->IsPresented()) << "shown with its menu closed";
    EXPECT_FALSE(Centre(*hud)->ActiveSelf());
    Tap(hud->preferences.openBtn->NodeRef());
    // A repeated Show while the menu is open must not put it back into the closed state that the
    // first Show starts from.
    hud->Show();
    EXPECT_TRUE(hud->IsPresented()) << "showing it again changes nothing";
    EXPECT_TRUE(Centre(*hud)->ActiveSelf());
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
