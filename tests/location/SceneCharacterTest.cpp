/*
 * These tests dress a scene character through its public calls and check which nodes, materials
 * and textures it ends up with, and then how its emotions start, end and replace one another. A
 * skin goes on through the fixture, and the tests read back the worn id, the worn object and the
 * state of the default clothes it covers. Body parts are given by number: 1 is the shirt, 2 the
 * trousers, 3 the dress and 5 the hair. The emotion tests step the world by hand, so their waits
 * are counted in simulated seconds. Tests that replace the clip source put it back at the end,
 * because it is shared by the whole process.
 */
#include <stdexcept>

#include "CharacterFixture.h"
#include "location/cutscenes/CutscenesController.h"
#include "stage/animation/Clips.h"
#include "stage/physics/Ray.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"

namespace Quorlin::Game {

/// Reaches the emotion players of a character.
class SceneCharacterTestAccess {
public:
    // More than one player after a new emotion would mean that the player before it was left in
    // the list.
    static std::size_t Players(const SceneCharacter& character) { return character._cutscenesControllers.size(); }
    static void PlayTimeline(SceneCharacter& character, const std::shared_ptr<Stage::Timeline>& timeline) {
        character.PlayEmotionTimeline(timeline);
    }
};

namespace Testing {
namespace {

using SceneCharacterTest = CharacterTest;

// The two kinds of clothes are treated differently: a tried-on shirt is destroyed when the dress
// goes on, while the character's own T-shirt and trousers are hidden, so there is something to
// show again when the dress comes off.
TEST_F(SceneCharacterTest, ADressTakesOffTheShirtAndHidesTheTrousersAndItsDefaultBringsThemBack) {
    Load();
    TryOn(Shirt);
    auto shirt = character->WornSkinObject(1);
    ASSERT_TRUE(shirt);
    EXPECT_TRUE(shirt->ActiveSelf());
    EXPECT_FALSE(character->tshirt->ActiveSelf());

    TryOn(Dress);
    EXPECT_EQ(character->WornSkinId(3), Dress);
    EXPECT_EQ(character->WornSkinId(1), 0);
    EXPECT_TRUE(shirt->IsGone());
    EXPECT_FALSE(character->WornSkinObject(1));
    EXPECT_FALSE(character->trousers->ActiveSelf());
    EXPECT_FALSE(character->tshirt->ActiveSelf());
    EXPECT_TRUE(character->WornSkinObject(3)->ActiveSelf());

    bool done = false;
    character->TryOnSkin(SceneCharacter::CreateFakeDefaultSkinLibItem(3),
                         Core::Callback<void()>::Unowned([&done] { done = true; }));
    EXPECT_TRUE(done);
    // The default T-shirt comes back, not the shirt worn before the dress: that one was destroyed
    // and its id is already 0.
    EXPECT_TRUE(character->tshirt->ActiveSelf());
    EXPECT_TRUE(character->trousers->ActiveSelf());
    EXPECT_FALSE(character->WornSkinObject(3));
}

// Trying a skin on does not save it. The character counts as changed while the worn look differs
// from the saved one, and a reload returns to the saved look.
TEST_F(SceneCharacterTest, ASkinTriedOnAPartSavedAsDefaultCountsAsChangedAndComesOffOnReload) {
    Load();
    EXPECT_FALSE(character->IsChanged());
    TryOn(Shirt);
    EXPECT_TRUE(character->IsChanged());
    Reload();
    EXPECT_EQ(character->WornSkinId(1), 0);
    EXPECT_TRUE(character->tshirt->ActiveSelf());
    EXPECT_FALSE(character->IsChanged());

    // A kept skin stays on through a reload.
    Npcs().SetSkin(Npc, Trousers);
    Reload();
    EXPECT_EQ(character->WornSkinId(2), Trousers);
    EXPECT_FALSE(character->IsChanged());
}

TEST_F(SceneCharacterTest, ASkinWhoseTemplateIsMissingKeepsTheOldLookAndCompletes) {
    Load();
    TryOn(Shirt);
    auto shirt = character->WornSkinObject(1);
    missing.insert(MissingShirt);
    TryOn(MissingShirt);
    EXPECT_EQ(character->WornSkinId(1), Shirt);
    // The node is compared as well as the id, so taking the shirt off and building it again would
    // fail here.
    EXPECT_EQ(character->WornSkinObject(1), shirt);
    EXPECT_TRUE(shirt->ActiveSelf());
}

TEST_F(SceneCharacterTest, AHairColourStaysThroughAChangeOfHair) {
    Load();
    TryOn(Hair);
    TryOn(Red);
    // The worn hair is looked up on each call, so the second check reads the renderer of the new
    // hair and not one kept from before the change.
    auto colourOf = [this] {
        auto renderer = character->WornSkinObject(5)->GetComponent<Stage::MeshRenderer>();
        return MaterialOf(renderer->SharedMaterial());
    };
    EXPECT_EQ(colourOf(), fmt::format("{}/hair_color", Red));
    TryOn(HairB);
    EXPECT_EQ(character->WornSkinId(5), HairB);
    EXPECT_EQ(colourOf(), fmt::format("{}/hair_color", Red));
}

TEST_F(SceneCharacterTest, ANewFacePutsTheWornMakeUpOnAgain) {
    Load();
    TryOn(Lips);
    TryOn(Blush);
    EXPECT_EQ(Texture("_LipsTex"), fmt::format("{}/lips", Lips));
    EXPECT_EQ(character->skinRenderer->GetPropertyBlock().FindFloat("_LipsAlpha"), 1.0f);
    // The old material is kept to prove that the face really changed it; without that, the make-up
    // checks below would also pass on an untouched face.
    auto before = character->skinRenderer->SharedMaterial();
    TryOn(Face);
    EXPECT_NE(character->skinRenderer->SharedMaterial(), before);
    EXPECT_EQ(Texture("_LipsTex"), fmt::format("{}/lips", Lips));
    EXPECT_EQ(Texture("_LCheekTex"), fmt::format("{}/blush_l", Blush));
    EXPECT_EQ(Texture("_RCheekTex"), fmt::format("{}/blush_r", Blush));
    EXPECT_EQ(character->skinRenderer->GetPropertyBlock().FindFloat("_LCheekTexAlpha"), 1.0f);

    // Saved together, the make-up waits for the face and lands on it.
    Npcs().SetSkin(Npc, Shadow);
    Npcs().SetSkin(Npc, Face);
    // The lips were tried on but not saved, so loading the saved look takes them off.
    character->LoadDefault(Npc, SceneCharacter::State::Dressing, {}, false);
    EXPECT_EQ(Texture("_LipsTex"), "");
    Load();
    EXPECT_EQ(Texture("_LEyeTex"), fmt::format("{}/eyeshadow_l", Shadow));
    EXPECT_EQ(Texture("_REyeTex"), fmt::format("{}/eyeshadow_r", Shadow));
}

// The copy waits inactive under a name ending in _temp. Wearing the skin takes that same node,
// gives it its final name and switches it on, so the count of instantiations stays at 1.
TEST_F(SceneCharacterTest, APreviewCopyIsMadeOnceAndWornWithoutLoadingAgain) {
    Load();
    Core::Ref<Stage::Node> first, second;
    character->PreInstantiateSkin(Record(Shirt), Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                     [&first](Core::Ref<Stage::Node> node) { first = node; }));
    character->PreInstantiateSkin(Record(Shirt), Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                     [&second](Core::Ref<Stage::Node> node) { second = node; }));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Name(), "tshirt_temp");
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(instantiated, 1);

