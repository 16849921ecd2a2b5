/*
 * Tests the animator, its clips and the text formats behind them. Clips and states are served from
 * strings in memory, and a small component receives clip events and has fields that clips animate.
 * Tests step time by hand with Advance or Frames, then compare poses, the current state and the
 * recorded events. The last tests parse and check faulty texts and compare the reported lines.
 */
#include <gtest/gtest.h>

#include <map>

#include "stage/StageFixture.h"
#include "stage/animation/Animator.h"
#include "stage/animation/ClipPose.h"
#include "stage/animation/Clips.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// Kept outside the component, so the record can still be read after an event handler has destroyed
// the panel. SetUp clears it for each animator test.
std::vector<std::string> calls;

/// Receives clip events and has fields that clips animate.
class Panel : public Component {
    STAGE_COMPONENT(Panel)
public:
    float alpha = 1;
    Core::Color tint;
    std::string label;
    std::function<void(const std::string&)> onCall;

    void Bind(Core::Fields& fields) override {
        // Makes the fields and methods reachable by name, which is how a track like Panel.alpha
        // and an event like Count 7 find their targets.
        FIELDS(fields, alpha, tint, label);
        METHODS(fields, OnCompleteShow, Mark, Count);
    }
    void OnCompleteShow() { Record("OnCompleteShow"); }
    void Mark(const std::string& text) { Record("Mark:" + text); }
    void Count(int number) { Record("Count:" + std::to_string(number)); }

private:
    // The call is noted before the hook runs, because the hook may destroy this component.
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};
STAGE_REGISTER(Panel);

// The clips are keyed by the names used in the states text. A word after a key's values, such as
// OutQuad or step, sets how the value moves from that key to the next.
const std::map<std::string, std::string, std::less<>> clipTexts = {
    {"Show", R"(# a window comes in
length 1
track scale
  0    0.5             OutQuad
  1    1
track frame position
  0    0 -100  step
  0.5  0 0
track . Panel.alpha
  0    0
  0.5  1
track . Panel.tint
  0    #FF000080
  1    #0000FF
track frame active
  0    false
  0.25 true
event 0     Mark start
event 0.5   Count 7
event 1     OnCompleteShow
)"},
    {"Shown", "length 1\nloop\nevent 0.5 Mark tick\n"},
    {"Hide", "length 0.5\nevent 0.5 Mark hidden\n"},
    {"Spin", "length 2\nloop\ntrack . Animator.speed\n  0 1\n  2 1\n"},
};

const char* const statesText = R"(state Hidden Hide
state Show Show
state Shown Shown
state Hide Hide speed 2
default Hidden
Show -> Shown on end
* -> Show when open
Shown -> Hide when !visible
Shown -> Hide when danger > 0.5
)";

