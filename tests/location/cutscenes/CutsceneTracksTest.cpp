#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "location/cutscenes/tracks/CutsceneHiderTrack.h"
#include "location/cutscenes/tracks/RobotEmotionChangerTrack.h"
#include "location/cutscenes/tracks/TimeMachineTrack.h"
#include "location/cutscenes/tracks/TimelineChangeMaterialTrack.h"
#include "location/cutscenes/tracks/TimelineInfoTrack.h"
#include "location/cutscenes/tracks/TimelineRetargetTrack.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/templates/Templates.h"
#include "stage/timeline/AnimationTrack.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelineGraph.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline_Fixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Stage::Node;

class CutsceneTracksTest : public Stage::Testing::TimelineTest {
protected:
    /// A robot with its faces below robot_base/robot_top, the first one shown.
    Core::Ref<Node> MakeRobot() {
        auto robot = Node::Create("Robot");
        auto top = Node::Create("robot_top", Node::Create("robot_base", robot));
        for (int i = 1; i <= 9; ++i) Node::Create("em_0" + std::to_string(i), top)->SetActive(i == 1);
        return robot;
    }
    static std::string ShownFace(const Core::Ref<Node>& robot) {
        std::string shown;
        for (const auto& face : robot->Find("robot_base/robot_top")->Children())
            if (face->ActiveSelf()) shown += (shown.empty() ? "" : ",") + face->Name();
        return shown;
    }
    void PlayTo(double time) {
        director->SetTime(time);
        director->Evaluate();
    }
};

TEST_F(CutsceneTracksTest, TheRobotFaceChangesAtEachClipStartAndStaysAfterIt) {
    auto robot = MakeRobot();
    auto timeline = Read(
        "duration 6\n"
        "track RobotEmotionChangerTrack Face\n"
        "clip 1 1 emotion=_9_Angry\n"
        "clip 2 1 emotion=_3_Enamoured\n"
        "clip 4 1 emotion=_7_Empty\n");
    Load(timeline, {{"Face", Core::Ref<Core::Object>(robot)}});
    director->Play();
    Frames(5);  // 0.4 s: before the first clip
    EXPECT_EQ(ShownFace(robot), "em_01");
    Frames(10);
    EXPECT_EQ(ShownFace(robot), "em_02");
    Frames(10);
    EXPECT_EQ(ShownFace(robot), "em_03");
    Frames(10);  // 3.4 s: between clips the last face stays
    EXPECT_EQ(ShownFace(robot), "em_03");
    Frames(10);
    EXPECT_EQ(ShownFace(robot), "");
    // A face set by hand inside a clip is not set again: the face is set once per clip start.
    robot->Find("robot_base/robot_top/em_05")->SetActive(true);
    Frames(2);
    EXPECT_EQ(ShownFace(robot), "em_05");

    const auto& clips = timeline->FindTrack("Face")->Clips();
    EXPECT_EQ(clips[0]->DisplayName(), "9_Angry");
    EXPECT_EQ(RobotEmotionClipLabel(ERobotEmotion::_10_Expletive), "10_Expletive");
}

TEST_F(CutsceneTracksTest, ARetargetMovesItsTargetOncePerPlay) {
    auto scene = Stage::World::Instance().AddScene("location_1");
    auto rooms = Node::Create("Rooms", *scene);
    auto parcel = Node::Create("parcel", Node::Create("Robot", rooms));
    auto house = Node::Create("DogHouse", rooms);
    auto characters = Node::Create("Characters", *scene);
    auto hand = Node::Create("hand", Node::Create("emma_skin_3", Node::Create("Emma", characters)));
    auto timeline = Read(
        "duration 4\n"
        "track TimelineRetargetTrack Present\n"
        "clip 1 1 targetObjPath=Rooms/Robot/parcel parentObjPath=Rooms/DogHouse\n"
        "clip 2 2 targetObjPath=Rooms/DogHouse/parcel parentObjPath=Characters/Emma/model/hand "
        "stayWorldPosition=true\n");
    EXPECT_EQ(TimelineRetargetMixer::ResolveCharacterPath("Characters/Emma/model/hand"),
              "Characters/Emma/emma_skin_3/hand");
    Load(timeline);
    PlayTo(1.5);
    EXPECT_EQ(parcel->Parent().Get(), house.Get());
    // Put back by hand: the clip acted already in this graph.
    parcel->SetParent(rooms->Find("Robot"));
    PlayTo(1.8);
    EXPECT_NE(parcel->Parent().Get(), house.Get());
    // The character's model root is whatever its first child is called.
    parcel->SetParent(house);
    PlayTo(2.5);
    EXPECT_EQ(parcel->Parent().Get(), hand.Get());
    EXPECT_EQ(timeline->FindTrack("Present")->Clips()[0]->DisplayName(), TimelineRetargetTrack::kClipLabel);

    // A new graph (a new play) acts again.
    parcel->SetParent(rooms->Find("Robot"));
    director->Stop();
    PlayTo(1.5);
    EXPECT_EQ(parcel->Parent().Get(), house.Get());
}

