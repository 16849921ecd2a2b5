/*
 * Drives the button widgets through simulated taps and checks the order of sounds, listeners and
 * visual changes. Buttons are made in code by Make or from the XML text put into templates, and
 * TapButton then hits whatever lies in the middle of the screen, so a test that goes through
 * several buttons destroys each one it has tapped before tapping the next. Listeners write into
 * one shared journal, which has to be cleared between steps whose entries are compared separately.
 * Animated buttons are checked by stepping time to just before and just after a change is due.
 */
#include <string>
#include <vector>

#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/IconChangeButton.h"
#include "ui/widgets/buttons/IconSwitchButton.h"
#include "ui/widgets/buttons/ObjectSwitchButton.h"
#include "ui/widgets/buttons/SettingGroup.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"
#include "ui/widgets/buttons/ToggleSlideButton.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::Ref;
using Stage::Node;

/// Writes down what it hears, and what the click sound was doing at the first click.
class Journal : public Core::Object {
public:
    std::vector<std::string> entries;
    std::string soundAtFirstClick;

    void First(Ref<BaseButton> button) {
        // SoundOf never returns an empty string, so this is filled once and later clicks leave it
        // alone.
        if (soundAtFirstClick.empty()) soundAtFirstClick = SoundOf(*button);
        entries.push_back("first");
    }
    void Second(Ref<BaseButton>) { entries.push_back("second"); }
    void End(Ref<BaseButton>) { entries.push_back("end"); }
    // Changes the click-end list while the click is being delivered, to show whether an addition
    // made at that point still counts.
    void AddsEnd(Ref<BaseButton> button) {
        entries.push_back("adds end");
        button->AddClickListenerEnd(this, &Journal::End);
    }
    void Down() { entries.push_back("down"); }
    void Up() { entries.push_back("up"); }
    void Shown() { entries.push_back("shown"); }
    void Hidden() { entries.push_back("hidden"); }

    /// "clip@volume" of the shared click source of the button's kind, or "silent".
    static std::string SoundOf(const BaseButton& button) {
        // The source is looked up by the button's type name, so two buttons of one kind share it
        // and a clip started by one is also reported for the other.
        auto source = Core::AudioController::SharedSource(button.TypeName());
        if (!source || !source->IsPlaying() || !source->Clip()) return "silent";
        // The volume is cut to three characters: 0.6 prints as "0.600000" and becomes "0.6".
        return source->Clip()->Name() + "@" + std::to_string(source->Volume()).substr(0, 3);
    }
};

class ButtonKitTest : public WidgetsTest {
public:
    void SetUp() override {
        WidgetsTest::SetUp();
        journal = Core::MakeShared<Journal>();
    }

    /// A 300 x 120 button of kind T in the middle of the screen, started.
    template <class T>
    Ref<T> Make() {
        // The Image and Button go on before the widget under test, and the frame that follows lets
        // it start before the caller uses it.
        auto rect = Box("button", {300, 120});
        rect->GetNode().AddComponent<Stage::Image>();
        rect->GetNode().AddComponent<Stage::Button>();
        auto button = rect->GetNode().AddComponent<T>();
        Frames(1);
        return button;
    }
    // Relies on the button being in the middle of the screen, at (0, 0), and on nothing else lying
    // over it.
    void TapButton() { Tap({0, 0}); }

    Core::Shared<Journal> journal;
};

TEST_F(ButtonKitTest, ClickSoundsFirstThenClickListenersInOrderThenClickEndListeners) {
    auto button = Make<SimpleTextButton>();
    // Registered before the click listeners on purpose: "end" must still come after "second", so
    // the kind of listener decides the order and not the time of registration.
    button->AddClickListenerEnd(journal.Get(), &Journal::End);
    button->AddClickListener(journal.Get(), &Journal::First);
    button->AddClickListener(journal.Get(), &Journal::AddsEnd);
    button->AddClickListener(journal.Get(), &Journal::Second);
    TapButton();
    EXPECT_EQ(journal->soundAtFirstClick, "default_click_v2@0.6");
    // The click-end listener added during the click already runs in that click.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"first", "adds end", "second", "end", "end"}));
}

