#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "framework/log/SkipperWidget.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/cutscenes/ScenePaths.h"
#include "location/decor/SceneDecor.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"

namespace Quorlin::Game::Testing {
namespace {

/// A player on its own director, a living room with a lamp, and a character whose model root
/// is named after its skin.
class CutscenesControllerTest : public Core::Testing::HubTest {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        HubTest::SetUp();
        auto scene = Stage::World::Instance().AddScene("location_1");
        auto rooms = Stage::Node::Create("Rooms", *scene);
        auto room = Stage::Node::Create("livingRoom_1", rooms);
        lamp = Stage::Node::Create("Lamp", room);
        lamp->SetActive(false);
        auto characters = Stage::Node::Create("Characters", *scene);
        auto emma = Stage::Node::Create("Emma", characters);
        Stage::Node::Create("shadow", emma);
        auto model = Stage::Node::Create("emma_skin_2", emma);
        hand = Stage::Node::Create("hand", model);
        auto directorNode = Stage::Node::Create("CutscenesController (test)");
        player = Core::MakeShared<CutscenesController>(directorNode->AddComponent<Stage::TimelineDirector>());
        player->Activate();
        player->OnCutsceneEnded.Add(player.Get(), [this](const CutscenesController::Timeline& timeline) {
            ended.push_back(timeline ? timeline->Name() : std::string("none"));
        });
    }
    void TearDown() override {
        if (player) player->Dispose();
        player = {};
        HubTest::TearDown();
    }

    CutscenesController::Timeline Read(const std::string& text, const std::string& name = "Before_1") {
        std::vector<Stage::TemplateError> faults;
        auto timeline = Stage::Timeline::Parse(text, name, &faults);
        for (auto& fault : faults) ADD_FAILURE() << fault.line << ": " << fault.reason;
        return timeline.Std();
    }
    /// A 2 s timeline that shows the lamp from 0.5 s to its end, bound through its info track.
    CutscenesController::Timeline LampTimeline(const std::string& extra = {}) {
        return Read(
            "duration 2\n"
            "track TimelineInfoTrack Info\n"
            "info Lamp Rooms/LivingRoom_1/lamp\n" +
            extra +
            "track ActivationTrack Lamp postPlayback=LeaveAsIs\n"
            "clip 0.5 1.5\n");
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Stage::World::Instance().Step(kFrame);
    }
    CutscenesController::Done Counting(int& calls) {
        return CutscenesController::Done::Unowned([&calls] { ++calls; });
    }
    Core::Ref<Stage::Node> BoundTo(const CutscenesController::Timeline& timeline, const char* track) {
        auto target = player->Director()->GetGenericBinding(*timeline->FindTrack(track));
        return Core::Ref<Stage::Node>(dynamic_cast<Stage::Node*>(target.Get()));
    }
    bool Logged(const std::string& part) const {
        for (const auto& error : errors)
            if (error.find(part) != std::string::npos) return true;
        return false;
    }

    Core::Shared<CutscenesController> player;
    Core::Ref<Stage::Node> lamp;
    Core::Ref<Stage::Node> hand;
    std::vector<std::string> ended;
};

TEST_F(CutscenesControllerTest, PlaysOnceToItsEndAndBindsThroughTheInfoTrackInAnyFirstLetterCase) {
    auto timeline = LampTimeline();
    int done = 0;
    player->PlayCutscene(timeline, Counting(done));
    EXPECT_EQ(BoundTo(timeline, "Lamp").Get(), lamp.Get());
    Frames(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(done, 0);
    Frames(25);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ended, std::vector<std::string>{"Before_1"});
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(player->GetName(), "Before_1");
}

TEST_F(CutscenesControllerTest, ALoopEndsOnlyWhenAborted) {
    auto timeline = LampTimeline();
    int done = 0;
    player->PlayDialogCutscene(timeline, true, nullptr, false, Counting(done));
    Frames(60);
    EXPECT_TRUE(player->IsLooping());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ended.empty());

