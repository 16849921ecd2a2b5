/*
 * Tests the canvas controls on the shared fixture, which supplies the canvas, boxes, touch targets
 * and taps. Input goes through simulated pointer events or straight through setters, and the
 * results are read from control values, callbacks, label texts and rectangle sizes. Positions are
 * measured from the canvas centre with y upwards, so the expected numbers follow from the sizes
 * given to the boxes. The last two tests step the world as well, because controls also look at the
 * canvas groups above them frame by frame.
 */
#include "canvas_Fixture.h"

#include <string>
#include <vector>

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/SafeArea.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/controls/Dropdown.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/controls/Slider.h"
#include "stage/canvas/controls/Toggle.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/World.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

namespace {

/// Records what it hears.
struct ControlsListener : Quorlin::Core::Object {};

/// A component that takes safe-area offsets, as panels do.
class OffsetTaker : public Component, public SafeAreaMoveHandler {
    STAGE_COMPONENT(OffsetTaker)

public:
    // Starts at a value that no case expects, so a handler that was never called cannot pass for
    // one that was.
    glm::vec3 offset{1.0f};
    void SetOffset(glm::vec3 value) override { offset = value; }
};

}  // namespace

using CanvasControls = CanvasFixture;

TEST_F(CanvasControls, SafeAreaMovesByTheInsetInPixelsOrFills) {
    // The second value is the top inset and the fourth the bottom one, as the cases below show: 90
    // pushes a top element down and 60 lifts a bottom one.
    ScreenMetrics::SetSafeInsets(0, 90, 0, 60);
    struct Case {
        const char* name;
        SafeArea::ESide side;
        float y;
    };
    // `Both` does not add the two insets: the result is 60, not 60 - 90 = -30. The type is spelled
    // out in each element because a range-for cannot deduce one from bare braces.
    for (const Case& c :
         {Case{"top", SafeArea::ESide::Top, -90}, Case{"bottom", SafeArea::ESide::Bottom, 60},
          Case{"both: the bottom wins", SafeArea::ESide::Both, 60}, Case{"none", SafeArea::ESide::None, 0}}) {
        SCOPED_TRACE(c.name);
        auto rect = Box("bar", {100, 100}, {0, 10});
        auto area = rect->GetNode().AddComponent<SafeArea>();
        area->SetSide(c.side);
        area->Apply();
        // The inset is added to the position the box was made with: 10 - 90 = -80 for the top, 10
        // + 60 = 70 for the bottom, and 10 unchanged for none.
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 10 + c.y));  // from where it was made
        // A move handler takes the offset and the element stays.
        auto* taker = rect->GetNode().AddComponent<OffsetTaker>().Get();
        area->SetMoveHandler(Ref<Component>(taker));
        ScreenMetrics::SetSafeInsets(0, 90, 0, 60);
        area->Apply();
        // With no side chosen, the test leaves open whether the handler is called.
        if (c.side != SafeArea::ESide::None) {
            EXPECT_EQ(taker->offset, glm::vec3(0, c.y, 0));
        }
        rect->GetNode().Destroy();
    }
    // Fill sizes to the safe area in canvas units: a scale factor of 2 halves the pixels.
    ScreenMetrics::SetSize({2160, 4400});
    ScreenMetrics::SetSafeArea({0, 100, 2160, 4200});
    // The canvas has to take in the new screen size before its scale factor is read, and the sizes
    // expected below hold only for a factor of 2.
    Canvas::PrepareFrame();
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    auto fill = Box("fill", {10, 10});
    auto area = fill->GetNode().AddComponent<SafeArea>();
    area->SetType(SafeArea::EType::Fill);
    area->Apply();
    // 2160 / 2 = 1080 wide and 4200 / 2 = 2100 high, in place of the 10 by 10 the box was made
    // with.
    EXPECT_EQ(fill->Size(), glm::vec2(1080, 2100));
    // It follows later changes by itself.
    ScreenMetrics::SetSafeArea({0, 0, 2160, 4400});
    // Apply is not called again here: the change of safe area alone must resize the box, to 4400 /
    // 2 = 2200.
    EXPECT_EQ(fill->Size(), glm::vec2(1080, 2200));
}

