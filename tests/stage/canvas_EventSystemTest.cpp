/*
 * Feeds taps, presses and drags given in canvas units through EventSystem and checks which target
 * takes them, when buttons click, how group settings reach the nodes below and how scroll views
 * move. PointerDown, PointerMove and PointerUp only queue input; Process delivers it, and
 * World::Step then advances the press animations and the coasting of lists. Later siblings are
 * drawn in front of earlier ones unless a canvas overrides its sorting, so the order in which a
 * test builds its boxes decides what covers what. Clicks land in one counter held by the fixture.
 */
#include "canvas_Fixture.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Mask.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/World.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

namespace {

/// Counts clicks of buttons; a test object that owns the subscriptions.
struct Clicks : Quorlin::Core::Object {
    int count = 0;
    void Hit() { ++count; }
};

// GoogleTest builds a new fixture object for each test, so the click count starts at zero in each
// of them.
class CanvasEvents : public CanvasFixture {
protected:
    // The button joins the image on the node that Target creates, so that image is what catches
    // the pointer for it. The listener is bound through a raw pointer, and the fixture member
    // `clicks` keeps the counter alive for the length of the test.
    Ref<Button> MakeButton(const char* name, glm::vec2 size, glm::vec2 at = {0, 0}, Ref<Node> parent = {}) {
        auto image = Target(name, size, at, parent);
        auto button = image->GetNode().AddComponent<Button>();
        button->OnClick.Add(clicks.Get(), &Clicks::Hit);
        return button;
    }
    Shared<Clicks> clicks = Quorlin::Core::MakeShared<Clicks>();
};

}  // namespace

TEST_F(CanvasEvents, TheFrontMostTargetTakesThePointer) {
    Target("back", {400, 400});
    Target("front", {200, 200});  // later sibling: drawn over "back"
    // Centred on x = 300 and 100 wide, this spans 250 to 350, clear of "back", which ends at x =
    // 200. The popup is therefore tested against the root canvas alone.
    auto overlay = Box("overlay", {100, 100}, {300, 0});
    auto nested = overlay->GetNode().AddComponent<Canvas>();
    Target("popup", {100, 100}, {0, 0}, overlay->NodeRef());
    auto under = Box("under", {100, 100}, {-300, 0});  // a later sibling that sorts below by its canvas
    auto sorted = under->GetNode().AddComponent<Canvas>();
    sorted->SetOverrideSorting(true);
    sorted->SetSortingOrder(-1);
    Target("hidden below", {100, 100}, {0, 0}, under->NodeRef());
    // Shares its place with "hidden below" and comes later in the tree, so only the sorting order
    // can put the other one in front.
    Target("plain below", {100, 100}, {-300, 0});

    EXPECT_EQ(HitAt({0, 0}), "front");
    // (150, 150) lies outside the half size of 100 of "front" but inside the 200 of "back".
    EXPECT_EQ(HitAt({150, 150}), "back");
    EXPECT_EQ(HitAt({300, 0}), "popup");         // a nested canvas without override draws in tree order
    EXPECT_EQ(HitAt({-300, 0}), "plain below");  // the override canvas at order -1 is behind the root
    // The next hit test already sees the new order; no frame has to pass in between.
    sorted->SetSortingOrder(1);
    EXPECT_EQ(HitAt({-300, 0}), "hidden below");
    // Still on the screen, whose half size is 540 x 960, but over no target, so HitAt gives the
    // empty string.
    EXPECT_EQ(HitAt({500, 900}), "");
    (void)nested;
}