    player->AbortCurrentCutscene();
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ended, std::vector<std::string>{"Before_1"});
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(CutscenesControllerTest, ADialogueCutsceneCanBeSkippedByTheDeveloperWhileItPlays) {
    using Skipper = Core::SkipperWidget;
    Skipper::Reset();
    int done = 0;
    player->PlayCutscene(LampTimeline(), Counting(done));
    EXPECT_EQ(Skipper::SkipHandlerCount(), 0u) << "a plain play registers nothing";
    Frames(25);
    ASSERT_EQ(done, 1);
    lamp->SetActive(false);

    player->PlayDialogCutscene(LampTimeline(), true, nullptr, false, Counting(done));
    EXPECT_EQ(Skipper::SkipHandlerCount(), 1u);
    EXPECT_TRUE(Skipper::SkipHandlersTags().empty()) << "registered without a tag letter";
    Frames(3);
    EXPECT_FALSE(lamp->ActiveSelf());
    ASSERT_TRUE(Skipper::SkipLatest());
    EXPECT_EQ(Skipper::SkipHandlerCount(), 0u) << "the handler takes itself away first";
    Frames(2);
    EXPECT_EQ(done, 2) << "the loop ends";
    EXPECT_TRUE(lamp->ActiveSelf()) << "in its end state";

    player->PlayDialogCutscene(LampTimeline(), false, nullptr, false, Counting(done));
    EXPECT_EQ(Skipper::SkipHandlerCount(), 1u);
    Frames(25);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Skipper::SkipHandlerCount(), 0u) << "played to its end, the sequence removes it";
    Skipper::Reset();
}

TEST_F(CutscenesControllerTest, ATimelineWithoutLengthEndsAtOnce) {
    auto timeline = Read("duration 0\ntrack TimelineInfoTrack Info\n", "After_2");
    int done = 0;
    player->PlayCutscene(timeline, Counting(done));
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ended, std::vector<std::string>{"After_2"});
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(CutscenesControllerTest, CharacterPathsResolveUnderTheLastChildAndAMissingOneIsLoggedAndLeftUnbound) {
    auto timeline = Read(
        "duration 1\n"
        "track TimelineInfoTrack Info\n"
        "info Hand Characters/Emma/any_skin/hand\n"
        "info Glove Characters/Emma/any_skin/hand/glove\n"
        "track AnimationTrack Hand\n"
        "track AnimationTrack Glove\n");
    int done = 0;
    EXPECT_NO_THROW(player->PlayCutscene(timeline, Counting(done)));
    EXPECT_EQ(BoundTo(timeline, "Hand").Get(), hand.Get());
    EXPECT_FALSE(BoundTo(timeline, "Glove"));
    EXPECT_TRUE(Logged("FindBindingObjectFailed! questId=0 cutscene=Before_1,"));
    Frames(12);
    EXPECT_EQ(done, 1) << "the story goes on without the missing child";
}

TEST_F(CutscenesControllerTest, SkipShowsTheEndStateWithoutPlayingAndNoTimelineCompletesAtOnce) {
    int done = 0;
    player->SkipCutscene(nullptr, Counting(done));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ended.empty());

    player->SkipCutscene(LampTimeline(), Counting(done));
    EXPECT_FALSE(lamp->ActiveSelf());
    Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(ended, std::vector<std::string>{"Before_1"});
}

TEST_F(CutscenesControllerTest, BindingsStayOnTheDirectorUntilARepairIsForced) {
    auto timeline = LampTimeline();
    int done = 0;
    player->PlayCutscene(timeline, Counting(done));
    Frames(25);
    ASSERT_EQ(done, 1);
    // The decor changed: a new lamp stands where the old one was.
    lamp->SetName("OldLamp");
    auto newLamp = Stage::Node::Create("Lamp", lamp->Parent());
    player->PlayCutscene(timeline, Counting(done));
    EXPECT_EQ(BoundTo(timeline, "Lamp").Get(), lamp.Get());
    player->RepairBindings(true, Counting(done));
    EXPECT_EQ(BoundTo(timeline, "Lamp").Get(), newLamp.Get());
    Frames(25);
    EXPECT_EQ(done, 3) << "the repair and the second play both end";
}

TEST_F(CutscenesControllerTest, ATimeMachineLoopRunsOnUntilItsLoopIsBrokenAndLoopsAgainInTheNextPlay) {
    auto timeline = LampTimeline(
        "track TimeMachineTrack Machine\n"
        "clip 0.2 0.1 action=Marker markerLabel=idle\n"
        "clip 1.0 0.1 action=JumpToMarker markerToJumpTo=idle\n");
    int done = 0;
    player->PlayCutscene(timeline, Counting(done));
    Frames(50);
    EXPECT_EQ(done, 0);
    EXPECT_LT(player->Director()->Time(), 1.2);

    player->BreakLoop();
    Frames(25);
    EXPECT_EQ(done, 1);

    // The timeline is one shared asset: the next play loops again.
    player->PlayCutscene(timeline, Counting(done));
    Frames(50);
    EXPECT_EQ(done, 1);
    player->BreakLoop();
    Frames(25);
    EXPECT_EQ(done, 2);
}