TEST_F(CanvasControls, TogglesInAGroupKeepOneOn) {
    auto groupNode = Box("group", {600, 100});
    auto group = groupNode->GetNode().AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<int> changes(3, 0);
    auto listener = Quorlin::Core::MakeShared<ControlsListener>();
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x = -200, 0 and 200 and are 100 wide, so a tap at one of
        // these points hits exactly one of them.
        auto image = Target(("t" + std::to_string(i)).c_str(), {100, 100},
                            {-200.0f + 200.0f * static_cast<float>(i), 0}, groupNode->NodeRef());
        auto toggle = image->GetNode().AddComponent<Toggle>();
        toggle->SetGroup(group);
        // `i` is captured by value so that each callback counts for its own toggle, while
        // `changes` is shared by reference.
        toggle->OnValueChanged.Add(listener.Get(), [&changes, i](bool) { ++changes[i]; });
        toggles.push_back(toggle);
    }
    Tap({-200, 0});
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({200, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The first toggle heard two changes, on by its own tap and off when the third was tapped. The
    // middle one never changed, so it must hear nothing.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    Tap({200, 0});  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->IsOn());
    // The same tap that just left the toggle on now switches it off, because the group allows
    // having none on.
    group->SetAllowSwitchOff(true);
    Tap({200, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(CanvasControls, SliderFollowsTheFinger) {
    // The track runs from x = -500 to 500, so a pointer at x stands (x + 500) / 1000 of the way
    // along.
    auto track = Target("slider", {1000, 50});
    auto slider = track->GetNode().AddComponent<Slider>();
    auto fill = Box("fill", {0, 0}, {0, 0}, track->NodeRef());
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // Lies outside the range 0 to 10, so it cannot be mistaken for a value the slider reported.
    float heard = -1;
    auto listener = Quorlin::Core::MakeShared<ControlsListener>();
    slider->OnValueChanged.Add(listener.Get(), [&heard](float v) { heard = v; });
    auto& events = EventSystem::Instance();
    events.PointerDown(0, Screen({-300, 0}));  // 20% along
    events.Process();
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_EQ(heard, 2);
    // The slider sizes the fill, which began at zero: 20% of a track 1000 wide is 200.
    EXPECT_FLOAT_EQ(fill->Size().x, 200);
    events.PointerMove(0, Screen({260, 0}));   // dragged to 76%: rounds to 8
    events.PointerMove(0, Screen({2000, 0}));  // past the end: clamps
    events.PointerUp(0, Screen({2000, 0}));
    // Both moves and the release are fed before this one call, so only the final value is checked:
    // 8 for the first move is not.
    events.Process();
    EXPECT_EQ(slider->Value(), 10);
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(3);
    // From right to left the fill grows from the right edge at 500. A value of 3 out of 10 covers
    // 300, so its left edge stands at 500 - 300 = 200.
    EXPECT_FLOAT_EQ(fill->WorldCorners()[0].x, 500 - 300);
}

TEST_F(CanvasControls, InputFieldTakesTypedTextItAllows) {
    auto box = Target("field", {600, 100});
    auto field = box->GetNode().AddComponent<InputField>();
    auto label = Box("label", {600, 100}, {0, 0}, box->NodeRef())->GetNode().AddComponent<Text>();
    // The label covers the whole field, so it is taken out of hit testing to let taps reach the
    // field itself.
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    std::vector<std::string> ended;
    auto listener = Quorlin::Core::MakeShared<ControlsListener>();
    field->OnEndEdit.Add(listener.Get(), [&ended](const std::string& text) { ended.push_back(text); });

    // Typed text is fed through a static call and goes to whichever field has focus. With none it
    // must be dropped, and the later check of "Ёлка 1" shows it was not kept for the next field.
    InputField::FeedText("ignored");  // nothing focused
    EXPECT_FALSE(InputField::WantsTextInput());
    Tap({0, 0});
    EXPECT_TRUE(InputField::WantsTextInput());
    InputField::FeedText("Ёлка 12");
    InputField::FeedBackspace();
    EXPECT_EQ(field->GetText(), "Ёлка 1");
    EXPECT_EQ(label->GetText(), "Ёлка 1");
    Tap({0, 500});  // a tap elsewhere ends the edit
    EXPECT_FALSE(InputField::WantsTextInput());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ёлка 1"}));

    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    using T = InputField::ContentType;
    // A minus counts only in first place, and a second decimal point is dropped while the digits
    // after it stay. The limit counts the characters kept, not those typed: "a b-c1" gives a, b, c
    // and then stops before the 1. A limit of 0 means no limit.
    for (const Case& c :
         {Case{T::IntegerNumber, 0, "-12-3a4", "-1234"}, Case{T::DecimalNumber, 0, "1.2.3", "1.23"},
          Case{T::Pin, 4, "12345", "1234"}, Case{T::Name, 0, "Анна-Мария 2", "Анна-Мария "},
          Case{T::Alphanumeric, 3, "a b-c1", "abc"}, Case{T::Standard, 0, "line\nbreak", "linebreak"}}) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        // Text set from code passes through the same filter, so the type and the limit must be set
        // before it.
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept);
    }
    // The label shows the result of the last case, so filtered text reaches it when set from code
    // as well.
    EXPECT_EQ(label->GetText(), "linebreak");
}

TEST(CanvasText, UpperCaseKeepsTagsAndBrokenBytes) {
    EXPECT_EQ(UpperCaseText("Level <color=#ff00aa>двенадцать</color>"), "LEVEL <color=#ff00aa>ДВЕНАДЦАТЬ</color>");
    // The byte 0xff is never valid in UTF-8 and must pass through untouched while its neighbours
    // change. The literal is split because `\xffb` would be read as one longer hex escape.
    EXPECT_EQ(UpperCaseText("a\xff"
                            "b"),
              "A\xff"
              "B");
}

TEST_F(CanvasControls, DropdownListsOptionsAndTakesAChoice) {
    auto face = Target("dropdown", {400, 100}, {0, 300});
    auto dropdown = face->GetNode().AddComponent<Dropdown>();
    auto caption = Box("caption", {400, 100}, {0, 0}, face->NodeRef())->GetNode().AddComponent<Text>();
    caption->SetRaycastTarget(false);
    // The list is centred at 300 - 250 = 50 and is 300 high, so it spans 200 down to -100. Its
    // three rows are centred at 150, 50 and -50.
    auto list = Box("list", {400, 300}, {0, -250}, face->NodeRef());
    auto layout = list->GetNode().AddComponent<VerticalLayoutGroup>();
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);
    auto item = Target("item", {400, 100}, {0, 0}, list->NodeRef());
    auto toggle = item->GetNode().AddComponent<Toggle>();
    // The item's own label is kept out of hit testing too, so that a tap on a row lands on the
    // toggle's target.
    Box("label", {400, 100}, {0, 0}, item->NodeRef())->GetNode().AddComponent<Text>()->SetRaycastTarget(false);
    list->GetNode().SetActive(false);  // hidden until opened, as templates keep it
    dropdown->SetCaption(caption);
    dropdown->SetList(list->NodeRef(), toggle);
    dropdown->SetOptions({"English", "Русский", "Deutsch"});
    int heard = -1;
    auto listener = Quorlin::Core::MakeShared<ControlsListener>();
    dropdown->OnValueChanged.Add(listener.Get(), [&heard](int value) { heard = value; });
    // The first option is shown without any choice being made.
    EXPECT_EQ(caption->GetText(), "English");

    Tap({0, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Each copy is labelled with its option, though the list was still hidden while they were made.
    const char* const labels[] = {"English", "Русский", "Deutsch"};
    for (int i = 0; i < 3; ++i) {
        // Opening the list makes one copy of the template item per option, named after it with the
        // option's index from 0.
        auto copy = list->GetNode().Find("item " + std::to_string(i));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetComponentInChildren<Text>()->GetText(), labels[i]);
    }
    Canvas::PrepareFrame();  // the list (top at 200) lays its three copies out 100 apart
    Tap({0, 50});            // the second option
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(caption->GetText(), "Русский");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->GetNode().ActiveSelf());

    Tap({0, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({0, -800});  // elsewhere: closes without a choice
    EXPECT_FALSE(dropdown->IsExpanded());
    // Closing without a choice keeps index 1 from the earlier tap.
    EXPECT_EQ(dropdown->Value(), 1);
}

// A control with a disabled look greys and dims its face and everything under it while it takes no
// taps, whether it was locked itself or by a canvas group above; one without keeps its colours.
TEST_F(CanvasControls, DisabledLookGreysAndDimsTheWholeControlWhileItTakesNoTaps) {
    auto panel = Box("panel", {600, 600});
    auto group = panel->GetNode().AddComponent<CanvasGroup>();
    auto face = Target("face", {200, 100}, {0, 0}, panel->NodeRef());
    // The icon sits under the button's face with no control of its own, so its look shows whether
    // the effect reaches children.
    auto icon = Target("icon", {50, 50}, {0, 0}, face->NodeRef());
    auto button = face->GetNode().AddComponent<Button>();
    auto plainFace = Target("plain", {200, 100}, {0, 200}, panel->NodeRef());
    // The second button is locked in step with the first and stands under the same group, but has
    // no disabled look. It shows that the effect is opt-in.
    auto plain = plainFace->GetNode().AddComponent<Button>();
    button->SetDisabledLook(0.9f, 0.7f);
    struct Case {
        const char* name;
        bool locked;
        bool groupInteractable;
        float grey;
        float alpha;
    };
    // Open states come between the locked ones, so each case also checks that the look of the one
    // before is fully undone, whether it came from the button or from the group.
    for (const Case& c : {Case{"open", false, true, 0.0f, 1.0f}, Case{"locked", true, true, 0.9f, 0.7f},
                          Case{"unlocked again", false, true, 0.0f, 1.0f}, Case{"group off", false, false, 0.9f, 0.7f},
                          Case{"group on", false, true, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        button->SetInteractable(!c.locked);
        plain->SetInteractable(!c.locked);
        group->SetInteractable(c.groupInteractable);
        // The look is brought up to date during a world step, so it is read only after one.
        World::Instance().Step(1.0f / 60);
        for (const auto& graphic : {Ref<Graphic>(face.Get()), Ref<Graphic>(icon.Get())}) {
            EXPECT_FLOAT_EQ(graphic->DisabledGrey(), c.grey);
            EXPECT_FLOAT_EQ(graphic->DrawColor().a, c.alpha);
        }
        EXPECT_FLOAT_EQ(plainFace->DisabledGrey(), 0.0f);
        EXPECT_FLOAT_EQ(plainFace->DrawColor().a, 1.0f);
    }
}

// Whether a control takes taps follows the groups above it as they change and as the control
// moves between parents, frame after frame.
TEST_F(CanvasControls, InteractableFollowsTheGroupsAboveAsTheyAndTheControlMove) {
    // The two parents differ only in the locked group, so moving the control between them changes
    // nothing else that could affect the answer.
    auto open = Box("open", {600, 600});
    auto locked = Box("locked", {600, 600});
    locked->GetNode().AddComponent<CanvasGroup>()->SetInteractable(false);
    auto face = Target("face", {200, 100}, {0, 0}, open->NodeRef());
    auto button = face->GetNode().AddComponent<Button>();
    // Asked at once, and again after a frame in which the control has looked for itself.
    auto expect = [&](bool interactable, const char* when) {
        // The first question catches an answer remembered from before the change, the second a
        // frame update that brings an outdated one back.
        EXPECT_EQ(button->IsInteractable(), interactable) << when;
        World::Instance().Step(1.0f / 60);
        EXPECT_EQ(button->IsInteractable(), interactable) << when << ", a frame later";
    };
    expect(true, "under no group");
    face->GetNode().SetParent(locked->NodeRef());
    expect(false, "moved under the locked group");
    face->GetNode().SetParent(open->NodeRef());
    expect(true, "moved back");
    // This group is added above a control that is already in place, so the control must notice it
    // without being moved.
    auto added = open->GetNode().AddComponent<CanvasGroup>();
    added->SetInteractable(false);
    expect(false, "a locked group added above");
    added->SetInteractable(true);
    expect(true, "that group unlocked");
    added->SetInteractable(false);
    expect(false, "and locked again");
    // A disabled group counts as no group at all, though its own setting is still locked.
    added->SetEnabled(false);
    expect(true, "that group switched off");
    added->SetEnabled(true);
    // Ignoring the groups further up does not lift this group's own lock, so the control stays
    // locked.
    added->SetIgnoreParentGroups(true);
    expect(false, "switched on again");
    // The first check comes before any world step, so a destroyed group must stop counting at
    // once.
    added->Destroy();
    expect(true, "destroyed");
}