TEST_F(ButtonKitTest, ListenerListsCountRegistrations) {
    auto button = Make<DummyButton>();
    button->AddClickListener(journal.Get(), &Journal::First);
    // The same listener again is a second registration and not a duplicate to drop: one tap gives
    // two entries.
    button->AddClickListener(journal.Get(), &Journal::First);
    TapButton();
    EXPECT_EQ(journal->entries.size(), 2u);
    // Takes away one of the two registrations, so the next tap gives a single "first".
    button->RemoveClickListener(journal.Get(), &Journal::First);
    button->RemoveClickListener(journal.Get(), &Journal::Second);  // never added: harmless
    journal->entries.clear();
    TapButton();
    EXPECT_EQ(journal->entries, std::vector<std::string>{"first"});
    // Emptied lists leave the button's own click: it still sounds.
    button->AddUpListener(journal.Get(), &Journal::Up);
    button->RemoveAllListeners();
    journal->entries.clear();
    // Silences the clip left by the earlier taps; otherwise the sound check below could pass
    // without the last tap making any sound.
    Core::AudioController::StopSounds();
    TapButton();
    EXPECT_TRUE(journal->entries.empty());
    EXPECT_EQ(Journal::SoundOf(*button), "default_click_v2@0.6");
}

TEST_F(ButtonKitTest, AButtonShownThisFrameTakesATapAtOnce) {
    // A window's button comes up inactive; a tap in the frame that shows it is not lost.
    auto rect = Box("button", {300, 120});
    auto node = rect->NodeRef();
    // Make is not used here because it adds the components to an active node and then runs a
    // frame, while this case needs them added to an inactive one.
    node->SetActive(false);
    node->AddComponent<Stage::Image>();
    node->AddComponent<Stage::Button>();
    auto button = node->AddComponent<SimpleTextButton>();
    button->AddClickListener(journal.Get(), &Journal::First);
    // No frame is stepped between this and the tap.
    node->SetActive(true);
    TapButton();
    EXPECT_EQ(journal->entries, std::vector<std::string>{"first"});
}

TEST_F(ButtonKitTest, LockedButtonIsSilentAndInertButStillHearsThePointerGoUp) {
    // The table holds plain function pointers, so the lambdas capture nothing and receive the
    // fixture as an argument. Each wraps its button as a BaseButton to give all the rows one
    // return type.
    struct Case {
        const char* kind;
        Ref<BaseButton> (*make)(ButtonKitTest&);
    };
    const Case cases[] = {
        {"SimpleTextButton", [](ButtonKitTest& t) { return Ref<BaseButton>(t.Make<SimpleTextButton>().Get()); }},
        {"IconButton", [](ButtonKitTest& t) { return Ref<BaseButton>(t.Make<IconButton>().Get()); }},
        {"TextPriceButton", [](ButtonKitTest& t) { return Ref<BaseButton>(t.Make<TextPriceButton>().Get()); }},
        {"DummyButton", [](ButtonKitTest& t) { return Ref<BaseButton>(t.Make<DummyButton>().Get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The journal outlives each round, so entries from the previous kind of button have to go
        // first.
        journal->entries.clear();
        auto button = c.make(*this);
        button->AddClickListener(journal.Get(), &Journal::First);
        button->AddDownListener(journal.Get(), &Journal::Down);
        button->AddUpListener(journal.Get(), &Journal::Up);
        button->Lock();
        EXPECT_TRUE(button->IsLocked());
        // The pointer goes down and up over the locked button, but only the up is heard. The Press
        // that follows adds nothing, so the journal holds exactly one entry.
        TapButton();
        button->Press();
        EXPECT_EQ(journal->entries, std::vector<std::string>{"up"});
        EXPECT_EQ(Journal::SoundOf(*button), "silent");
        // Unlocking brings the same listeners back.
        button->Unlock();
        journal->entries.clear();
        TapButton();
        // The click comes after the pointer has gone up, so "first" is last although its listener
        // was added before the other two.
        EXPECT_EQ(journal->entries, (std::vector<std::string>{"down", "up", "first"}));
        EXPECT_EQ(Journal::SoundOf(*button), "default_click_v2@0.6");
        // The next round puts its button in the same place, so this one must be gone before the
        // next tap. Stopping the sounds keeps the clip of the unlocked tap out of the next round.
        button->GetNode().Destroy();
        Frames(1);
        Core::AudioController::StopSounds();
    }
}

TEST_F(ButtonKitTest, SwitchesFlipBeforeTheirListenersHear) {
    // The switch starts in its off state, with the "off" child active and the "on" child inactive,
    // so the first tap has to turn it on.
    templates["Switch"] = R"(<Node name="Switch" size="300 120">
  <Image/><Button/>
  <IconChangeButton enabled="false" iconTrue="#on" iconFalse="#off" label="#label"/>
  <Node name="on" active="false"/><Node name="off"/>
  <Node name="label"><Text/></Node>
</Node>)";
    // The two guides stand at x -100 and 100 and mark the knob's ends. The toggle is in the middle
    // of its parent, within reach of TapButton, while the label is anchored to the left.
    templates["Setting"] = R"(<Node name="Setting" size="600 120">
  <SettingGroup toggleButton="#toggle" label="#label"/>
  <Node name="label" anchor="left" size="300 100"><Text/></Node>
  <Node name="toggle" size="300 120">
    <Image/><Button/>
    <ToggleSlideButton background="#toggle" toggle="#knob" enabledBackground="on" disabledBackground="off"
                       leftGuiding="#left" rightGuiding="#right"/>
    <Node name="left" position="-100 0 0"/><Node name="right" position="100 0 0"/>
    <Node name="knob" size="80 80"><Image/></Node>
  </Node>
</Node>)";
    auto change = Instantiate<IconChangeButton>("Switch");
    ASSERT_TRUE(change);
    std::vector<std::string> heard;
    // Reads the state and the visible child from inside the click, so it fails if either of them
    // changes only after the listeners have run.
    change->AddClickListener(journal.Get(), [&heard](Ref<BaseButton> b) {
        auto node = b->NodeRef();
        heard.push_back(std::string(Core::RefCast<IconChangeButton>(b)->State() ? "on" : "off") +
                        (node->Find("on")->ActiveSelf() ? " shows on" : " shows off"));
    });
    TapButton();
    TapButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"on shows on", "off shows off"}));
    change->SetLabel("Sound");
    EXPECT_EQ(change->GetNode().Find("label")->GetComponent<Stage::Text>()->GetText(), "Sound");
    // Removed so that the taps below reach the next button and not this one.
    change->GetNode().Destroy();

    templates["SpriteSwitch"] = R"(<Node name="SpriteSwitch" size="300 120">
  <Image/><Button/><IconSwitchButton enabled="true" icon="#icon" iconTrue="kit/sound_on" iconFalse="kit/sound_off"/>
  <Node name="icon"><Image sprite="kit/sound_on"/></Node>
