#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineRegistry.h"
#include "stage/timeline/TimelineTrack.h"
#include "stage/timeline_Fixture.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using namespace Quorlin::Stage::Testing;

namespace {

std::vector<std::string> journal;

/// The data of one tally clip: a label, and a flag the play sets on its own copy.
class TallyData final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TallyData)
public:
    std::string label;
    bool executed = false;
    void Bind(Core::Fields& fields) override { FIELDS(fields, label); }
};

class TallyClip final : public TimelineClipOf<TallyData> {
    TIMELINE_CLIP(TallyClip)
};

/// Notes, each frame, the weight and play state of every input, and acts once per clip and play.
class TallyMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TallyMixer)
public:
    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame&, Core::Object*) override {
        std::string line;
        for (int i = 0; i < mixer.InputCount(); ++i) {
            auto& input = mixer.Input(i);
            line += mixer.InputWeight(i) > 0 ? "1" : "0";
            line += input.State() == TimelinePlayState::Playing ? "P " : "- ";
            auto* data = input.GetBehaviour<TallyData>();
            if (mixer.InputWeight(i) > 0 && !data->executed) {
                data->executed = true;
                journal.push_back("act " + data->label);
                if (data->label == "halt") mixer.Graph().Resolver()->Stop();
            }
        }
        journal.push_back(line);
    }
    void OnGraphStop(TimelinePlayable&) override { journal.push_back("stop"); }
    void OnPlayableDestroy(TimelinePlayable&) override { journal.push_back("destroy"); }
};

/// A track kind of another folder: `track TallyTrack name prefix=...`.
class TallyTrack final : public TimelineTrack {
    TIMELINE_TRACK(TallyTrack)
public:
    std::string prefix;
    std::string follows;  // another track of the timeline, by name
    bool replay = false;  // plays clips a jump passes over
    void Bind(Core::Fields& fields) override {
        TimelineTrack::Bind(fields);
        FIELDS(fields, prefix, follows, replay);
    }
    bool ReplaysPassedClips() const override { return replay; }
    void Validate(const Timeline& timeline, std::vector<TemplateError>& errors) const override {
        if (!follows.empty() && !timeline.FindTrack(follows))
            errors.push_back({"", Line(), "no track '" + follows + "'"});
    }
    std::vector<std::string_view> ClipKinds() const override { return {TallyClip::StaticTypeName}; }
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph&, Node&, int inputCount) override {
        journal.push_back("mixer over " + std::to_string(inputCount));
        for (auto& clip : Clips()) clip->SetDisplayName(prefix + clip->AssetAs<TallyClip>()->Template().label);
        return Core::MakeShared<TallyMixer>();
    }
};

TIMELINE_REGISTER_TRACK(TallyTrack);
TIMELINE_REGISTER_CLIP(TallyClip);

class CustomTrackTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        journal.clear();
        timeline = Read(R"(duration 2
track TallyTrack Tally prefix=>
clip 0.25 0.5 label=a
clip 1 0.5 TallyClip label=b name=custom
)");
        Load(timeline);
    }
    Core::Shared<Timeline> timeline;
};

TEST_F(CustomTrackTest, RegistryKnowsTheKindsOnce) {
    auto& registry = TimelineRegistry::Instance();
    EXPECT_TRUE(registry.HasTrack("TallyTrack"));
    EXPECT_TRUE(registry.HasClip("TallyClip"));
    EXPECT_TRUE(registry.HasTrack("AnimationTrack"));
    EXPECT_FALSE(registry.HasTrack("NoSuchTrack"));
    EXPECT_FALSE(registry.RegisterTrack<TallyTrack>());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("twice"), std::string::npos);
}

TEST_F(CustomTrackTest, MixerSeesWeightsAndStatesInInputOrder) {
    director->Play();
    Frames(6, 0.25f);  // 0, 0.25 ... 1.25
    EXPECT_EQ(journal, (std::vector<std::string>{"mixer over 2", "0- 0- ", "act a", "1P 0- ", "1P 0- ", "0- 0- ",
                                                 "act b", "0- 1P ", "0- 1P "}));
    auto clips = timeline->FindTrack("Tally")->Clips();
    EXPECT_EQ(clips[0]->DisplayName(), ">a");
    EXPECT_EQ(clips[1]->DisplayName(), ">b");  // the mixer relabels over the file's name
}

TEST_F(CustomTrackTest, EachPlayGetsFreshCopiesOfTheClipData) {
    director->Play();
    Frames(3, 0.25f);
    director->Stop();
    EXPECT_EQ(journal.back(), "destroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "stop"), 1);
    auto& tally = *timeline->FindTrack("Tally")->Clips()[0]->AssetAs<TallyClip>();
    EXPECT_FALSE(tally.Template().executed);  // the template is never played
    journal.clear();
    director->Play();
    Frames(3, 0.25f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "act a"), 1);
}

TEST_F(CustomTrackTest, DestroyHooksRunOnceWhenTheDirectorGoes) {
    director->Play();
    Frames(2, 0.25f);
    root->Destroy();
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "stop"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 1);
}

TEST_F(CustomTrackTest, AMixerMayStopItsOwnDirector) {
    // A cutscene that ends itself from inside its own frame.
    Load(Read("duration 2\ntrack TallyTrack Tally\nclip 0.5 1 label=halt\n"));
    int stops = 0;
    director->Stopped.Add(root.Get(), [&](TimelineDirector&) { ++stops; });
    director->Play();
    Frames(4, 0.25f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(director->Graph());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A skip jumps near the end: a kind that asks for it sees each clip it jumped over play once, at
// its end, before the frame; a kind that does not (sounds, time jumps) sees only the frame.
TEST_F(CustomTrackTest, AJumpPlaysThePassedClipsOfKindsThatAskForIt) {
    Load(
        Read("duration 5\ntrack TallyTrack Face replay=true\nclip 1 1 label=a\nclip 2.5 1 label=b\n"
             "track TallyTrack Jump\nclip 1 1 label=j\n"));
    director->SetTime(4.9);
    director->Play();
    journal.clear();
    Frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"act a", "1P 0- ", "act b", "0- 1P ", "0- 0- ", "0- "}));
    journal.clear();
    director->SetTime(3);  // back: nothing passed
    Frame(1.0f / 60);
    director->SetTime(4);  // forward over the end of b only, whose copy has acted already
    Frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"0- 1P ", "0- ", "0- 1P ", "0- 0- ", "0- "}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CustomTrackTest, AKindRefusesNamesTheTimelineLacks) {
    std::vector<TemplateError> faults;
    Timeline::Parse("track TallyTrack A follows=B\ntrack TallyTrack B follows=A\n\ntrack TallyTrack C follows=D\n",
                    "story/Chain", &faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "story/Chain");
    EXPECT_EQ(faults[0].line, 4);
    EXPECT_EQ(faults[0].reason, "no track 'D'");
}

}  // namespace