    TryOn(Shirt);
    EXPECT_EQ(instantiated, 1);
    EXPECT_EQ(character->WornSkinObject(1), first);
    EXPECT_EQ(first->Name(), "tshirt");
    // The shirt is worn by now and no longer a preview, so clearing the previews must leave it
    // alone.
    character->DeleteTempSkins();
    EXPECT_FALSE(first->IsGone());
    EXPECT_TRUE(first->ActiveSelf());

    // Asked for twice while its asset is still on its way: one copy, handed to both.
    held.insert(Dress);
    Core::Ref<Stage::Node> early, late;
    character->PreInstantiateSkin(Record(Dress), Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                     [&early](Core::Ref<Stage::Node> node) { early = node; }));
    character->PreInstantiateSkin(Record(Dress), Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                     [&late](Core::Ref<Stage::Node> node) { late = node; }));
    EXPECT_FALSE(early);
    // One for the shirt and one for the dress: the second request for the dress waits on the first
    // and starts no load of its own.
    EXPECT_EQ(instantiated, 2);
    Release(Dress);
    ASSERT_TRUE(early);
    EXPECT_EQ(early, late);
    character->DeleteTempSkins();
    EXPECT_TRUE(early->IsGone()) << "the one copy is the one the list keeps";

    // A part without an object of its own has no preview copy.
    Core::Ref<Stage::Node> lips = first;
    // The variable starts out holding the shirt, so finding it empty proves that the callback ran
    // and handed over no node.
    character->PreInstantiateSkin(Record(Lips), Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                    [&lips](Core::Ref<Stage::Node> node) { lips = node; }));
    EXPECT_FALSE(lips);
}

