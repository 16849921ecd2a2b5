/*
 * Drives a director through a two-second timeline frame by frame and checks what the bound nodes
 * show at each moment. SetUp makes three nodes, binds them to the tracks of the parsed text and
 * counts stops, so a test only has to play, evaluate or jump and then read position, active flag
 * and rung signals. Time moves through the fixture's frame calls, and the first frame after Play
 * adds no delta, so n frames cover n-1 steps. Tests that need another timeline load it over this
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "stage/scene/ComponentRegistry.h"
#include "stage/templates/Templates.h"
#include "stage/timeline/SignalReceiver.h"
#include "stage/timeline/Timelines.h"
#include "stage/timeline_Fixture.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using namespace Quorlin::Stage::Testing;

namespace {

/// Counts the signals that reach it.
class Bell : public Component {
    STAGE_COMPONENT(Bell)
public:
    std::vector<std::string> rung;
    // Binding the method by name is what lets the reaction "Bell.Ring" reach it.
    void Bind(Core::Fields& fields) override { METHODS(fields, Ring); }
    void Ring(const std::string& text) { rung.push_back(text); }
};
STAGE_REGISTER(Bell);

// Two seconds: a move over the first second, a lamp shown from 0.5 to 1.5, a bell at 1.5.
constexpr const char* Walk = R"(duration 2
track AnimationTrack Move
clip 0 1
keys
track position
0 0 0 0
1 10 0 0
end
track ActivationTrack Lamp
clip 0.5 1
track SignalTrack Cues
signal 1.5 Ring argument=ding
)";

class DirectorTest : public TimelineTest {
protected:
    // The nodes have to exist before Load, which binds them. Load also dereferences the track it
    // finds for each name, so a name in the list must be a track of the timeline.
    void SetUp() override {
        TimelineTest::SetUp();
        mover = Node::Create("mover");
        lamp = Node::Create("lamp");
        bell = Node::Create("bell");
        ringer = bell->AddComponent<Bell>();
        bell->AddComponent<SignalReceiver>()->AddReaction("Ring", "Bell.Ring");
        walk = Read(Walk, "story/Walk");
        Load(walk, {{"Move", mover}, {"Lamp", lamp}, {"Cues", bell}});
        director->Stopped.Add(root.Get(), [this](TimelineDirector&) { ++stopped; });
    }

    float X() const { return mover->LocalPosition().x; }

    Ref<Node> mover, lamp, bell;
    Ref<Bell> ringer;
    // Kept beside the director because bindings and mutes are set on the track objects of this
    // very timeline, also while another one is loaded.
    Core::Shared<Timeline> walk;
    int stopped = 0;
};

TEST_F(DirectorTest, ReadsNameDurationAndOutputs) {
    EXPECT_EQ(walk->Name(), "Walk");
    EXPECT_DOUBLE_EQ(director->Duration(), 2);
    std::vector<std::string> names;
    for (auto& output : walk->Outputs()) names.push_back(output.streamName);
    EXPECT_EQ(names, (std::vector<std::string>{"Move", "Lamp", "Cues"}));
}

// The frame that starts playing shows time 0; each later frame moves on by its delta.
TEST_F(DirectorTest, PlaysAndWrapsByMode) {
    // The 3.5 s end differently by mode. Hold stops counting at 2.0 and has passed the bell at 1.5
    // once. Loop wraps to 3.5 - 2 = 1.5 and so reaches the bell a second time. None stops at 2,
    // which rewinds to 0 and raises Stopped once.
    struct Case {
        DirectorWrapMode mode;
        double time;
        bool playing;
        int rings;
        int stops;
    };
    // 15 frames of 0.25 s: 3.5 s of play.
    for (auto c : {Case{DirectorWrapMode::Hold, 2.0, true, 1, 0}, Case{DirectorWrapMode::Loop, 1.5, true, 2, 0},
                   Case{DirectorWrapMode::None, 0.0, false, 1, 1}}) {
        SCOPED_TRACE(Core::EnumName(c.mode));
        // The Hold and Loop cases leave the director playing, so this call raises Stopped for
        // them. The counters are therefore cleared after it, not before.
        director->Stop();
        stopped = 0;
        ringer->rung.clear();
        director->SetWrapMode(c.mode);
        director->Play();
        Frames(15, 0.25f);
        EXPECT_NEAR(director->Time(), c.time, 1e-9);
        EXPECT_EQ(director->IsPlaying(), c.playing);
        EXPECT_EQ(int(ringer->rung.size()), c.rings);
        EXPECT_EQ(stopped, c.stops);
    }
    EXPECT_EQ(ringer->rung.front(), "ding");
}

TEST_F(DirectorTest, HoldShowsTheEndAndKeepsPlaying) {
    director->Play();
    // Three frames show 0, 0.25 and 0.5: half of the move, and the very start of the lamp's clip,
    // which already counts as inside.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_TRUE(lamp->ActiveSelf());
    // Ten more frames would reach 3.0, but the time is held at 2. The move ended at 1 and keeps x
    // at 10, while the lamp's clip ended at 1.5 and hides it.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_DOUBLE_EQ(director->Time(), director->Duration());
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(stopped, 0);
}

TEST_F(DirectorTest, EvaluateShowsATimeWithoutPlaying) {
    // At 1.5 the lamp's clip from 0.5 to 1.5 is just over, as a clip does not include its end, and
    // the bell's signal lies exactly here.
    director->SetTime(1.5);
    director->Evaluate();
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_TRUE(ringer->rung.empty());  // signals fire only while playing
    director->SetTime(0.75);
    director->Evaluate();
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_TRUE(lamp->ActiveSelf());
    // Frames pass, yet the time stays at 0.75: only playing moves it.
    Frames(4);
    EXPECT_DOUBLE_EQ(director->Time(), 0.75);
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(DirectorTest, StopDropsTheGraphRewindsAndRaisesStoppedOnce) {
    director->Play();
    Frames(4, 0.25f);
    // The lamp must be shown at 0.75 for the check after Stop to mean anything.
    ASSERT_TRUE(lamp->ActiveSelf());
    director->Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_DOUBLE_EQ(director->Time(), 0);
    EXPECT_FALSE(director->Graph());
    EXPECT_TRUE(lamp->ActiveSelf());  // the activation track leaves what the last frame showed
    // Nothing is playing any more, so a second Stop raises no event.
    director->Stop();
    EXPECT_EQ(stopped, 1);
}

TEST_F(DirectorTest, SpeedScalesTimeAndSurvivesARebuild) {
    director->Play();
    Frame(0.25f);
    director->Graph()->SetSpeed(2);
    // Each frame now moves 0.25 * 2 = 0.5, from 0 to 1.0.
    Frames(2, 0.25f);
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    director->RebuildGraph();
    Frame(0.25f);  // the new graph shows where the old one was
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    // A step of 0.5 again, so the new graph has taken over the speed as well as the time.
    Frame(0.25f);
    EXPECT_DOUBLE_EQ(director->Time(), 1.5);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(DirectorTest, MuteTakesHoldAtARebuild) {
    auto lampTrack = walk->FindTrack("Lamp");
    // Muted before Play, so the graph is built without this track. The lamp is shown below only
    // because a new node starts active.
    lampTrack->SetMuted(true);
    director->Play();
    Frames(4, 0.25f);
    EXPECT_TRUE(lamp->ActiveSelf());
    lamp->SetActive(false);
    Frame(0.25f);
    EXPECT_FALSE(lamp->ActiveSelf());  // nothing drives it
    lampTrack->SetMuted(false);
    Frame(0.25f);
    EXPECT_FALSE(lamp->ActiveSelf());  // still the old graph
    // The time is 1.25 here, still inside the lamp's clip from 0.5 to 1.5, so the new graph shows
    // the lamp in its first frame.
    director->RebuildGraph();
    Frame(0.25f);
    EXPECT_TRUE(lamp->ActiveSelf());
}

TEST_F(DirectorTest, MutedGroupSilencesItsTracks) {
    auto timeline = Read(R"(duration 1
group Props
track ActivationTrack Lamp
clip 0 1
end
)");
    Load(timeline, {{"Lamp", lamp}});
    // Hidden first, because the clip covers the whole timeline and would show the lamp at once if
    // the track were driven.
    lamp->SetActive(false);
    timeline->RootTracks()[0]->SetMuted(true);
    EXPECT_TRUE(timeline->FindTrack("Lamp")->MutedInHierarchy());
    director->Play();
    Frames(2);
    EXPECT_FALSE(lamp->ActiveSelf());
    // A track silenced through its group gets no mixer in the graph at all.
    EXPECT_FALSE(director->Graph()->MixerOf(*timeline->FindTrack("Lamp")));
}

TEST_F(DirectorTest, BindingsStayBetweenPlaysAndTimelines) {
    auto& move = *walk->FindTrack("Move");
    director->Play();
    Frames(3);
    director->Stop();
    director->Play();
    EXPECT_EQ(director->GetGenericBinding(move).Get(), mover.Get());
    // Its track has the same name as one in walk, but it is another track object.
    auto other = Read("duration 1\ntrack ActivationTrack Lamp\nclip 0 1\n");
    director->SetTimeline(other);
    EXPECT_FALSE(director->HasGenericBinding(*other->FindTrack("Lamp")));  // keyed by track, not by name
    director->SetTimeline(walk);
    EXPECT_EQ(director->GetGenericBinding(move).Get(), mover.Get());
    director->ClearGenericBinding(move);
    EXPECT_FALSE(director->HasGenericBinding(move));
    // The binding itself was never cleared: a destroyed target is enough to make it count as
    // absent.
    lamp->Destroy();
    Frame();
    EXPECT_FALSE(director->HasGenericBinding(*walk->FindTrack("Lamp")));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A skip puts the time just before the end and plays one frame: every track must show its end.
TEST_F(DirectorTest, JumpNearTheEndShowsTheEndStateInOneFrame) {
    // The two clips on Move animate different properties, position and scale, so the jump has to
    // leave the end values of both on one node. Lift and the second Lamp clip are still running at
    // the jump's time.
    auto timeline = Read(R"(duration 5
track AnimationTrack Move
clip 0 1
keys
track position
0 0 0 0
1 10 0 0
end
clip 2 1
keys
track scale
0 1
1 3
end
track AnimationTrack Lift
clip 4 1
keys
track position
0 0 0 0
1 0 5 0
end
track ActivationTrack Lamp
clip 1 1
clip 4 1
)");
    auto lift = Node::Create("lift");
    Load(timeline, {{"Move", mover}, {"Lift", lift}, {"Lamp", lamp}});
    lamp->SetActive(false);
    // The first frame shows 4.9 itself. Lift's clip began at 4, so it is 0.9 in and y is 0.9 * 5 =
    // 4.5.
    director->SetTime(timeline->Duration() - 0.1);
    director->Play();
    Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(X(), 10);  // a clip no later clip animates keeps its end
    EXPECT_FLOAT_EQ(mover->LocalScale().x, 3);
    EXPECT_NEAR(lift->LocalPosition().y, 4.5f, 1e-4f);  // the last clip shows its own time
    EXPECT_TRUE(lamp->ActiveSelf());
    // Ten frames add about 0.17 s, more than the 0.1 s left, so the time stops at the end.
    Frames(10, 1.0f / 60);  // held playing, the clip that runs to the end reaches it
    EXPECT_DOUBLE_EQ(director->Time(), 5);
    EXPECT_FLOAT_EQ(lift->LocalPosition().y, 5);
    EXPECT_TRUE(lamp->ActiveSelf());  // a clip that ends the timeline holds at its end
    director->Stop();
    EXPECT_TRUE(lamp->ActiveSelf());  // and the end state outlasts the play
}

TEST_F(DirectorTest, ZeroLengthTimelineEndsInItsFirstFrame) {
    // With neither a duration line nor a clip, the length comes out as 0.
    auto empty = Read("track ActivationTrack Lamp\n");
    Load(empty);
    EXPECT_DOUBLE_EQ(director->Duration(), 0);
    director->SetWrapMode(DirectorWrapMode::None);
    director->Play();
    Frame();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(DirectorTest, TemplateLoadsBindsAndPlaysOnAwake) {
    // The source is shared by the whole program, not owned by the director, which is why the test
    // takes both sources back at its end.
    Timelines::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name == "story/Walk") return std::string(Walk);
        return std::nullopt;
    });
    Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name != "story/Stage") return std::nullopt;
        return R"(<Node name="Stage">
  <TimelineDirector timeline="story/Walk" playOnAwake="true" wrapMode="Loop" bindings="Lamp=lamp"/>
  <Node name="lamp" active="false"/>
</Node>)";
    });
    auto stage = Templates::Instantiate("story/Stage");
    ASSERT_TRUE(stage);
    // This is the director made from the template, with its own time and bindings, not the
    // fixture's.
    auto own = stage->GetComponent<TimelineDirector>();
    Frames(4, 0.25f);
    EXPECT_EQ(own->WrapMode(), DirectorWrapMode::Loop);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_TRUE(stage->Find("lamp")->ActiveSelf());
    // The path is followed once: the node stays bound under another name.
    auto lamp = stage->Find("lamp");
    lamp->SetName("lantern");
    // The lamp's clip starts at 0.5, so at this time the track must hide the lamp. It can do so
    // only if it still holds the renamed node.
    own->SetTime(0.25);
    Frame();
    EXPECT_FALSE(lamp->ActiveSelf());
    Templates::SetSource({});
    Timelines::SetSource({});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
