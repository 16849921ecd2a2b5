/*
 * The shipped cutscene content is checked here against the code that plays it. Timeline files are
 * read from content/timelines and parsed, and their tracks and clips are inspected without being
 * played; the templates are instantiated under a hub fixture and searched for the nodes and
 * components the cutscenes need. The last test joins the two: it lays out one location at a time
 * and resolves the paths that the timelines bind. File paths are relative, so the tests must run
 * from the folder that holds content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "base/fields/Json.h"
#include "framework/HubFixture.h"
#include "location/cutscenes/CutsceneHider.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/cutscenes/ScenePaths.h"
#include "location/cutscenes/SkipCutsceneReceiver.h"
#include "location/cutscenes/SplitModeController.h"
#include "location/cutscenes/tracks/CharBubbleClips.h"
#include "location/cutscenes/tracks/CutsceneHiderTrack.h"
#include "location/cutscenes/tracks/RobotEmotionChangerTrack.h"
#include "location/cutscenes/tracks/TimeMachineTrack.h"
#include "location/cutscenes/tracks/TimelineChangeMaterialTrack.h"
#include "location/cutscenes/tracks/TimelineInfoTrack.h"
#include "location/cutscenes/tracks/TimelineRetargetTrack.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "stage/timeline/AnimationTrack.h"
#include "stage/timeline/SignalReceiver.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineRegistry.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {
namespace {

namespace fs = std::filesystem;

/// The story timelines of the quest cutscene bundles, as the packer ships them.
struct StoryTimeline {
    // Path of the source file, kept for failure messages; the timeline's own name is just the stem
    // of it.
    std::string file;
    Core::Shared<Stage::Timeline> timeline;
};

/// One of each kind this folder registers. The test links the presentation library plainly, not whole, so
/// making them is also what brings their registrations in.
std::vector<Core::Shared<Stage::TimelineTrack>> OneTrackOfEachKind() {
    // The first test goes through this list twice: each kind must be registered, and each must be
    // used by some quest timeline. A kind added here therefore needs content that uses it.
    return {Core::MakeShared<TimelineRetargetTrack>(),
            Core::MakeShared<TimelineInfoTrack>(),
            Core::MakeShared<TimelineChangeMaterialTrack>(),
            Core::MakeShared<RobotEmotionChangerTrack>(),
            Core::MakeShared<CutsceneHiderTrack>(),
            Core::MakeShared<TimeMachineTrack>(),
            Core::MakeShared<CharBubbleTrack>()};
}

// Takes the folders whose names start with quest_ and looks through them at any depth. A timeline
// with faults still goes into the list.
std::vector<StoryTimeline> ReadStoryTimelines() {
    std::vector<StoryTimeline> found;
    for (const auto& folder : fs::directory_iterator("content/timelines")) {
        if (!folder.path().filename().string().starts_with("quest_")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.path().extension() != ".timeline") continue;
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            std::vector<Stage::TemplateError> faults;
            // The file's stem becomes the timeline's name, which IsStoryStep later judges:
            // Before_x.timeline is named Before_x.
            auto timeline = Stage::Timeline::Parse(text.str(), entry.path().stem().string(), &faults);
            // ADD_FAILURE records a fault and goes on, so one run names the faults of all the
            // files.
            for (const auto& fault : faults) ADD_FAILURE() << entry.path() << ":" << fault.line << ": " << fault.reason;
            found.push_back({entry.path().string(), timeline});
        }
    }
    return found;
}

// The match is case-sensitive, and the lower-case word counts only as a whole: Setup_x and setup
// are story steps, setup_x is not.
bool IsStoryStep(const std::string& name) {
    return name.starts_with("Before_") || name.starts_with("After_") || name.starts_with("Setup_") || name == "setup";
}

// Two sorts of rule are checked. Info tracks, loops and skip signals are judged timeline by
// timeline, while the kinds of track and clip and the split screen are gathered over all of them
// and need to turn up just once.
TEST(CutsceneContentTest, TheQuestTimelinesCarryInfoTracksAndTogetherUseEveryCustomTrackAndASplitScreen) {
    const auto tracks = OneTrackOfEachKind();
    for (const auto& track : tracks) EXPECT_TRUE(Stage::TimelineRegistry::Instance().HasTrack(track->TypeName()));
    EXPECT_TRUE(Core::MakeShared<CharBubbleIconClip>());
    const auto timelines = ReadStoryTimelines();
    ASSERT_FALSE(timelines.empty());
    std::set<std::string> kinds;
    std::set<std::string> clipKinds;
    bool splitScreen = false;
    for (const auto& [file, timeline] : timelines) {
        const auto name = timeline->Name();
        bool hasInfo = false;
        bool loops = false;
        bool skipSignal = false;
        for (const auto& track : timeline->OutputTracks()) {
            kinds.insert(std::string(track->TypeName()));
            if (auto* info = dynamic_cast<TimelineInfoTrack*>(track.Get())) {
                hasInfo = true;
                // An info entry refers to its track by name, so renaming a track without its entry
                // fails here.
                for (const auto& entry : info->info)
                    EXPECT_TRUE(timeline->FindTrack(entry.bindingName)) << file << ": no track " << entry.bindingName;
            }
            for (const auto& clip : track->Clips()) {
                clipKinds.insert(std::string(clip->Asset()->TypeName()));
                // A timeline counts as looping when a clip jumps to a marker and its condition
                // already holds as read from the file.
                if (auto* machine = clip->AssetAs<TimeMachineClip>())
                    loops |= machine->Template().action == TimeMachineAction::JumpToMarker &&
                             machine->Template().ConditionMet();
                // Both keys must stand in the same clip: one that changes the viewport without
                // switching the second camera does not count as a split screen.
                if (auto* keys = clip->AssetAs<Stage::AnimationTrackClip>())
                    splitScreen |= keys->KeysText().find("Camera.viewport") != std::string::npos &&
                                   keys->KeysText().find("SecondaryCamera active") != std::string::npos;
            }
            // The signal's name may be on the track itself or on the group around it. A track at
            // the top level has no group, hence the null check.
            auto group = track->Parent();
            skipSignal |=
                track->TypeName() == "SignalTrack" && (track->Name() == SkipCutsceneReceiver::kSignalName ||
                                                       (group && group->Name() == SkipCutsceneReceiver::kSignalName));
        }
        if (IsStoryStep(name)) {
            EXPECT_TRUE(hasInfo) << file;
            EXPECT_FALSE(loops) << file << ": a quest step loops only until a skip, off the main story";
        }
        // Outside the story steps a loop is allowed, provided the timeline carries the skip signal
        // that can end it.
        if (loops) {
            EXPECT_TRUE(skipSignal) << file;
        }
    }
    for (const auto& track : tracks) EXPECT_TRUE(kinds.contains(std::string(track->TypeName()))) << track->TypeName();
    EXPECT_TRUE(clipKinds.contains("CharBubbleIconClip"));
    EXPECT_TRUE(clipKinds.contains("CharBubbleTextClip"));
    EXPECT_TRUE(splitScreen);
}

// The content templates are put in place after the hub is up and forgotten before it goes down, so
// both steps run with the hub alive.
class CutsceneItemsTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
    }
    void TearDown() override {
        Quorlin::Testing::ForgetContentTemplates();
        HubTest::TearDown();
    }
};

// A caption goes half a second after it is hidden, also when it is hidden while its layer is off
// (a skip while the HUD's upper layer is switched off), where it could not start a routine of
// its own and would stay for good.
TEST_F(CutsceneItemsTest, AHiddenCaptionIsDestroyedHalfASecondLaterEvenWhileItsLayerIsOff) {
    for (const bool layerOn : {true, false}) {
        SCOPED_TRACE(layerOn ? "layer on" : "layer off");
        auto layer = Stage::Node::Create("UiUpper");
        auto caption = Stage::Templates::Instantiate("hud/CutsceneHider", layer);
        ASSERT_TRUE(caption);
        auto hider = caption->GetComponent<CutsceneHider>();
        ASSERT_TRUE(hider);
        // The layer goes off after the caption is made and before it is hidden, which is the order
        // that a skip meets.
        layer->SetActive(layerOn);
        hider->Hide();
        // Either sign will do: the reference has become empty, or it still holds a node that is
        // marked as gone.
        const auto gone = [&caption] { return !caption || caption->IsGone(); };
        // 4 frames of 0.1 s make 0.4 s, short of the half second; the 2 after them bring it to 0.6
        // s, past it.
        Frames(4, 0.1f);
        EXPECT_FALSE(gone()) << "still there before half a second";
        Frames(2, 0.1f);
        EXPECT_TRUE(gone());
        layer->Destroy();
        Frames(1);
    }
}

TEST_F(CutsceneItemsTest, TheRobotCameraAndSkipReceiverTemplatesHoldWhatTheCutscenesBind) {
    auto robot = Stage::Templates::Instantiate("cutscenes/Robot");
    ASSERT_TRUE(robot);
    auto top = robot->Find("robot_base/robot_top");
    ASSERT_TRUE(top);
    // The count and the nine names together rule out an extra child as well as a missing one.
    ASSERT_EQ(top->ChildCount(), 9u);
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(top->Find("em_0" + std::to_string(i))) << i;
    EXPECT_TRUE(robot->Find("parcel"));

    auto camera = Stage::Templates::Instantiate("cutscenes/CutsceneCamera");
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->GetComponent<SplitModeController>());
    EXPECT_TRUE(camera->Find("SecondaryCamera"));

    auto receiver = Stage::Templates::Instantiate("cutscenes/SkipCutsceneReceiver");
    ASSERT_TRUE(receiver);
    ASSERT_TRUE(receiver->GetComponent<SkipCutsceneReceiver>());
    int available = 0;
    SkipCutsceneReceiver::OnAvailableSkip.Add(receiver.Get(), [&available] { ++available; });
    // The signal is handed straight to the receiver, with no timeline playing, so this tests the
    // template's own wiring from signal to event.
    receiver->GetComponent<Stage::SignalReceiver>()->Notify("Skip", {});
    EXPECT_EQ(available, 1);
    // The event is static and outlives the test, while its handler writes to a local variable, so
    // the handler has to be removed before the test returns.
    SkipCutsceneReceiver::OnAvailableSkip.RemoveAll(receiver.Get());
}

/// Every timeline of the content, story steps, decor set-ups and emotions alike.
std::vector<StoryTimeline> ReadAllTimelines() {
    // Unlike ReadStoryTimelines, this takes every folder and collects no faults; the caller checks
    // that each file gave a timeline.
    std::vector<StoryTimeline> found;
    for (const auto& entry : fs::recursive_directory_iterator("content/timelines")) {
        if (entry.path().extension() != ".timeline") continue;
        std::ifstream file(entry.path());
        std::ostringstream text;
        text << file.rdbuf();
        found.push_back({entry.path().string(), Stage::Timeline::Parse(text.str(), entry.path().stem().string())});
    }
    return found;
}

/// The art scene of a location as the location screen lays it out: the template's root and its
/// children are the roots of a scene of their own.
Core::Ref<Stage::Scene> LayOutLocation(int id) {
    // Location 1 gives the name location_1 and the template location_1/location_1.
    const auto name = fmt::format("location_{}", id);
    auto scene = Stage::World::Instance().AddScene(name);
    auto art = Stage::Templates::Instantiate(name + "/" + name, Stage::Node::Create("holder", *scene));
    if (!art) return {};
    art->SetParent({}, false);
    // The children are copied first because SetParent takes each one out of the very list that
    // would be walked.
    std::vector<Core::Ref<Stage::Node>> children(art->Children().begin(), art->Children().end());
    for (const auto& child : children) child->SetParent({}, true);
    return scene;
}

// A cutscene track finds its target by the path the timeline names: a character or a room object
// of the live location, or else a copy loaded from a bundle, which exists only for decor variants
// (the fifth part of a room path). So every other path must be in a location's art, and a story
// character's in the art of her own location, under her record's scene path, with her one child
// as the model root that the tracks reach her parts through.
TEST_F(CutsceneItemsTest, EveryPathTheTimelinesBindIsInTheLocationArtAndCharactersInTheirOwn) {
    // Maps a character's scene path to the id of the location in her record.
    std::map<std::string, int> locationOfCharacter;
    std::ifstream npcFile("content/library/npc.json");
    std::ostringstream npcText;
    npcText << npcFile.rdbuf();
    auto npcs = Core::Json::ParseTree(npcText.str());
    ASSERT_TRUE(npcs);
    for (const auto& npc : npcs->Items()) {
        const auto& location = *npc.Find("location");
        // The parsed number may be held as signed or unsigned, so it is read by the kind it has.
        locationOfCharacter[npc.Find("scenePath")->Text()] =
            static_cast<int>(location.GetKind() == Core::FieldTree::Kind::UInt ? location.UInt() : location.Int());
    }

    // Keyed by file and path together, so a path used in two timelines is reported for each of
    // them.
    std::map<std::string, std::set<int>> foundIn;
    std::map<std::string, std::size_t> modelRoots;
    // One location is laid out at a time, so a path that is found can be credited to that
    // location's id.
    for (int id : {1, 2}) {
        auto scene = LayOutLocation(id);
        ASSERT_TRUE(scene) << id;
        for (const auto& [file, timeline] : ReadAllTimelines()) {
            ASSERT_TRUE(timeline) << file;
            auto info = CutscenesController::FindInfoTrack(timeline.Std());
            if (!info) continue;
            for (const auto& entry : info->info) {
                const auto& path = entry.bingingObject;
                if (path.find("CutSceneCamera") != std::string::npos) continue;
                // Four slashes make five parts: Rooms/a/b/c/d is a decor variant and is passed
                // over, Rooms/a/b/c is looked up.
                if (path.starts_with("Rooms/") && std::count(path.begin(), path.end(), '/') >= 4) continue;
                Core::Ref<Stage::Node> target;
                EXPECT_NO_THROW(target = CutscenesController::FindBindingObject(path, false)) << file << ": " << path;
                auto key = file + ": ";
                key += path;
                // The entry is made before the target is tested, so a path found nowhere stays in
                // the map with an empty set and fails at the end.
                auto& ids = foundIn[key];
                if (!target) continue;
                ids.insert(id);
                if (path.starts_with("Characters/")) modelRoots[path] = target->ChildCount();
            }
        }
        // The scene is unloaded and the frame ended before the next turn, or the next location's
        // paths could be found in this one.
        Stage::World::Instance().UnloadScene(scene);
        Stage::World::Instance().EndFrame();
    }
    ASSERT_FALSE(foundIn.empty());
    for (const auto& [where, locations] : foundIn) {
        EXPECT_FALSE(locations.empty()) << where << " is in no location's art";
        // Cuts the key at its first colon and space to get the path back, which relies on file
        // names without that pair.
        const auto path = where.substr(where.find(": ") + 2);
        if (!path.starts_with("Characters/")) continue;
        // A binding may reach deeper than the character, but the records hold her scene path
        // alone, so the first two parts are compared: Characters/x/y is looked up as Characters/x.
        const auto record = locationOfCharacter.find(ScenePaths::Join(ScenePaths::Split(path), 0, 2));
        ASSERT_NE(record, locationOfCharacter.end()) << where << " names no character's scene path";
        // Being found in another location as well is no failure; being absent from her own is.
        EXPECT_TRUE(locations.contains(record->second)) << where << " is not in location " << record->second;
        EXPECT_EQ(modelRoots[path], 1u) << where;
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
