/*
 * Runs each built-in track kind on a director and checks its effect on real nodes: signals,
 * activation, nested directors, animation and sound. Most tests build a small scene, load a
 * timeline bound to it, then play frames or jump with SetTime and look at the nodes. Two tests
 * leave the director out and pose a clip straight onto a node. The fixture's errors list shows
 * which faults were logged along the way.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "stage/animation/Clip.h"
#include "stage/animation/ClipPose.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio_Wav.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/timeline/ActivationTrack.h"
#include "stage/timeline/SignalReceiver.h"
#include "stage/timeline_Fixture.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using namespace Quorlin::Stage::Testing;

namespace {

/// Writes down the signals its reactions send it.
class TrackListener : public Component {
    STAGE_COMPONENT(TrackListener)
public:
    std::vector<std::string> heard;
    // Reactions find these methods by the names bound here.
    void Bind(Core::Fields& fields) override { METHODS(fields, Hear, Count); }
    void Hear(const std::string& text) { heard.push_back(text); }
    // The mark in front shows in the list that the argument arrived as a number and not as text.
    void Count(int number) { heard.push_back("#" + std::to_string(number)); }
};
STAGE_REGISTER(TrackListener);

class TracksTest : public TimelineTest {
protected:
    // Builds a node that answers the signals "Hello" and "Count". It also points the listener
    // field at the new node's component, so a second call would make the tests read the newer
    // node.
    Ref<Node> Listening(const std::string& name) {
        auto node = Node::Create(name);
        listener = node->AddComponent<TrackListener>();
        auto receiver = node->AddComponent<SignalReceiver>();
        receiver->AddReaction("Hello", "TrackListener.Hear");
        // A reaction may name the method alone or, as above, the component and the method.
        receiver->AddReaction("Count", "Count");
        return node;
    }

    Ref<TrackListener> listener;
};

TEST_F(TracksTest, SignalsReachReceiverReactionsWhenPlayCrossesThem) {
    auto timeline = Read(R"(duration 2
track SignalTrack Cues
signal 0 Hello argument=start
signal 0.5 Hello argument="half way"
signal 1.5 Count argument=7
)");
    auto node = Listening("ear");
    std::vector<std::string> received;
    // Received reports each signal by name, whatever reaction it has, so its count must equal the
    // number of signals heard.
    node->GetComponent<SignalReceiver>()->Received.Add(
        node.Get(), [&](const std::string& signal, const Core::MethodArgument&) { received.push_back(signal); });
    Load(timeline, {{"Cues", node}});
    director->SetWrapMode(DirectorWrapMode::Loop);
    director->Play();
    Frames(11, 0.25f);  // 0 .. 2.5: once round and past the first two again
    // The signal at 0 fires in the very first frame. At 2.0 the loop starts over and passes 0
    // again, and the last frame, 2.5, stands at 0.5 of the second round.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start", "half way", "#7", "start", "half way"}));
    EXPECT_EQ(received.size(), 5u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TracksTest, JumpsPassSignalsUnlessRetroactive) {
    auto timeline = Read(R"(duration 3
track SignalTrack Cues
signal 1 Hello argument=plain
signal 2 Hello argument=late retroactive=true
signal 2.5 Hello argument=once emitOnce=true
)");
    Load(timeline, {{"Cues", Listening("ear")}});
    director->SetWrapMode(DirectorWrapMode::Loop);
    director->Play();
    Frame(0.25f);
    // The next frame shows 2.2 itself. The jump goes over the signals at 1 and 2, and only the one
    // marked retroactive is still sent.
    director->SetTime(2.2);
    Frame(0.25f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"late"}));
    // Twelve steps make 3 s, a full round back to 2.2. On the way lie 2.5, then 1 and 2 after the
    // wrap, here crossed by normal play, so the plain signal is heard too.
    Frames(12, 0.25f);  // 2.2 .. 5.2: past "once", round, past "plain" and "late" again
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"late", "once", "plain", "late"}));
}

TEST_F(TracksTest, UnknownReactionIsLoggedAndPlayGoesOn) {
    auto timeline = Read("duration 1\ntrack SignalTrack Cues\nsignal 0.5 Hello\n");
    auto node = Node::Create("mute");
    node->AddComponent<SignalReceiver>()->AddReaction("Hello", "Nobody.Listens");
    Load(timeline, {{"Cues", node}});
    director->Play();
    // The frames reach 0.75, past the signal at 0.5. The bad reaction is logged once by its name
    // and the director keeps playing.
    Frames(4, 0.25f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody.Listens"), std::string::npos);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(TracksTest, ActivationLeavesItsNodeAsTheTrackSays) {
    // The before flag is the node's state ahead of the play, after the state expected once it is
    // stopped.
    struct Case {
        const char* mode;
        bool before;
        bool after;
    };
    for (auto c : {Case{"Revert", false, false}, Case{"Revert", true, true}, Case{"Active", false, true},
                   Case{"Inactive", true, false}, Case{"LeaveAsIs", false, true}, Case{"", false, true}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.before ? " shown" : " hidden"));
        // A case without a mode leaves the field out of the text, which shows the default: the
        // same result as LeaveAsIs.
        const std::string mode = *c.mode ? std::string(" postPlayback=") + c.mode : "";
        auto timeline = Read("duration 2\ntrack ActivationTrack Prop" + mode + "\nclip 0.5 1.5\n");
        auto prop = Node::Create("prop");
        prop->SetActive(c.before);
        Load(timeline, {{"Prop", prop}});
        director->Play();
        Frame(0.25f);
        // At time 0 the clip, which starts at 0.5, is not active, so the track hides even a node
        // that was shown before.
        EXPECT_FALSE(prop->ActiveSelf());
        Frames(3, 0.25f);
        EXPECT_TRUE(prop->ActiveSelf());
        // Stopped at 0.75, with the node shown by the clip. Revert goes back to the earlier state,
        // while Active and Inactive set their own.
        director->Stop();
        EXPECT_EQ(prop->ActiveSelf(), c.after);
    }
}

TEST_F(TracksTest, ControlShowsItsTargetAndDrivesItsDirector) {
    auto inner = Read(R"(duration 4
track AnimationTrack Spin
clip 0 4
keys
track rotation
0 0
4 360
end
)");
    auto outer = Read(R"(duration 3
track ControlTrack Props postPlayback=Revert
clip 1 2 target=robot
)");
    auto scene = Node::Create("Rooms");
    auto robot = Node::Create("robot", scene);
    auto head = Node::Create("head", robot);
    auto robotDirector = robot->AddComponent<TimelineDirector>();
    robotDirector->SetTimeline(inner);
    // The inner director has its own timeline and binding. The outer track only sets its time.
    robotDirector->SetGenericBinding(*inner->FindTrack("Spin"), head);
    // Hidden beforehand, so that it is the clip that shows it and Revert has a state to return to.
    robot->SetActive(false);
    Load(outer, {{"Props", scene}});
    director->Play();
    Frame(0.25f);
    EXPECT_FALSE(robot->ActiveSelf());
    Frames(4, 0.25f);  // 1.0 s: the clip's first second
    EXPECT_TRUE(robot->ActiveSelf());
    // The outer time is 1.0, where the clip starts, so the inner time is 1.0 - 1 = 0.
    EXPECT_DOUBLE_EQ(robotDirector->Time(), 0.0);
    Frames(2, 0.25f);
    EXPECT_DOUBLE_EQ(robotDirector->Time(), 0.5);
    // The single number of a rotation key turns about z. The inner time of 0.5 out of 4 gives 360
    // / 8 = 45 degrees.
    EXPECT_NEAR(head->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_FALSE(robotDirector->IsPlaying());  // driven, not played
    director->Stop();
    EXPECT_FALSE(robot->ActiveSelf());
}

// Two clips on one target: the idle one does not hide what the other shows. A jump past a clip
// leaves the target's director at the clip's end, and by default the target stays as shown.
TEST_F(TracksTest, ControlShowsATargetWhileAnyOfItsClipsIsActive) {
    auto inner = Read("duration 2\ntrack ActivationTrack Glow\nclip 1.5 0.5\n");
    auto outer = Read(R"(duration 6
track ControlTrack Props
clip 1 2 target=robot
clip 2 3 target=robot controlDirectors=false
clip 0 1 target=ghost
)");
    auto scene = Node::Create("Rooms");
    auto robot = Node::Create("robot", scene);
    auto glow = Node::Create("glow", robot);
    glow->SetActive(false);
    auto robotDirector = robot->AddComponent<TimelineDirector>();
    // The inner timeline is as long as the first outer clip, 2 s, so that clip's end is also the
    // inner end.
    robotDirector->SetTimeline(inner);
    robotDirector->SetGenericBinding(*inner->FindTrack("Glow"), glow);
    robot->SetActive(false);
    Load(outer, {{"Props", scene}});
    director->SetTime(5.5);
    director->Play();
    Frame(1.0f / 60);
    EXPECT_DOUBLE_EQ(robotDirector->Time(), 2.0);  // the first clip, jumped over, put it at its end
    // Glow's clip runs to the inner end at 2.0 and holds there, so the lamp-like node is shown
    // although the frame only jumped past.
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_FALSE(robot->ActiveSelf());  // no clip is active at 5.5
    director->SetTime(2.5);
    Frame(1.0f / 60);
    EXPECT_TRUE(robot->ActiveSelf());  // both clips are active
    // The first clip covers 1 to 3 and the second 2 to 5. At 4 the first one is idle and must not
    // hide the robot.
    director->SetTime(4);
    Frame(1.0f / 60);
    EXPECT_TRUE(robot->ActiveSelf());  // the second alone, the first idle
    director->Stop();
    EXPECT_TRUE(robot->ActiveSelf());
    ASSERT_EQ(errors.size(), 1u);  // the ghost, once for the play
    EXPECT_NE(errors[0].find("ghost"), std::string::npos);
    errors.clear();
}

// A roll alone keeps the rest of the node's turn: a figure resting at yaw 180 still faces away.
TEST_F(TracksTest, ARollTrackKeepsTheNodesYawAndPitch) {
    auto timeline = Read("duration 1\ntrack AnimationTrack Tilt\nclip 0 1\nkeys\ntrack rotation\n0 0\n1 30\nend\n");
    for (glm::vec3 rest : {glm::vec3(0, 0, 0), glm::vec3(0, 180, 0), glm::vec3(20, 180, 0), glm::vec3(0, 90, 0)}) {
        SCOPED_TRACE(rest.y);
        auto figure = Node::Create("figure");
        figure->SetLocalEulerAngles(rest);
        Load(timeline, {{"Tilt", figure}});
        director->SetTime(1);
        director->Evaluate();
        // The wanted turn has the resting pitch and yaw, with only the roll replaced by the
        // track's 30 degrees.
        const glm::quat expected(glm::radians(glm::vec3(rest.x, rest.y, 30)));
        // Compares where the axes end up, because several sets of Euler angles, and a quaternion
        // and its negative, describe the same turn.
        for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
            const glm::vec3 got = figure->LocalRotation() * axis, want = expected * axis;
            EXPECT_NEAR(glm::distance(got, want), 0, 1e-4f);
        }
    }
}

// A text track without keys (fields, shown-or-hidden) has nothing to set, and must not read a key
// that is not there.
TEST_F(TracksTest, ATextTrackWithoutKeysSetsNothing) {
    // Built by hand, to get tracks that are marked as not numeric and have no keys at all.
    Clip clip;
    clip.length = 1;
    ClipTrack track;
    track.kind = ClipTrack::Kind::Field;
    track.component = "Camera";
    track.field = "orthographicSize";
    track.numeric = false;
    clip.tracks.push_back(track);
    ClipTrack shown;
    shown.kind = ClipTrack::Kind::Active;
    shown.numeric = false;
    clip.tracks.push_back(shown);
    auto node = Node::Create("camera");
    auto camera = node->AddComponent<Camera>();
    // Read before posing, so the check does not depend on the camera's default size.
    const float size = camera->OrthographicSize();
    ClipPose::Apply(clip, 0.5f, *node);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);
    EXPECT_TRUE(node->ActiveSelf());
}

// A clip posed frame after frame keeps the parts its paths lead to; a part that is replaced, or
// that turns up only later, is found and posed, and a camera added later takes its size.
TEST_F(TracksTest, KeptPoseTargetsFollowPartsThatAreReplacedOrArriveLate) {
    const Clip clip = Clip::Parse(
        "length 1\ntrack arm/hand position\n0 5 0 0\n1 5 0 0\n"
        "track . Camera.orthographicSize\n0 7\n1 7\n",
        "pose");
    auto root = Node::Create("rig");
    auto arm = Node::Create("arm", root);
    // Apply fills this and gets it back on the next call, so that paths need not be followed anew
    // for each pose.
    ClipPose::Targets targets;
    // Neither part is there, which must not be remembered as final: the next call with the same
    // targets has to find both.
    ClipPose::Apply(clip, 0.5f, *root, targets);  // no hand, no camera yet
    auto hand = Node::Create("hand", arm);
    auto camera = root->AddComponent<Camera>();
    ClipPose::Apply(clip, 0.5f, *root, targets);
    EXPECT_FLOAT_EQ(hand->LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);

    hand->Destroy();
    // The new node has the same path as the destroyed one. The kept target must give way to it,
    // with no frame in between.
    auto newHand = Node::Create("hand", arm);
    ClipPose::Apply(clip, 0.5f, *root, targets);
    EXPECT_FLOAT_EQ(newHand->LocalPosition().x, 5.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TracksTest, UnboundControlFindsItsTargetInTheScene) {
    auto outer = Read("duration 1\ntrack ControlTrack Phone\nclip 0 1 target=Rooms/hall/phone\n");
    auto hall = Node::Create("hall", Node::Create("Rooms"));
    auto phone = Node::Create("phone", hall);
    phone->SetActive(false);
    // No binding is given, so the whole path of the clip's target is followed through the scene.
    // With a bound track the target is looked up below the bound node.
    Load(outer);
    director->Play();
    Frame();
    EXPECT_TRUE(phone->ActiveSelf());
    EXPECT_EQ(outer->FindTrack("Phone")->Clips()[0]->DisplayName(), "phone");
}

TEST_F(TracksTest, AnimationMovesCameraSizeAndViewport) {
    auto timeline = Read(R"(duration 1
track AnimationTrack CutSceneCamera
clip 0 1
keys
track position
0 0 0 -10
1 4 2 -10
track . Camera.orthographicSize
0 5
1 3
track . Camera.viewport
0 0 0 1 1
1 0.5 0 0.5 1
end
)");
    auto cameraNode = Node::Create("CutSceneCamera");
    auto camera = cameraNode->AddComponent<Camera>();
    Load(timeline, {{"CutSceneCamera", camera}});  // bound to the component: its node moves
    // Half way, each value is the middle of its two keys: x 2, size 4, viewport x 0.25 and width
    // 0.75.
    director->SetTime(0.5);
    director->Evaluate();
    EXPECT_FLOAT_EQ(cameraNode->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
    EXPECT_FLOAT_EQ(camera->Viewport().x, 0.25f);
    EXPECT_FLOAT_EQ(camera->Viewport().width, 0.75f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TracksTest, AudioPlaysItsClipsOnlyWhilePlaying) {
    std::string error;
    auto tone = AudioClip::Decode(Quorlin::Testing::Wav(8000), "tone", error);
    ASSERT_TRUE(tone) << error;
    // This finder and the recorder below refer to locals of the test and are shared by the
    // program, so both are taken back at the end.
    Audio::SetClipFinder([&](std::string_view name) { return name == "kit/click" ? tone : nullptr; });
    std::vector<std::pair<std::string, float>> heard;
    Audio::SetPlayRecorder([&](std::string_view clip, float volume) { heard.emplace_back(clip, volume); });
    Load(Read("duration 3\ntrack AudioTrack Sound\nclip 0.5 1 sound=kit/click volume=0.5\nclip 2 1 sound=kit/gone\n"));
    director->SetTime(1);
    director->Evaluate();
    EXPECT_TRUE(heard.empty());  // a look at a moment makes no sound
    director->Play();
    Frames(2, 0.25f);
    // Play starts at 1, in the middle of the clip that runs from 0.5 to 1.5, and still starts its
    // sound. Two frames inside the clip give one entry, not one per frame.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, 0.5f);
    auto source = root->GetComponent<AudioSource>();  // an unbound track plays on the director's node
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2, 0.25f);  // 1.5: the clip is over
    EXPECT_FALSE(source->IsPlaying());
    // These frames show 2.0 to 2.5, inside the clip whose sound the finder does not know.
    Frames(3, 0.25f);  // a missing sound plays nothing
    EXPECT_EQ(heard.size(), 1u);
    director->Stop();
    // The track put the source on the director's node for the play, and it is gone again once a
    // frame has passed after Stop.
    Frame();
    EXPECT_FALSE(root->GetComponent<AudioSource>());
    Audio::SetPlayRecorder(nullptr);
    Audio::SetClipFinder(nullptr);
}

}  // namespace