TEST_F(CutsceneTracksTest, ATimeMachineLoopsToItsMarkerAndAJumpToNowhereStopsTheFrame) {
    auto timeline = Read(
        "duration 6\n"
        "track TimeMachineTrack Machine\n"
        "clip 1 0.2 action=Marker markerLabel=idle\n"
        "clip 1.5 0.2 action=Marker markerLabel=idle\n"
        "clip 3 0.2 action=JumpToMarker markerToJumpTo=idle\n"
        "clip 4 0.2 action=JumpToMarker markerToJumpTo=nowhere\n"
        "clip 4 0.2 action=JumpToTime timeToJumpTo=0.5\n"
        "clip 5 0.2 action=JumpToTime timeToJumpTo=0.5 condition=Never\n");
    Load(timeline);
    PlayTo(3.1);
    EXPECT_DOUBLE_EQ(director->Time(), 1.0) << "the first marker of a label wins";
    PlayTo(4.1);
    EXPECT_DOUBLE_EQ(director->Time(), 4.1) << "the jump after the unknown marker is not processed";
    PlayTo(5.1);
    EXPECT_DOUBLE_EQ(director->Time(), 5.1);

    const auto& clips = timeline->FindTrack("Machine")->Clips();
    EXPECT_EQ(clips[0]->DisplayName(), "\u25CF idle");
    EXPECT_EQ(clips[2]->DisplayName(), "\u21A9\uFE0E  idle");
    EXPECT_EQ(clips[4]->DisplayName(), "\u21A9 0.5");
}

TEST_F(CutsceneTracksTest, AMaterialSwapPutsBackTheFirstMaterialItEverSawOnItsRenderer) {
    Stage::MaterialAsset::ClearCache();
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        const std::string shader = R"(<MaterialAsset shader="Custom/Decor"/>)";
        if (name == "materials/Plain") return "<Node name=\"Plain\">" + shader + "</Node>";
        if (name == "materials/Glow") return "<Node name=\"Glow\">" + shader + "</Node>";
        if (name == "materials/Painted") return "<Node name=\"Painted\">" + shader + "</Node>";
        return std::nullopt;
    });
    auto plain = Stage::MaterialAsset::Load("materials/Plain");
    auto glow = Stage::MaterialAsset::Load("materials/Glow");
    auto painted = Stage::MaterialAsset::Load("materials/Painted");
    ASSERT_TRUE(plain && glow && painted);
    auto house = Node::Create("DogHouse")->AddComponent<Stage::MeshRenderer>();
    house->SetSharedMaterial(plain);
    auto timeline = Read(
        "duration 5\n"
        "track TimelineChangeMaterialTrack Swap\n"
        "clip 1 1 materialToSet=materials/Glow\n"
        "clip 3 1 materialToSet=materials/Glow\n");
    Load(timeline, {{"Swap", Core::Ref<Core::Object>(house)}});
    director->Play();
    PlayTo(1.5);
    EXPECT_EQ(house->SharedMaterial(), glow);
    PlayTo(2.5);
    EXPECT_EQ(house->SharedMaterial(), plain) << "between clips the house wears its own material";
    PlayTo(3.5);
    EXPECT_EQ(house->SharedMaterial(), glow);
    director->Stop();
    EXPECT_EQ(house->SharedMaterial(), plain) << "a stop puts it back";

    // Painted by hand between two plays: the stop after the next play still puts back the first.
    house->SetSharedMaterial(painted);
    director->Play();
    PlayTo(1.5);
    EXPECT_EQ(house->SharedMaterial(), glow);
    director->Stop();
    EXPECT_EQ(house->SharedMaterial(), plain);
    Stage::Templates::SetSource({});
    Stage::MaterialAsset::ClearCache();
}