// Each case changes one thing on "above", or on its parent, and then probes the same point. A hit
// on "below" means the change let the pointer through.
TEST_F(CanvasEvents, WhatLetsThePointerThrough) {
    Target("below", {400, 400});
    struct Case {
        const char* name;
        // Gets the node and the image of "above"; the parent is reached through the node.
        std::function<void(Node&, Image&)> change;
        std::string hit;
    };
    const Case cases[] = {
        {"an invisible target still takes taps", [](Node&, Image& i) { i.SetAlpha(0); }, "above"},
        {"not a raycast target", [](Node&, Image& i) { i.SetRaycastTarget(false); }, "below"},
        {"an inactive node", [](Node& n, Image&) { n.SetActive(false); }, "below"},
        {"a disabled image", [](Node&, Image& i) { i.SetEnabled(false); }, "below"},
        {"a group that does not block raycasts",
         [](Node& n, Image&) { n.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "below"},
        {"a group that is only not interactable",
         [](Node& n, Image&) { n.AddComponent<CanvasGroup>()->SetInteractable(false); }, "above"},
        {"a filter that lets the point through",
         [](Node& n, Image& i) {
             i.SetRaycastFilter(Quorlin::Core::Callback<bool(glm::vec2)>(&n, [](glm::vec2) { return false; }));
         },
         "below"},
        {"a filter that catches the point",
         [](Node& n, Image& i) {
             i.SetRaycastFilter(Quorlin::Core::Callback<bool(glm::vec2)>(&n, [](glm::vec2) { return true; }));
         },
         "above"},
        {"scaled to nothing", [](Node& n, Image&) { n.SetLocalScale(glm::vec3(0.0f)); }, "below"},
        {"scaled to nothing across",
         [](Node& n, Image&) {
             // One flattened axis is enough to leave no area to hit, although the other keeps its
             // full scale.
             n.SetLocalScale({0, 1, 1});
         },
         "below"},
        {"scaled to nothing upwards",
         [](Node& n, Image&) {
             n.SetLocalScale({1, 0, 1});
         },
         "below"},
        {"under a parent scaled to nothing", [](Node& n, Image&) { n.Parent()->SetLocalScale(glm::vec3(0.0f)); },
         "below"},
        {"turned inside a parent flattened across",
         [](Node& n, Image&) {
             // The child's own scale stays at 1 here. Its axes, turned by 45 degrees, both end up
             // along y with a length of about 0.71 once the parent drops x, so neither is zero
             // while the area is. Testing the length of each axis alone would miss this case.
             n.Parent()->SetLocalScale({0, 1, 1});
             n.SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
         },
         "below"},
        {"flat in depth only",
         [](Node& n, Image&) {
             // Depth adds nothing to the area on the screen, so a zero there must not count as
             // shrunk to nothing.
             n.SetLocalScale({1, 1, 0});
         },
         "above"},
        {"outside its mask",
         [](Node& n, Image&) {
             // At x = 150 the 200-wide image spans 50 to 250 and still holds the probe at 60. The
             // holder ends at 50, so it is the mask alone that turns the hit away.
             n.Parent()->AddComponent<RectMask2D>();
             n.GetComponent<RectTransform>()->SetAnchoredPosition({150, 0});
         },
         "below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = Box("holder", {100, 100});
        auto above = Target("above", {200, 200}, {0, 0}, holder->NodeRef());
        c.change(above->GetNode(), *above);
        // x = 60 is inside "above" (half size 100) but outside "holder" (half size 50). A parent
        // without a mask does not limit where its children can be hit.
        EXPECT_EQ(HitAt({60, 0}), c.hit);
        // The destroyed nodes go at the end of the frame, so each case starts with "below" alone
        // and its new holder is again the later sibling.
        holder->GetNode().Destroy();
        World::Instance().EndFrame();
    }
}

// The text is a later sibling of the same size as the button and takes the pointer by itself, with
// no image on its node.
TEST_F(CanvasEvents, ALabelShrunkToNothingLetsTheTapReachTheButtonUnderIt) {
    MakeButton("button", {300, 120});
    auto label = Box("label", {300, 120})->GetNode().AddComponent<Text>();
    label->SetText("Play");
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 0);  // the label covers the button
    label->GetNode().SetLocalScale(glm::vec3(0.0f));
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 1);
    // Back at full size the label covers the button again, so the third tap adds no click.
    label->GetNode().SetLocalScale(glm::vec3(1.0f));
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 1);
}