TEST_F(CutscenesControllerTest, FastEndRunsThroughTheRestInStepsOfASecond) {
    auto timeline = Read("duration 5\ntrack TimelineInfoTrack Info\n");
    int done = 0;
    int fast = 0;
    player->PlayCutscene(timeline, Counting(done));
    Frames(1);
    player->FastEndCurrentCutscene(Counting(fast));
    Frames(6);
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(done, 1);

    player->FastEndCurrentCutscene(Counting(fast));
    EXPECT_EQ(fast, 2) << "nothing current: at once";
}

TEST_F(CutscenesControllerTest, APlayerLetGoOfMidPlayEndsItsWaitsAndTouchesNothing) {
    // A character lets go of its emotion player while the play still waits (the director is the
    // character's and stays); the quest controller disposes of one mid-way through a fast end.
    auto timeline = LampTimeline();
    int done = 0;
    player->PlayCutscene(timeline, Counting(done));
    Frames(2);
    Core::Ref<CutscenesController> watch = player;
    player->Deactivate();
    player = {};
    ASSERT_FALSE(watch) << "nothing else holds the player";
    Frames(3);
    EXPECT_EQ(done, 1) << "the wait ends with its player";

    player = Core::MakeShared<CutscenesController>(
        Stage::Node::Create("CutscenesController (fast)")->AddComponent<Stage::TimelineDirector>());
    player->Activate();
    int fast = 0;
    player->PlayCutscene(Read("duration 5\ntrack TimelineInfoTrack Info\n"), Counting(done));
    Frames(1);
    player->FastEndCurrentCutscene(Counting(fast));
    player->Dispose();
    player = {};
    Frames(3);
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(done, 2);

    player = Core::MakeShared<CutscenesController>(
        Stage::Node::Create("CutscenesController (skip)")->AddComponent<Stage::TimelineDirector>());
    int skipped = 0;
    player->SkipCutscene(LampTimeline(), Counting(skipped));
    player = {};
    Frames(2);
    EXPECT_EQ(skipped, 1);
}

TEST_F(CutscenesControllerTest, TheDeveloperJumpBindsByTheInfoTrackOfTheTimelineItJumpsThrough) {
    int done = 0;
    player->PlayCutscene(Read("duration 0.5\ntrack TimelineInfoTrack Info\n", "After_1"), Counting(done));
    Frames(8);
    ASSERT_EQ(done, 1);

    auto timeline = LampTimeline();
    player->SkipCutsceneDebug(timeline, Counting(done));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(BoundTo(timeline, "Lamp").Get(), lamp.Get());
    EXPECT_TRUE(lamp->ActiveSelf());
}

TEST_F(CutscenesControllerTest, AMissingTargetsBundleAndAssetFollowFromItsPath) {
    auto armchair = Stage::Node::Create("Armchair", Stage::Node::Create("Decor", lamp->Parent()));
    auto decor = armchair->AddComponent<SceneDecor>();
    decor->AssetPath = "decor_armchair/Armchair";
    auto bare = Stage::Node::Create("Shelf", lamp->Parent());
    struct Case {
        const char* path;
        Core::Ref<Stage::Node> parent;
        const char* bundle;
        const char* asset;
    };
    const Case cases[] = {
        {"Rooms/LivingRoom_1/Decor/Armchair/State_2", armchair, "Rooms/LivingRoom_1_base",
         "decor_armchair/Armchair/State_2.xml"},
        {"Rooms/LivingRoom_1/Decor/Armchair/big_STATE", armchair, "Rooms/LivingRoom_1_base",
         "decor_armchair/Armchair/big_STATE.xml"},
        {"Rooms/LivingRoom_1/Decor/Armchair/Var_2", armchair, "Rooms/LivingRoom_1", "Var_2"},
        {"Rooms/LivingRoom_1/Shelf/x/Var_1", bare, "Rooms/LivingRoom_1_base", ""},
        {"Rooms/LivingRoom_1/Decor/Armchair", armchair, "Rooms/LivingRoom_1", ""},
        {"Characters/Mira/model/hand", {}, "Characters/Mira/model", "hand"},
        {"Props/Box", {}, "Props", "Box"},
    };
    for (const auto& c : cases) {
        const auto info = CutscenesController::ConstructBindingInfo(ScenePaths::Split(c.path), c.parent);
        EXPECT_EQ(info.bundleName, c.bundle) << c.path;
        EXPECT_EQ(info.assetPath, c.asset) << c.path;
        EXPECT_EQ(info.gameType, ScenePaths::Split(c.path).front()) << c.path;
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