</Node>)";
    // Starts with the sound_on sprite, so the first tap shows sound_off and the second brings
    // sound_on back. The listener records the sprite during the click, as above.
    auto swap = Instantiate<IconSwitchButton>("SpriteSwitch");
    ASSERT_TRUE(swap);
    heard.clear();
    swap->AddClickListener(journal.Get(), [&heard](Ref<BaseButton> b) {
        heard.push_back(b->GetNode().Find("icon")->GetComponent<Stage::Image>()->Sprite());
    });
    TapButton();
    TapButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"kit/sound_off", "kit/sound_on"}));
    EXPECT_EQ(Journal::SoundOf(*swap), "default_click_v2@0.6");
    swap->GetNode().Destroy();

    auto setting = Instantiate<SettingGroup>("Setting");
    ASSERT_TRUE(setting);
    auto knob = setting->GetNode().Find("toggle/knob");
    auto toggle = setting->GetNode().Find("toggle")->GetComponent<ToggleSlideButton>();
    // Off puts the knob at the left guide, x = -100, once the time below has passed.
    setting->SetSetting("Music", false);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -100);
    bool heardToggled = false;
    // Copies the flag at the moment of the call, so true means the setting had already changed
    // when its listener ran.
    setting->AddListener(journal.Get(), [&] { heardToggled = setting->isSettingToggled; });
    TapButton();
    EXPECT_TRUE(heardToggled);
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_EQ(setting->GetNode().Find("toggle")->GetComponent<Stage::Image>()->Sprite(), "on");
    EXPECT_EQ(Journal::SoundOf(*toggle), "silent");  // the slide switch clicks without a sound
    // Waits slightly longer than the slide takes, so the knob must have reached the right guide at
    // x = 100.
    Seconds(ToggleSlideButton::TOGGLE_ANIM_DURATION + 0.02f);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, 100);
    EXPECT_EQ(setting->GetNode().Find("label")->GetComponent<Stage::Text>()->GetText(), "Music");
}