// Only the outer and middle boxes carry a group; the leaf has none and gets its values from the
// walk up the tree. Alphas multiply on the way: 0.5 * 0.5 = 0.25.
TEST_F(CanvasEvents, GroupsInheritDownTheTree) {
    auto outer = Box("outer", {100, 100});
    auto middle = Box("middle", {100, 100}, {0, 0}, outer->NodeRef());
    auto inner = Box("inner", {100, 100}, {0, 0}, middle->NodeRef());
    auto a = outer->GetNode().AddComponent<CanvasGroup>();
    auto b = middle->GetNode().AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    b->SetAlpha(0.5f);
    Node& leaf = inner->GetNode();
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.25f);
    a->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableAt(leaf));
    b->SetIgnoreParentGroups(true);  // the middle group starts afresh
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(leaf));
    b->SetEnabled(false);  // a disabled group counts for nothing
    // The same 0.5 as before but from the other group: the outer one counts again and the middle
    // one no longer does. The check on interactable tells the two states apart.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::InteractableAt(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(leaf));
}

// The expected count is a running total. Each switch is turned back on after its check, so a
// missing click can be put down to the one switch that is off.
TEST_F(CanvasEvents, ButtonsClickOnlyWhenTheyMay) {
    auto button = MakeButton("button", {200, 100});
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 1);
    Tap({300, 300});  // beside it
    EXPECT_EQ(clicks->count, 1);

    button->GetNode().GetComponent<Image>()->SetAlpha(0);  // transparent: still a button
    Tap({90, 40});
    EXPECT_EQ(clicks->count, 2);

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 2);
    button->SetInteractable(true);

    // The button's own flag is on again at this point, so the group on the same node is what stops
    // the click.
    auto group = button->GetNode().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 2);
    group->SetInteractable(true);

    // Pressed here, released far away: no click.
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));
    EventSystem::Instance().PointerUp(0, Screen({400, 400}));
    EventSystem::Instance().Process();
    EXPECT_EQ(clicks->count, 2);

    // Input that arrives while the system is off is dropped, not kept: after it is enabled again
    // the count goes from 2 to 3, not to 4.
    EventSystem::Instance().SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 2);
    // Expects true: the query about a point still answers while event delivery is off.
    EXPECT_FALSE(EventSystem::Instance().IsPointOverUI(Screen({0, 0})) == false);
    EventSystem::Instance().SetEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 3);
}

TEST_F(CanvasEvents, ClicksComeInOrderAndBeforeTheFrame) {
    MakeButton("button", {200, 100});
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));
    EventSystem::Instance().PointerUp(0, Screen({0, 0}));
    // A second finger has its own id, and its press and release make a click of their own in the
    // same batch.
    EventSystem::Instance().PointerDown(1, Screen({0, 0}));
    EventSystem::Instance().PointerUp(1, Screen({0, 0}));
    EXPECT_EQ(clicks->count, 0);  // fed, not yet delivered
    EventSystem::Instance().Process();
    EXPECT_EQ(clicks->count, 2);
    EXPECT_TRUE(EventSystem::Instance().IsPointOverUI(Screen({0, 0})));
    EXPECT_FALSE(EventSystem::Instance().IsPointOverUI(Screen({500, 900})));
}