TEST_F(SceneCharacterTest, EachEmotionTimelineReplacesThePlayerOfTheOneBeforeAndLeavesTheCharacter) {
    auto director = Stage::Node::Create("Director", Core::Ref<Stage::Node>(&character->GetNode()));
    character->playableDirector = director->AddComponent<Stage::TimelineDirector>();
    Load();
    // Each timeline lasts 2 s and no time passes between them, so every new one arrives before the
    // last has ended. The repeated "joy" covers a name that comes back.
    for (const char* name : {"joy", "wink", "joy"}) {
        auto timeline = Core::MakeShared<Stage::Timeline>(name);
        timeline->SetDuration(2.0);
        SceneCharacterTestAccess::PlayTimeline(*character, timeline.Std());
        EXPECT_EQ(SceneCharacterTestAccess::Players(*character), 1u) << name;
    }
    character->DeleteCutsceneControllers();
    EXPECT_EQ(SceneCharacterTestAccess::Players(*character), 0u);
    // A frame runs before the checks, so that a destruction put off until later in the frame would
    // show.
    Stage::World::Instance().Step(0.1f);
    EXPECT_FALSE(character->GetNode().IsGone());
    EXPECT_FALSE(director->IsGone());
}

TEST_F(SceneCharacterTest, AnOnceEmotionGoesBackToTheDefaultHalfASecondLater) {
    // Every clip name gets the same one-second loop, so the animator needs no clip files.
    Stage::Clips::SetSource([](std::string_view) -> std::optional<std::string> { return "length 1\nloop"; });
    character->dressingAnimator =
        "state idle test/Still; state happy test/Still; default idle; * -> happy when happy; * -> idle when idle";
    Load();
    auto& world = Stage::World::Instance();
    bool done = false;
    character->PlayEmotion("Happy", true, Core::Callback<void()>::Unowned([&done] { done = true; }));
    world.Step(0.1f);
    EXPECT_EQ(character->animator->CurrentState(), "happy");
    EXPECT_FALSE(done);
    // With the step above this makes 0.7 s, past the 0.1 s before the trigger and the 0.5 s after
    // it.
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(character->animator->CurrentState(), "idle");

    // Back on the default, the default asked for again goes to its trigger at once: no 0.1 s first.
    character->PlayEmotion("Happy", false);
    for (int i = 0; i < 8; ++i) world.Step(0.1f);
    character->PlayEmotion("idle", false);
    for (int i = 0; i < 8; ++i) world.Step(0.1f);
    ASSERT_EQ(character->animator->CurrentState(), "idle");
    bool again = false;
    character->PlayEmotion("idle", false, Core::Callback<void()>::Unowned([&again] { again = true; }));
    // 11 steps of 0.05 s make 0.55 s: enough for the 0.5 s wait, but short of the 0.6 s it would
    // take with the first 0.1 s added.
    for (int i = 0; i < 11; ++i) world.Step(0.05f);
    EXPECT_TRUE(again) << "0.5 s of trigger alone";
    Stage::Clips::SetSource({});
    // The cache goes too, or later tests could be handed clips read from this source.
    Stage::Clips::ClearCache();
}

// Each emotion keeps its own wait and calls back once, but the return to idle belongs to the
// latest one.
TEST_F(SceneCharacterTest, AnEmotionReplacedMidWayStillCallsBackAndLeavesTheCharacterToTheNextOne) {
    Stage::Clips::SetSource([](std::string_view) -> std::optional<std::string> { return "length 1\nloop"; });
    character->dressingAnimator =
        "state idle test/Still; state happy test/Still; state wink test/Still; default idle; "
        "* -> happy when happy; * -> wink when wink; * -> idle when idle";
    Load();
    auto& world = Stage::World::Instance();
    int happyDone = 0, winkDone = 0;
    // A body part's once-played animation waits to go back to idle; a phrase's emotion comes first.
    character->PlayEmotion("Happy", true, Core::Callback<void()>::Unowned([&happyDone] { ++happyDone; }));
    world.Step(0.2f);
    ASSERT_EQ(character->animator->CurrentState(), "happy");
    character->PlayEmotion("Wink", false, Core::Callback<void()>::Unowned([&winkDone] { ++winkDone; }));
    EXPECT_EQ(happyDone, 0) << "the replaced emotion does not end inside the next one's call";
    // Happy is now at 0.2 + 0.4 = 0.6 s and due, while Wink is at 0.4 s and still waiting.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_EQ(happyDone, 1) << "its own wait over, the replaced emotion calls back";
    EXPECT_EQ(winkDone, 0);
    EXPECT_EQ(character->animator->CurrentState(), "wink") << "the replaced once-emotion does not send it to idle";
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_EQ(winkDone, 1);
    EXPECT_EQ(happyDone, 1);
    EXPECT_EQ(character->animator->CurrentState(), "wink");
    Stage::Clips::SetSource({});
    Stage::Clips::ClearCache();
}

TEST_F(SceneCharacterTest, AnUnknownDressingTypeIsRefused) {
    Load();
    EXPECT_THROW(character->IsHitBy(Stage::Ray{}, 10.0f, static_cast<DressingType>(2)), std::out_of_range);
    // The ray starts far to the side and runs straight along z, so a known type answers with a
    // plain miss instead of throwing.
    EXPECT_FALSE(character->IsHitBy(Stage::Ray{{100.0f, 100.0f, -10.0f}, {0, 0, 1}}, 10.0f, DressingType::Makeup));
}

}  // namespace
}  // namespace Testing
}  // namespace Quorlin::Game