TEST_F(ButtonKitTest, IconButtonSpringsInAfterItsDelayAndForcingEndsTheShowOnce) {
    templates["Icon"] = R"(<Node name="Icon" size="200 200">
  <Image/><Button/>
  <IconButton icon="#icon" background="#back" textLabel="#label"/>
  <Node name="back" size="200 200"><Image/></Node>
  <Node name="icon" size="100 100"><Image/></Node>
  <Node name="label"><Text/></Node>
</Node>)";
    auto button = Instantiate<IconButton>("Icon");
    ASSERT_TRUE(button);
    button->OnShow.Add(journal.Get(), &Journal::Shown);
    button->OnHide.Add(journal.Get(), &Journal::Hidden);
    auto icon = button->Icon()->NodeRef();
    auto back = button->Background()->NodeRef();

    button->ForceShowComplete();  // nothing to force yet
    EXPECT_TRUE(journal->entries.empty());

    // One step is 0.08 s. The parts are scaled to zero at once, before Show is called.
    button->PrepareForAnimation(2);  // two delay steps: 0.16 s
    EXPECT_EQ(icon->LocalScale(), glm::vec3(0.0f));
    button->Show();
    Seconds(0.15f);
    EXPECT_EQ(back->LocalScale(), glm::vec3(0.0f));  // still waiting
    // By now 0.35 s have passed since Show: 0.16 s of delay, and the rest is enough for both parts
    // to reach full size.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(back->LocalScale().x, 1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"shown"});
    button->ForceShowComplete();  // the show has ended: nothing again
    EXPECT_EQ(journal->entries, std::vector<std::string>{"shown"});

    button->Hide();
    // Long enough for the hide to finish; its event comes once and no second "shown" comes with
    // it.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"shown", "hidden"}));

    // Forced while it runs: at full size at once, and shown once.
    journal->entries.clear();
    button->Show();
    // One frame puts the show under way, so the forced end has something running to cut short.
    Frames(1);
    button->ForceShowComplete();
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(back->LocalScale().x, 1);
    // Runs past the time the show would have ended by itself, so a tween left running would add a
    // second "shown".
    Seconds(0.5f);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"shown"});

    // Without a prepare it tweens from where it is, at once.
    icon->SetLocalScale(glm::vec3(0.5f));
    back->SetLocalScale(glm::vec3(0.5f));
    button->PrepareForAnimation(0);
    // Set after the prepare, so that the show has 0.5 to start from.
    icon->SetLocalScale(glm::vec3(0.5f));
    button->Show();
    // With zero delay steps a single frame of 0.04 s must already have made the icon grow.
    Frames(1, 0.04f);
    EXPECT_GT(icon->LocalScale().x, 0.5f);

    button->SetText("Play");
    EXPECT_EQ(button->TextLabel()->GetText(), "Play");
    // Destroyed 0.04 s into its show. The time stepped afterwards lets a tween that still held the
    // node run into it, which the log check at the end of the test would catch.
    button->GetNode().Destroy();
    Seconds(0.3f);

    // A close button has only its face, a "+" badge not even that: the events still come.
    templates["Close"] = R"(<Node name="Close" size="120 120"><Image/><Button/><IconButton background="#face"/>
  <Node name="face"><Image/></Node></Node>)";
    templates["Plus"] = R"(<Node name="Plus" size="100 100"><Image/><Button/><IconButton/></Node>)";
    for (const char* name : {"Close", "Plus"}) {
        SCOPED_TRACE(name);
        auto bare = Instantiate<IconButton>(name);
        ASSERT_TRUE(bare);
        journal->entries.clear();
        bare->OnShow.Add(journal.Get(), &Journal::Shown);
        bare->OnHide.Add(journal.Get(), &Journal::Hidden);
        // One delay step is 0.08 s, so the 0.3 s below covers the delay and the show even for a
        // button with nothing to scale.
        bare->PrepareForAnimation(1);
        bare->Show();
        Seconds(0.3f);
        bare->Hide();
        Seconds(0.3f);
        EXPECT_EQ(journal->entries, (std::vector<std::string>{"shown", "hidden"}));
    }
    // Covers the whole test: the button destroyed during its show and the two with parts left out.
    EXPECT_FALSE(Logged("tween target fail"));
}

TEST_F(ButtonKitTest, ObjectSwitchStepsThroughItsObjectsAndWraps) {
    templates["Switcher"] = R"(<Node name="Switcher" size="300 120">
  <Image/><Button/>
  <ObjectSwitchButton objectsRoot="#objects" labelsRoot="#labels"/>
  <Node name="objects"><Node name="a"/><Node name="b" active="false"/><Node name="c" active="false"/></Node>
  <Node name="labels"><Node name="x"><Text/></Node><Node name="y"><Text/></Node></Node>
</Node>)";
    auto button = Instantiate<ObjectSwitchButton>("Switcher");
    ASSERT_TRUE(button);
    // Joins the names of the active children, so two objects showing at once would give "ab" and
    // fail the comparison.
    auto shown = [&] {
        std::string names;
        for (const auto& child : button->GetNode().Find("objects")->Children())
            if (child->ActiveSelf()) names += child->Name();
        return names;
    };
    std::vector<std::string> seen;
    // Starting from a, the three steps go to b, to c and then round to a again.
    for (int i = 0; i < 3; ++i) {
        button->ObjectSwitch();
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "a"}));
    // Indices start at zero, so 2 is the third object, c. The 7 that follows changes nothing.
    button->ObjectSwitch(2);
    EXPECT_EQ(shown(), "c");
    button->ObjectSwitch(7);  // outside the list
    EXPECT_EQ(shown(), "c");
    // Texts go to the labels by position: the second, "two", lands in y.
    button->SetText(std::vector<std::string>{"one", "two"});
    EXPECT_EQ(button->GetNode().Find("labels/y")->GetComponent<Stage::Text>()->GetText(), "two");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