// Listeners run in the order they were added: the fixture's counter, the one that destroys the
// node, then the last counter. A destroyed button finishes the click under way but takes no
// further one.
TEST_F(CanvasEvents, AButtonThatDestroysItselfInItsClick) {
    auto button = MakeButton("button", {200, 100});
    // A second counter, so that the listener added after the destroying one can be told from the
    // first.
    auto self = Quorlin::Core::MakeShared<Clicks>();
    // A second listener destroys the button's node; a third, later one still runs once.
    button->OnClick.Add(self.Get(), [node = button->NodeRef()] { node->Destroy(); });
    button->OnClick.Add(self.Get(), [self = self.Get()] { self->Hit(); });
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));
    EventSystem::Instance().PointerUp(0, Screen({0, 0}));
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));  // a second tap in the same batch
    EventSystem::Instance().PointerUp(0, Screen({0, 0}));
    EventSystem::Instance().Process();
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(self->count, 1);
    World::Instance().Step(1.0f / 60);  // memory goes at the end of the frame
    // The Ref does not keep the button alive; it turns false once the frame has ended.
    EXPECT_FALSE(button);
    Tap({0, 0});
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(CanvasEvents, ADragInAListScrollsAndDoesNotClick) {
    auto view = Target("view", {400, 400});
    // Fully transparent, yet the view still takes the pointer.
    view->SetColor({1, 1, 1, 0});
    view->GetNode().AddComponent<RectMask2D>();
    auto scroll = view->GetNode().AddComponent<ScrollRect>();
    auto content = Box("content", {400, 1200}, {0, 0}, view->NodeRef());
    // Anchored to the view's top edge with the pivot on top, the content has y = 0 when the list
    // is at its start, and y grows as it scrolls up.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    scroll->SetContent(content);
    // The view's top is at 200 and the row's centre 100 below it, so the row is centred on canvas
    // y = 100 and spans 50 to 150. The tap and the drag below start there.
    MakeButton("row", {300, 100}, {0, -100}, content->NodeRef())
        ->GetNode()
        .GetComponent<RectTransform>()
        ->SetAnchors({0.5f, 1}, {0.5f, 1});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // at the top

    // A tap on the row clicks it.
    Tap({0, 100});
    EXPECT_EQ(clicks->count, 1);
    // A drag that starts on the row scrolls the list instead.
    auto& events = EventSystem::Instance();
    events.PointerDown(0, Screen({0, 100}));
    events.PointerMove(0, Screen({0, 130}));
    events.PointerMove(0, Screen({0, 250}));
    events.PointerUp(0, Screen({0, 250}));
    events.Process();
    EXPECT_EQ(clicks->count, 1);
    // The whole way from press to release counts, 250 - 100 = 150, although the finger ends above
    // the view's top at 200. The range is 1200 - 400 = 800, so the normalised position is now 1 -
    // 150 / 800 = 0.8125.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);

    // Normalised positions set and read back.
    scroll->SetVerticalNormalizedPosition(0);
    // Zero is the bottom, where the content has moved by its full range of 800; 0.5 below gives
    // half of that, 400.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
}

// Both movement types must come to rest at the same place, whatever they do on the way there.
TEST_F(CanvasEvents, AFlungListCoastsAndStopsWithinItsEnds) {
    auto view = Target("view", {400, 400});
    auto scroll = view->GetNode().AddComponent<ScrollRect>();
    auto content = Box("content", {400, 1200}, {0, 0}, view->NodeRef());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    scroll->SetContent(content);
    for (auto movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        SCOPED_TRACE(static_cast<int>(movement));
        scroll->SetMovementType(movement);
        // The first pass leaves the list at its end, so the second has to be put back to the top.
        scroll->SetVerticalNormalizedPosition(1);
        scroll->SetVelocity({0, 5000});  // flung towards the end
        // Ten seconds of frames. At 5000 units a second the range of 800 would be crossed in under
        // a fifth of a second, which leaves ample time to settle.
        for (int frame = 0; frame < 600; ++frame) World::Instance().Step(1.0f / 60);
        EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
        EXPECT_NEAR(content->AnchoredPosition().y, 800, 0.01f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    }
}

TEST_F(CanvasEvents, PressedButtonsSquashAndComeBack) {
    auto button = MakeButton("button", {200, 100});
    Node& node = button->GetNode();
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));
    EventSystem::Instance().Process();
    // Twelve frames are 0.2 seconds, enough for the squash to finish; the exact scale is only
    // reached then.
    for (int frame = 0; frame < 12; ++frame) World::Instance().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(node.LocalScale().x, button->PressedScale());
    EventSystem::Instance().PointerUp(0, Screen({0, 0}));
    EventSystem::Instance().Process();
    for (int frame = 0; frame < 12; ++frame) World::Instance().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_EQ(clicks->count, 1);  // still a click, though the button shrank under the finger

    // A colour tint instead: the target graphic darkens while held.
    button->SetTransition(Selectable::Transition::ColorTint);
    button->SetTargetGraphic(node.GetComponent<Image>());
    EventSystem::Instance().PointerDown(0, Screen({0, 0}));
    EventSystem::Instance().Process();
    for (int frame = 0; frame < 12; ++frame) World::Instance().Step(1.0f / 60);
    EXPECT_LT(node.GetComponent<Image>()->Color().r, 0.9f);
    // The squash belongs to the other transition, so the scale must stay at 1. The finger is still
    // down when the test ends, and TearDown resets the event system.
    EXPECT_EQ(node.LocalScale().x, 1.0f);
}
