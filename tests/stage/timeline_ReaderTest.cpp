/*
 * Feeds timeline text to the parser and checks the tracks, clips and markers that come out, or the
 * faults with their line numbers. Text that must be correct goes through the fixture's Read, which
 * fails the test on a fault; text that must be wrong goes to Timeline::Parse or Timelines::Check,
 * which hand the faults back. The last test covers the store that keeps loaded timelines by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/timeline/AnimationTrack.h"
#include "stage/timeline/GroupTrack.h"
#include "stage/timeline/SignalTrack.h"
#include "stage/timeline/Timelines.h"
#include "stage/timeline_Fixture.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using namespace Quorlin::Stage::Testing;

namespace {

using ReaderTest = TimelineTest;

// The text mixes comments, indentation, a group, quoted values and keys, so one read covers how
// these parts combine.
TEST_F(ReaderTest, ReadsGroupsTracksClipsAndMarkers) {
    auto timeline = Read(R"(# a short scene
duration 6   # seconds
group SkipCutsceneReceiver
  track SignalTrack Skip
  signal 4 Notify
end
track AnimationTrack Camera muted=true
clip 0 2 clip=story/Pan  # by name
clip 3 1 name=Hold
keys
track position
0 1 2 3
end
track ControlTrack Phone
clip 1 2 target="Rooms/living room/phone"
)");
    // The group, Camera and Phone. Skip stands inside the group and is not a root.
    ASSERT_EQ(timeline->RootTracks().size(), 3u);
    auto& group = *timeline->RootTracks()[0];
    EXPECT_EQ(group.TypeName(), "GroupTrack");
    EXPECT_FALSE(group.HasOutput());
    ASSERT_EQ(group.Children().size(), 1u);
    auto skip = timeline->FindTrack("Skip");
    EXPECT_EQ(skip->Parent().Get(), &group);
    // FindTrack gives the base type, and markers belong to the signal track, hence the cast.
    auto* signals = dynamic_cast<SignalTrack*>(skip.Get());
    ASSERT_TRUE(signals);
    ASSERT_EQ(signals->Markers().size(), 1u);
    EXPECT_EQ(signals->Markers()[0].name, "Notify");
    auto camera = timeline->FindTrack("Camera");
    EXPECT_TRUE(camera->Muted());
    ASSERT_EQ(camera->Clips().size(), 2u);
    EXPECT_EQ(camera->Clips()[0]->AssetAs<AnimationTrackClip>()->ClipName(), "story/Pan");
    // Without name= a clip is called after the last part of the path it names, so "story/Pan"
    // gives "Pan". An explicit name= is used as written.
    EXPECT_EQ(camera->Clips()[0]->DisplayName(), "Pan");
    EXPECT_EQ(camera->Clips()[1]->DisplayName(), "Hold");
    EXPECT_TRUE(camera->Clips()[1]->AssetAs<AnimationTrackClip>()->HasKeys());
    // Lines count from 1 and include the comment line at the top.
    EXPECT_EQ(camera->Clips()[1]->Line(), 9);
    // The quotes keep the space in "living room" from splitting the value; the label is again the
    // last part of the path.
    EXPECT_EQ(timeline->FindTrack("Phone")->Clips()[0]->DisplayName(), "phone");
    // Skip is counted although it is nested, and Camera although it is muted. Only the group has
    // no output.
    EXPECT_EQ(timeline->OutputTracks().size(), 3u);
    // The written duration stands, although the last clip and the signal both end at 4.
    EXPECT_DOUBLE_EQ(timeline->Duration(), 6);
}

TEST_F(ReaderTest, DurationDefaultsToTheLastClipOrMarker) {
    EXPECT_DOUBLE_EQ(Read("track SignalTrack S\nsignal 7.5 Go\n")->Duration(), 7.5);
    // The latest end counts, not the last line: the first clip ends at 1 + 2 = 3, the second at 1.
    EXPECT_DOUBLE_EQ(Read("track ActivationTrack A\nclip 1 2\nclip 0 1\n")->Duration(), 3);
}

// Every fault names its line; the rest of the file is still read.
TEST_F(ReaderTest, RefusesFaultsWithTheirLine) {
    // The reason is a fragment to look for in the message, while the line must match exactly.
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"track Spline Path\n", 1, "unknown track kind 'Spline'"},
        {"track ActivationTrack Lamp\nclip 0 1\n  colour=red\n", 3, "unknown line 'colour=red'"},
        {"track ActivationTrack Lamp glow=true\n", 1, "'ActivationTrack' has no field 'glow'"},
        {"track ActivationTrack Lamp postPlayback=Sometimes\n", 1, "'postPlayback'"},
        {"track AudioTrack Music\nclip 0 1 sound=a volume=loud\n", 2, "'volume'"},
        {"track AudioTrack Music\nclip 0 1 AnimationTrackClip\n", 2, "takes no clip 'AnimationTrackClip'"},
        {"track SignalTrack Cues\nclip 0 1\n", 2, "'SignalTrack' takes no clips"},
        {"track SignalTrack Cues\nsignal soon Go\n", 2, "a signal is"},
        {"track SignalTrack Cues\nsignal 1 Go loud=true\n", 2, "'signal' has no field 'loud'"},
        {"clip 0 1\n", 1, "a clip outside a track"},
        {"track ActivationTrack Lamp\nclip 1 0\n", 2, "lasts more than 0"},
        {"duration long\n", 1, "duration takes seconds"},
        {"group Props\ntrack ActivationTrack A\n", 1, "group 'Props' without end"},
        {"end\n", 1, "end without group"},
        {"track ActivationTrack A\nclip 0 1\nkeys\n0 1\nend\n", 3, "'ActivationTrackClip' takes no keys"},
        {"track AnimationTrack A\nclip 0 1\nkeys\ntrack position\n0 x\n", 3, "keys without end"},
        {"track AnimationTrack A\nclip 0 1\nkeys\ntrack wobble\nend\n", 4, ""},
        {"track AnimationTrack A name=x\n", 1, "'AnimationTrack' has no field 'name'"},
        {"group G\ntrack ActivationTrack A\nend\ntrack AudioTrack A\n", 4, "'A' is already on line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TemplateError> faults;
        Timeline::Parse(c.text, "story/Broken", &faults);
        // Stops here when nothing was reported, since the next lines read the first fault. Later
        // faults are not compared.
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].file, "story/Broken");
        EXPECT_EQ(faults[0].line, c.line);
        EXPECT_NE(faults[0].reason.find(c.reason), std::string::npos) << faults[0].reason;
    }
}

TEST_F(ReaderTest, LinesOfAnUnknownTrackAreNotFaultedAgain) {
    std::vector<TemplateError> faults;
    auto timeline = Timeline::Parse(
        "track Spline Path\nclip 0 1 speed=3\nknot 1 2\ntrack ActivationTrack A\nclip 0 1\n", "t", &faults);
    // The clip and knot lines belong to the refused track and are skipped with it. The next track
    // line starts a normal track again, the one output counted below.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(timeline->OutputTracks().size(), 1u);
}

TEST_F(ReaderTest, CheckAsksForTheAssetsItNames) {
    CheckContext context;
    // The check knows no assets itself and asks these two functions whether a name exists.
    context.clipExists = [](std::string_view name) { return name == "story/Pan"; };
    context.soundExists = [](std::string_view name) { return name == "kit/click"; };
    auto faults = Timelines::Check("story/Scene", R"(track AnimationTrack Camera
clip 0 1 clip=story/Pan
clip 1 1 clip=story/Gone
clip 2 1
track AudioTrack Sound
clip 0 1 sound=kit/click
clip 1 1 sound=kit/bang
)",
                                   context);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].line, 3);
    EXPECT_EQ(faults[0].reason, "missing clip 'story/Gone'");
    EXPECT_EQ(faults[1].line, 7);
    EXPECT_EQ(faults[1].reason, "missing sound 'kit/bang'");
    EXPECT_EQ(faults[2].line, 4);
    EXPECT_NE(faults[2].reason.find("needs clip="), std::string::npos);
}

TEST_F(ReaderTest, LoadAndReadKeepOneTimelinePerName) {
    int reads = 0;
    // The function holds a reference to the local counter, so it must be taken back before the
    // test returns.
    Timelines::SetSource([&](std::string_view name) -> std::optional<std::string> {
        ++reads;
        if (name == "story/One") return std::string("track ActivationTrack A\nclip 0 1\n");
        return std::nullopt;
    });
    auto first = Timelines::Load("story/One");
    EXPECT_EQ(Timelines::Load("story/One").Get(), first.Get());
    // The second Load was answered from the store without asking the source.
    EXPECT_EQ(reads, 1);
    auto read = Timelines::Read("quest/Before_1", "track ActivationTrack A\nclip 0 1\n");
    EXPECT_EQ(Timelines::Read("quest/Before_1", "track ActivationTrack A\nclip 0 1\n").Get(), read.Get());
    // The same name with other text gives a new timeline, so the text counts as well as the name.
    EXPECT_NE(Timelines::Read("quest/Before_1", "track ActivationTrack B\nclip 0 1\n").Get(), read.Get());
    // A name the source does not know gives an empty result and one logged error that names it.
    EXPECT_FALSE(Timelines::Load("story/None"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("story/None"), std::string::npos);
    Timelines::SetSource({});
}

}  // namespace