class AnimatorTest : public Stage::Testing::StageTest {
protected:
    // The sources must be set before the animator reads its states. The node stays inactive while
    // its components are added and bound, so the animator first becomes active with its states
    // already known and starts in Hidden.
    void SetUp() override {
        StageTest::SetUp();
        calls.clear();
        Clips::SetSource([](std::string_view name) -> std::optional<std::string> {
            auto it = clipTexts.find(name);
            return it == clipTexts.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        Clips::SetStatesSource([](std::string_view name) -> std::optional<std::string> {
            return name == "Window" ? std::optional<std::string>(statesText) : std::nullopt;
        });
        node = Node::Create("window");
        node->SetActive(false);
        frame = Node::Create("frame", node);
        panel = node->AddComponent<Panel>();
        animator = node->AddComponent<Animator>();
        TextFields::Values values{{"states", "Window"}};
        TextFields reader(values);
        animator->Bind(reader);
        node->SetActive(true);
    }
    // The sources are static, so they are removed for the tests that follow.
    void TearDown() override {
        Clips::SetSource({});
        Clips::SetStatesSource({});
        StageTest::TearDown();
    }

    Ref<Node> node, frame;
    Ref<Panel> panel;
    Ref<Animator> animator;
};

// Checks the pose at the start, the middle and a quarter of Show, which lasts one second, so
// seconds and normalized time agree.
TEST_F(AnimatorTest, PoseFollowsTheKeys) {
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->Play("Show");
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.5f);  // applied at once
    EXPECT_FALSE(frame->ActiveSelf());
    animator->Advance(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so the scale has gone three quarters of the
    // way from 0.5 to 1: 0.875.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.5f + 0.5f * 0.75f);
    EXPECT_EQ(frame->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_TRUE(frame->ActiveSelf());
    // Halfway from red to blue, red is 0.5. The opacity starts at hex 80, which is 128 of 255, and
    // is halfway to 1.
    EXPECT_NEAR(panel->tint.r, 0.5f, 1e-5f);
    EXPECT_NEAR(panel->tint.a, (128 / 255.0f + 1) / 2, 1e-5f);
    // The third argument is the start time. At 0.25 the alpha is halfway between its keys at 0 and
    // 0.5.
    animator->Play("Show", 0, 0.25f);
    EXPECT_EQ(frame->LocalPosition(), glm::vec3(0, -100, 0));  // step: holds the first key
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
}

TEST_F(AnimatorTest, AFieldTrackHandsOnItsValuesExactly) {
    // A numeric field goes to its component as text: small, large and thirds must read back the same.
    const struct { float at, alpha; } cases[] = {{0.0f, 0.1f}, {0.3f, -1e-07f}, {0.6f, 3.4e+20f}, {1.0f, 0.33333334f}};
    std::vector<TemplateError> errors;
    // The step keys hold their value until the next key, so time 0.3 reads the key at 0.25 and
    // time 0.6 the key at 0.5. Time 1 lies past the last key and keeps its value.
    const Clip clip = Clip::Parse(
        "length 1\ntrack . Panel.alpha\n  0 0.1 step\n  0.25 -1e-07 step\n  0.5 3.4e+20 step\n  0.75 0.33333334\n",
        "Precise", &errors);
    ASSERT_TRUE(errors.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        ClipPose::Apply(clip, c.at, *node);
        // Compared exactly and not with a tolerance, since a lost digit in the text is the very
        // fault looked for.
        EXPECT_EQ(panel->alpha, c.alpha);
    }
}

// The step lengths run from a sixtieth of a second to ten seconds, longer than the whole clip.
// Events that a long step jumps over must still fire, in order, and short steps must not fire one
// twice.
TEST_F(AnimatorTest, EventsFireExactlyOnceWhateverTheFrameRate) {
    // Keeps Shown from moving on to Hide, so the state can be compared after the loop.
    animator->SetBool("visible", true);
    for (float frame : {1 / 60.0f, 1 / 7.0f, 0.25f, 0.5f, 10.0f}) {
        calls.clear();
        animator->Play("Show", 0, 0);
        // The limit ends the loop if the state never changes; at 1/60 of a second about 60 steps
        // are enough.
        for (int i = 0; i < 2000 && animator->CurrentState() == "Show"; ++i) animator->Advance(frame);
        // Takes the first three calls, because ticks from the looping Shown may follow in the same
        // step. The minimum keeps the range valid when fewer calls were made.
        std::vector<std::string> show(calls.begin(), calls.begin() + std::min<std::ptrdiff_t>(3, std::ssize(calls)));
        EXPECT_EQ(show, (std::vector<std::string>{"Mark:start", "Count:7", "OnCompleteShow"})) << frame;
        EXPECT_EQ(animator->CurrentState(), "Shown") << frame;
    }
}

// The pose at time 0 is applied even when time stands still, but the event at time 0 waits until
// time moves.
TEST_F(AnimatorTest, SpeedZeroShowsTheFirstFrameAndFiresNothing) {
    animator->SetSpeed(0);
    animator->Play("Show", 0, 0);
    Frames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    animator->SetSpeed(1);
    animator->Play("Show", 0, 0);
    // One frame of 0.1 seconds passes the event at 0 and stays short of the one at 0.5.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Mark:start"}));
}

// Playing the current state again without a time leaves it at 0.5; giving the time 0 starts it
// over.
TEST_F(AnimatorTest, DefaultTimeGoesOnWhenTheStateAlreadyPlays) {
    animator->Play("Show");
    animator->Advance(0.5f);
    animator->Play("Show");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    animator->Play("Show", 0, 0);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, TransitionsByEndTriggerFlagAndFloat) {
    animator->SetTrigger("open");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Show");
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Shown");  // on end
    // Set before the next step, since Shown would otherwise leave for Hide at once.
    animator->SetBool("visible", true);
    // Two seconds are two rounds of the one-second loop, and its tick at 0.5 fires in each.
    animator->Advance(2.0f);
    EXPECT_EQ(animator->CurrentState(), "Shown");  // looping: ticks twice
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Mark:tick"), 2);
    animator->SetFloat("danger", 1);
    animator->Advance(0.25f);  // at twice the speed the hide ends in one quarter
    EXPECT_EQ(animator->CurrentState(), "Hide");
    EXPECT_EQ(calls.back(), "Mark:hidden");
    animator->SetFloat("danger", 0);
    animator->SetBool("visible", false);
    animator->SetTrigger("open");
    // Takes the trigger back before a step could use it. Hide has no transition of its own, so the
    // animator stays there.
    animator->ResetTrigger("open");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Hide");
}

// While the clip's first event is being handled, the handler hides the window, plays another state
// or destroys the window. The rest of Show must then not fire. Destruction is the last case
// because the node cannot be used after it.
TEST_F(AnimatorTest, AnEventHandlerThatDestroysOrHidesItsWindowDoesNoHarm) {
    for (int how = 0; how < 3; ++how) {
        calls.clear();
        // Undoes the hiding done by the first case.
        node->SetActive(true);
        panel->onCall = [&, how](const std::string& call) {
            if (call != "Mark:start") return;
            if (how == 0) node->SetActive(false);
            if (how == 1) animator->Play("Hide", 0, 0);
            if (how == 2) node->Destroy();
        };
        animator->Play("Show", 0, 0);
        // Two seconds would carry Show past its end, so a missing stop would show as
        // OnCompleteShow in the list.
        animator->Advance(2);
        Frames(2);
        EXPECT_EQ(calls.front(), "Mark:start") << how;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnCompleteShow"), 0) << how;
    }
    // The reference tests as false once its node is destroyed.
    EXPECT_FALSE(node);
    EXPECT_TRUE(errors.empty());
}

// The three cases keep the playing state in the new list, replace it by another name, or switch to
// a named set without it. In the last two the layer ends up with no state; it does not fall back
// to the default Hidden.
TEST_F(AnimatorTest, FieldsChangedWhilePlayingKeepTheStateByNameOrStopTheLayer) {
    // A track on the animator's own field reloads its states every frame while the state plays.
    struct Case {
        const char* states;
        const char* inlineStates;
        const char* expected;
    };
    for (auto c :
         {Case{"", "state Spinning Spin", "Spinning"}, Case{"", "state Other Hide", ""}, Case{"Window", "", ""}}) {
        TextFields::Values values{{"states", ""}, {"inline", "state Spinning Spin"}};
        TextFields first(values);
        animator->Bind(first);
        // Bind just fills in the fields, so the animator has to be told that they changed before
        // it uses the new states.
        animator->OnFieldsChanged();
        animator->Play("Spinning", 0, 0);
        Frames(3);
        EXPECT_EQ(animator->CurrentState(), "Spinning");
        values = {{"states", c.states}, {"inline", c.inlineStates}};
        TextFields second(values);
        animator->Bind(second);
        animator->OnFieldsChanged();
        Frames(3);
        EXPECT_EQ(animator->CurrentState(), c.expected) << c.inlineStates;
    }
    EXPECT_TRUE(errors.empty());
}

TEST(ClipFormat, ParsesTheDocumentedExampleAndReportsFaultsByLine) {
    std::vector<TemplateError> errors;
    auto clip = Clip::Parse(clipTexts.at("Show"), "kit/Show", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(clip.length, 1);
    // Five tracks in the order of the text: scale, position, alpha, tint and active. The tint keys
    // hold four values, one per colour channel, even where the text gives no opacity.
    ASSERT_EQ(clip.tracks.size(), 5u);
    EXPECT_EQ(clip.tracks[1].path, "frame");
    EXPECT_EQ(clip.tracks[0].keys[0].interpolation, Interpolation::Eased);
    EXPECT_EQ(clip.tracks[3].keys[0].values.size(), 4u);
    ASSERT_EQ(clip.events.size(), 3u);
    EXPECT_EQ(clip.events[1].argument.number, 7);

    // A faulty text and the line its first error must name, counted from 1 with blank lines
    // included. A bad key is reported at its own line, but an unknown property or a track without
    // keys at the track's line.
    struct Case {
        const char* text;
        int line;
    };
    for (auto c : {Case{"length x", 1}, Case{"track . size\n0 1", 1}, Case{"0 1", 1}, Case{"track . scale\n0 a b", 2},
                   Case{"track . scale\n0 1\n1 1 1", 3}, Case{"wobble", 1}, Case{"\nevent", 2},
                   Case{"track . active\n0 maybe", 2}, Case{"track . scale", 1}}) {
        // Cleared for each case, so the first entry belongs to the text just parsed.
        errors.clear();
        Clip::Parse(c.text, "bad", &errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_EQ(errors[0].file, "bad");
    }
}

TEST(ClipFormat, TheCheckerKnowsComponentsFieldsAndMethods) {
    auto errors = Clips::Check("ok", clipTexts.at("Show"), {});
    EXPECT_TRUE(errors.empty());
    errors = Clips::Check(
        "bad", "track . Nope.alpha\n0 1\ntrack . Panel.nope\n0 1\nevent 0 Nothing\nevent 0 Panel.Mark2\n", {});
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].line, 1);
    EXPECT_EQ(errors[1].line, 3);
    EXPECT_EQ(errors[2].line, 5);
    EXPECT_EQ(errors[3].line, 6);

    std::vector<TemplateError> stateErrors;
    // Three faults: a transition to the undeclared B, a default C that does not exist, and an
    // arrow of the wrong form.
    AnimatorStates::Parse("state A a\nA -> B on end\ndefault C\nA => B", "s", &stateErrors);
    EXPECT_EQ(stateErrors.size(), 3u);
    CheckContext context;
    // Only clip a exists here, so of the two states, split by a semicolon on one line, just B is
    // reported.
    context.clipExists = [](std::string_view name) { return name == "a"; };
    auto missing = Clips::CheckStates("s", "state A a; state B b", context);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].reason, "missing clip 'b'");
}

}  // namespace