TEST_F(CutsceneTracksTest, TheInfoTrackRecordsBindingsAndMakesTrackNamesUnique) {
    auto lamp = Node::Create("Lamp", Node::Create("LivingRoom_1", Node::Create("Rooms")));
    // Authored tracks may share a name (the reader refuses that in files, so this timeline is made in code).
    auto timeline = Core::MakeShared<Stage::Timeline>("Before_1");
    auto info = Core::MakeShared<TimelineInfoTrack>();
    info->SetName("Info");
    info->info = {{"Anim", "Rooms/Old/path"}};
    timeline->AddTrack(info);
    for (const char* name : {"Anim", "Anim", "Anim", "Cam", "Cam"}) {
        auto track = Core::MakeShared<Stage::AnimationTrack>();
        track->SetName(name);
        timeline->AddTrack(track);
    }
    auto tracks = timeline->OutputTracks();
    director->SetGenericBinding(*tracks[2], Core::Ref<Core::Object>(lamp));
    info->SaveBindingInfo(*timeline, *director);

    std::vector<std::string> names;
    for (const auto& entry : info->info) names.push_back(entry.bindingName + "=" + entry.bingingObject);
    // Unbound tracks keep their old path only when the old list has their name.
    EXPECT_EQ(names, (std::vector<std::string>{"Anim=Rooms/Old/path", "Anim 1=Rooms/LivingRoom_1/Lamp"}));
    EXPECT_EQ(tracks[1]->Name(), "Anim");
    EXPECT_EQ(tracks[2]->Name(), "Anim 1");
    EXPECT_EQ(tracks[3]->Name(), "Anim 2");
    EXPECT_EQ(tracks[4]->Name(), "Cam");
    EXPECT_EQ(tracks[5]->Name(), "Cam 3") << "the counter is shared by all names";

    std::vector<Stage::TemplateError> faults;
    Stage::Timeline::Parse("track TimelineInfoTrack Info\ninfo Ghost Rooms/Ghost\n", "Before_1", &faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 2);
    EXPECT_EQ(faults[0].reason, "no track 'Ghost' to bind");
}

TEST_F(CutsceneTracksTest, AClipOnTheInfoRowLoadsAndPlaysAsNothing) {
    auto timeline = Read(
        "duration 2\n"
        "track TimelineInfoTrack Info\n"
        "info Lamp Rooms/LivingRoom_1/Lamp\n"
        "clip 0 2\n"
        "track ActivationTrack Lamp\n"
        "clip 0.5 1\n");
    ASSERT_TRUE(timeline);
    const auto* info = dynamic_cast<const TimelineInfoTrack*>(timeline->FindTrack("Info").Get());
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Find("Lamp"), nullptr);
    EXPECT_EQ(info->Find("Lamp")->bingingObject, "Rooms/LivingRoom_1/Lamp");
    Load(timeline);
    PlayTo(1.0);
    EXPECT_TRUE(director->Graph());
}

TEST_F(CutsceneTracksTest, TwoCaptionClipsOnOneTrackKeepThePlayingOnesCaption) {
    auto timeline = Read(
        "duration 6\n"
        "track CutsceneHiderTrack Caption\n"
        "clip 1 2 Locale=FewHoursEarlier\n"
        "clip 4 1 Locale=AndStill\n");
    Load(timeline);
    PlayTo(1.5);
    auto graph = director->Graph();
    ASSERT_TRUE(graph);
    auto mixer = graph->MixerOf(*timeline->FindTrack("Caption"));
    ASSERT_TRUE(mixer);
    auto* captions = mixer->GetBehaviour<CutsceneHiderMixer>();
    ASSERT_NE(captions, nullptr);
    EXPECT_TRUE(captions->IsShowing()) << "the idle second clip does not take the caption down";
    PlayTo(2.5);
    EXPECT_TRUE(captions->IsShowing());
    PlayTo(3.5);
    EXPECT_FALSE(captions->IsShowing());
    PlayTo(4.5);
    EXPECT_TRUE(captions->IsShowing());
    EXPECT_EQ(captions->ShownLocale(), EHiderLocale::AndStill);
}

TEST_F(CutsceneTracksTest, ACaptionClipRightAfterAnotherShowsItsOwnText) {
    auto timeline = Read(
        "duration 4\n"
        "track CutsceneHiderTrack Caption\n"
        "clip 1 1 Locale=FewHoursEarlier\n"
        "clip 2 1 Locale=TobeContinued\n");
    Load(timeline);
    PlayTo(1.5);
    auto graph = director->Graph();
    ASSERT_TRUE(graph);
    auto* captions = graph->MixerOf(*timeline->FindTrack("Caption"))->GetBehaviour<CutsceneHiderMixer>();
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(captions->ShownLocale(), EHiderLocale::FewHoursEarlier);
    PlayTo(2.5);
    EXPECT_TRUE(captions->IsShowing());
    EXPECT_EQ(captions->ShownLocale(), EHiderLocale::TobeContinued);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
