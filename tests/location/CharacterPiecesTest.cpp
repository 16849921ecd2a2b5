/*
 * Checks the pieces around a scene character in isolation: walker registry, arrival, turning,
 * taps, screen sampling, shoe height, material swaps, cloth remapping and body-part buttons. Rules
 * that depend on plain values are called as static functions, often over a table of cases, while
 * the others work on small node trees built in the test. Time passes only through explicit world
 * steps, so the number and length of the steps are part of what is expected. Template source,
 * material cache, screen size and the manager instance are shared, and the tests that change them
 * put them back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "framework/HubFixture.h"
#include "library/records/characters/NpcLibItem.h"
#include "location/characters/BonePhysicsRemapper.h"
#include "location/characters/MaterialSimplifier.h"
#include "location/characters/NpcRotator.h"
#include "location/characters/NpcsManager.h"
#include "location/characters/SceneNpcController.h"
#include "location/characters/ShoesHeightLocator.h"
#include "location/dressing/BodyPartButton.h"
#include "location/dressing/BodyPartPanelElement.h"
#include "location/dressing/BodyPartsPanel.h"
#include "location/dressing/DressingScreen.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/cloth/BoneCloth.h"
#include "stage/cloth/ClothCollider.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/fitting/ClickDragHandler.h"

namespace Quorlin::Game::Testing {
namespace {

using CharacterPiecesTest = Core::Testing::HubTest;

// Only the id is filled in; it is what tells one walker from another in the manager test.
Core::Shared<NpcLibItem> Npc(int id) {
    auto npc = Core::MakeShared<NpcLibItem>();
    npc->id = id;
    return npc;
}

TEST_F(CharacterPiecesTest, WalkersGetFallingPrioritiesOncePerCharacter) {
    auto manager = NpcsManager::Create();
    for (int id = 1; id <= 52; ++id) ASSERT_TRUE(manager->AddNpcController(Stage::Node::Create("w"), Npc(id)));
    // The next priority is 50 less the number of walkers accepted. With 52 of them it is -2, so
    // the count is not stopped at zero.
    EXPECT_EQ(manager->NextAgentPriority(), 50 - 52);
    // The node is new but id 7 is already registered, so the walker is refused. The refusal must
    // leave both the list and the next priority as they were.
    EXPECT_FALSE(manager->AddNpcController(Stage::Node::Create("again"), Npc(7)));
    EXPECT_EQ(manager->Npcs().size(), 52u);
    EXPECT_EQ(manager->NextAgentPriority(), 50 - 52);
    manager->Dispose();
    // Dispose also clears the shared instance; the test then creates a second manager.
    EXPECT_FALSE(NpcsManager::Instance());

    // With no walkers the broadcasts only call back, at once.
    auto empty = NpcsManager::Create();
    int calls = 0;
    empty->HideAll(Core::Callback<void()>::Unowned([&calls] { ++calls; }));
    empty->ShowAll(Core::Callback<void()>::Unowned([&calls] { ++calls; }));
    // No world step runs in between, so a count of 2 shows that both callbacks came inside their
    // own calls.
    EXPECT_EQ(calls, 2);
    empty->Dispose();
}

TEST_F(CharacterPiecesTest, AWalkerHaltedWithinItsStoppingDistanceHasArrived) {
    struct Case {
        bool pending;
        float remaining;
        bool arrived;
    };
    // The limit itself counts as arrived: 0.4 passes and 0.41 does not. The last case has nothing
    // remaining but a path still pending, and that must not be taken for arrival.
    for (const Case& c : {Case{false, 0.0f, true}, Case{false, 0.3f, true}, Case{false, 0.4f, true},
                          Case{false, 0.41f, false}, Case{true, 0.0f, false}})
        EXPECT_EQ(SceneNpcController::HasArrived(c.pending, c.remaining, NpcsManager::AgentStoppingDistance), c.arrived)
            << c.remaining;
}

TEST_F(CharacterPiecesTest, RotateButtonsAddAndCancelTheirTurns) {
    float angle = 0;
    // The first flag adds a turn when true and takes it off when false; the second picks the side.
    // One side goes 0, -1.5, 0 and the other 0, 1.5, 0, so a press and its release cancel out.
    angle = DressingScreen::RotationAfterButton(angle, true, true);
    EXPECT_FLOAT_EQ(angle, -1.5f);
    angle = DressingScreen::RotationAfterButton(angle, false, true);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    angle = DressingScreen::RotationAfterButton(angle, true, false);
    EXPECT_FLOAT_EQ(angle, 1.5f);
    angle = DressingScreen::RotationAfterButton(angle, false, false);
    EXPECT_FLOAT_EQ(angle, 0.0f);
}

TEST_F(CharacterPiecesTest, ADragStopsTheTurnBackAndTurnsFromWhereItIs) {
    auto character = Stage::Node::Create("character");
    auto handler = Stage::Node::Create("image")->AddComponent<ClickDragHandler>();
    auto rotator = NpcRotator::Create(character, {0.0f, 180.0f, 0.0f}, handler, NpcRotator::DefaultRotateSpeed);
    // glm takes this angle from an arcsine, so it lies between -90 and 90 degrees: a yaw of 165
    // reads as 15 and one of 195 as -15. The check below therefore compares the absolute value.
    auto yaw = [&] { return glm::degrees(glm::eulerAngles(character->LocalRotation()).y); };
    rotator->SetAdditionalRotation(1.5f);
    // Ten steps with a turn of 1.5 add up to the 15 degrees expected below. The turn is then set
    // to zero, so later steps do not add to it.
    for (int i = 0; i < 10; ++i) Stage::World::Instance().Step(1.0f / 60.0f);
    rotator->SetAdditionalRotation(0.0f);
    EXPECT_NEAR(std::abs(yaw()), 15.0f, 0.01f);

    rotator->RestoreDefaultRotation();
    // One step of 0.1 seconds leaves the way back unfinished, so the drag arrives in the middle of
    // it.
    Stage::World::Instance().Step(0.1f);
    const auto during = character->LocalRotation();
    Stage::PointerEventData drag;
    drag.delta = {-100.0f, 0.0f};
    handler->OnDragged(drag);
    // Read without another step: the drag has to turn the character at once.
    const auto dragged = character->LocalRotation();
    // Forty steps are two thirds of a second, in which a way back that was still running would
    // move the character off `dragged`.
    for (int i = 0; i < 40; ++i) Stage::World::Instance().Step(1.0f / 60.0f);
    EXPECT_NE(during, dragged);
    EXPECT_EQ(character->LocalRotation(), dragged);
    rotator->Dispose();
}

TEST_F(CharacterPiecesTest, ATapOnTheCharacterMustBeStillAndLastAThirdOfASecond) {
    // The base case passes: no movement, 0.3 seconds and all four conditions true. Each check
    // below changes one field of a fresh copy, so a failure points at a single condition.
    DressingScreen::TapInput tap{0.0f, 0.3f, true, true, true, true};
    EXPECT_TRUE(DressingScreen::IsDressingTap(tap));
    auto with = [tap](auto change) {
        auto copy = tap;
        change(copy);
        return DressingScreen::IsDressingTap(copy);
    };
    EXPECT_FALSE(with([](auto& t) { t.duration = 0.2f; }));
    // The limit on movement is exclusive: 10 is already a drag, while 9.9 is still a tap.
    EXPECT_FALSE(with([](auto& t) { t.movement = 10.0f; }));
    EXPECT_TRUE(with([](auto& t) { t.movement = 9.9f; }));
    EXPECT_FALSE(with([](auto& t) { t.hudInMain = false; }));
    EXPECT_FALSE(with([](auto& t) { t.selectionAllowed = false; }));
    EXPECT_FALSE(with([](auto& t) { t.bodyPartsHidden = false; }));
    EXPECT_FALSE(with([](auto& t) { t.hasCharacter = false; }));
}

TEST_F(CharacterPiecesTest, TheImageSamplesTheScreenAreaUnderIt) {
    struct Case {
        float px, py, rw, rh;
        Stage::Rect uv;
    };
    // Positions are centres measured from the middle of the screen, with y up. For the last case u
    // = (270 + 540 - 270) / 1080 = 0.5 and v = (-480 + 960 - 480) / 1920 = 0, with half the
    // screen's width and height.
    for (const Case& c : {Case{0, 0, 1080, 1920, {0, 0, 1, 1}}, Case{0, 0, 540, 960, {0.25f, 0.25f, 0.5f, 0.5f}},
                          Case{270, -480, 540, 960, {0.5f, 0.0f, 0.5f, 0.5f}}}) {
        auto uv = RenderHandler::ComputeUV(c.px, c.py, c.rw, c.rh, 1080, 1920);
        EXPECT_FLOAT_EQ(uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(uv.y, c.uv.y);
        EXPECT_FLOAT_EQ(uv.width, c.uv.width);
        EXPECT_FLOAT_EQ(uv.height, c.uv.height);
    }
    // The texture's rows run the other way up: an image on the upper half reads the texture's
    // upper rows from its bottom edge up, whatever its height.
    struct TextureCase {
        float px, py, rw, rh;
        Stage::Rect uv;
    };
    // Here y is 1 minus the image's bottom edge as a fraction of the screen, and the height is
    // negative. In the last case the bottom edge is (-720 + 960 - 240) / 1920 = 0, so y is 1 and
    // the height is -480 / 1920 = -0.25.
    for (const TextureCase& c :
         {TextureCase{0, 0, 1080, 1920, {0, 1, 1, -1}}, TextureCase{-270, 480, 540, 960, {0, 0.5f, 0.5f, -0.5f}},
          TextureCase{0, -720, 1080, 480, {0, 1, 1, -0.25f}}}) {
        auto uv = RenderHandler::TextureUV(c.px, c.py, c.rw, c.rh, 1080, 1920);
        EXPECT_FLOAT_EQ(uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(uv.y, c.uv.y) << "image at " << c.py;
        EXPECT_FLOAT_EQ(uv.width, c.uv.width);
        EXPECT_FLOAT_EQ(uv.height, c.uv.height);
    }
    // An image pivoted at its top-left corner is sampled about its centre all the same.
    auto image = Stage::Node::Create("image");
    auto rect = image->AddComponent<Stage::RectTransform>();
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({420, 300});
    auto raw = image->AddComponent<Stage::RawImage>();
    image->SetPosition({-100, 200, 0});
    // With the pivot at the top left, the centre is half the size to the right and down: -100 +
    // 210 = 110 and 200 - 150 = 50.
    const glm::vec3 centre = RenderHandler::CentreOf(*raw);
    EXPECT_FLOAT_EQ(centre.x, 110);
    EXPECT_FLOAT_EQ(centre.y, 50);
    // A handler still waiting for the screen size changes nothing.
    RenderHandler::Initializer initialize;
    // `initialize` is not called in this test, so the handler stays uninitialised and UpdateUV has
    // to cope without a screen size.
    auto pending = RenderHandler::CreatePending(initialize);
    EXPECT_FALSE(pending->IsInitialized());
    EXPECT_NO_THROW(pending->UpdateUV());
}

TEST_F(CharacterPiecesTest, ShoesGiveTheHeightOfTheirSole) {
    auto shoes = Stage::Node::Create("shoes");
    auto locator = shoes->AddComponent<ShoesHeightLocator>();
    auto sole = Stage::Node::Create("sole", shoes);
    // The sole lies 3 below the shoes' origin, and the height comes back as a positive 3.
    sole->SetLocalPosition({0.0f, -3.0f, 0.0f});
    locator->_shoesBottom = sole;
    EXPECT_FLOAT_EQ(locator->ShoeHeight(), 3.0f);
}

TEST_F(CharacterPiecesTest, ASimplifierGivesEachRendererItsOwnPairOfMaterials) {
    // Materials cached by an earlier test would be returned in place of those from the source set
    // below. The cache is cleared again at the end, so that these do not outlive the test either.
    Stage::MaterialAsset::ClearCache();
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (!name.starts_with("materials/")) return std::nullopt;
        // "materials/" has 10 characters, so "materials/SleeveFull" becomes a node named
        // SleeveFull.
        return "<Node name=\"" + std::string(name.substr(10)) + "\"><MaterialAsset shader=\"Custom/Decor\"/></Node>";
    });
    auto skin = Stage::Node::Create("coat");
    auto simplifier = skin->AddComponent<MaterialSimplifier>();
    auto sleeve = Stage::Node::Create("sleeve", skin)->AddComponent<Stage::MeshRenderer>();
    auto collar = Stage::Node::Create("collar", skin)->AddComponent<Stage::MeshRenderer>();
    // The collar has no simplified look: it keeps what it wears while simplified.
    simplifier->_infos = {{sleeve, "materials/SleeveFull", "materials/SleeveFlat"},
                          {collar, "materials/CollarFull", ""},
                          {Core::Ref<Stage::MeshRenderer>(), "materials/None", "materials/None"}};
    // One material per template name, so the one worn tells which template it came from.
    auto name = [](const Core::Ref<Stage::MeshRenderer>& renderer) -> std::string {
        for (const char* n : {"SleeveFull", "SleeveFlat", "CollarFull"})
            if (renderer->SharedMaterial() == Stage::MaterialAsset::Load(std::string("materials/") + n)) return n;
        // Covers whatever was not loaded from these three templates, including a renderer that has
        // not been given a material yet.
        return "none";
    };
    simplifier->ToggleMaterials(true);
    EXPECT_EQ(name(sleeve), "SleeveFlat");
    EXPECT_EQ(name(collar), "none");
    simplifier->ToggleMaterials(false);
    EXPECT_EQ(name(sleeve), "SleeveFull");
    EXPECT_EQ(name(collar), "CollarFull");
    // The first call left the collar at "none" and this one leaves it at CollarFull, which shows
    // that an empty name means keep what is worn, not clear it.
    simplifier->ToggleMaterials(true);
    EXPECT_EQ(name(collar), "CollarFull");
    Stage::Templates::SetSource({});
    Stage::MaterialAsset::ClearCache();
}

TEST_F(CharacterPiecesTest, ARemapperMovesClothOntoTheCharactersSkeletonAsItIsTold) {
    auto skeleton = Stage::Node::Create("Skeleton");
    auto hips = Stage::Node::Create("hips", skeleton);
    auto collider = Stage::Node::Create("hips_collider", hips)->AddComponent<Stage::ClothCollider>();
    struct Case {
        bool bones, physics;
    };
    // One flag is on in each case, so the two effects can be told apart. Physics alone gives the
    // cloth the character's collider and leaves its own bone; bones alone swap that bone for the
    // hips of the character's skeleton and add no collider.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        auto skin = Stage::Node::Create("skirt");
        auto ownHips = Stage::Node::Create("hips", skin);
        auto mesh = Stage::Node::Create("card", skin)->AddComponent<Stage::SkinnedMeshRenderer>();
        mesh->SetBones({ownHips});
        auto cloth = Stage::Node::Create("cloth", skin)->AddComponent<Stage::BoneCloth>();
        cloth->SetBones({ownHips});
        auto remapper = skin->AddComponent<BonePhysicsRemapper>();
        // The flags are read by Remap, so they have to be set before it is called.
        remapper->remapBones = c.bones;
        remapper->remapPhysics = c.physics;
        remapper->Remap({skeleton, hips}, {collider});
        EXPECT_EQ(cloth->Colliders().size(), c.physics ? 1u : 0u);
        ASSERT_EQ(cloth->Bones().size(), 1u);
        EXPECT_EQ(cloth->Bones()[0], c.bones ? hips : ownHips);
        EXPECT_FALSE(cloth->InfluenceTarget()) << "an empty target name leaves the influence alone";
    }
}

TEST_F(CharacterPiecesTest, ATapOnEmptySpaceNeedsNoListener) {
    auto panel = Stage::Node::Create("BodyPartsPanel")->AddComponent<BodyPartsPanel>();
    // The panel is bare, with neither a listener nor a part attached, so the tap must pass without
    // effect and no part may count as enabled.
    EXPECT_NO_THROW(panel->OnSpaceTap());
    EXPECT_FALSE(panel->HasEnabledParts());
}

// The panel is made once with the interface; a phone turned later (between two visits to a dressing
// room, or while one is open) must find the buttons in the places made for the new orientation, not
// in the old one's, where they run into the other panels.
TEST_F(CharacterPiecesTest, BodyPartButtonsMoveToTheTurnedScreensPlaces) {
    // The screen size is shared by the process, so it is remembered here and restored on the last
    // line.
    const glm::vec2 before = Stage::ScreenMetrics::Size();
    Stage::ScreenMetrics::SetSize({1080, 1920});
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name != "test/Parts") return std::nullopt;
        // The shirt's button has a place for both orientations, the hair's only an upright one.
        // The shirt's button starts at 30 40, so that the later check for a zero offset can tell
        // whether the move reset it.
        return R"(<Node name="Parts">
                    <BodyPartsPanel tshortPart="#tshort" tshortPartVertical="#V1" tshortPartHorizontal="#H1"
                                    hairPart="#hair" hairPartVertical="#V2"/>
                    <Node name="V1"/><Node name="V2"/><Node name="H1"/>
                    <Node name="tshort" size="120 120" at="30 40"><BodyPartPanelElement canvas="#tshort/body" btn="#tshort/body/button"/>
                      <Node name="body"><CanvasGroup/><Node name="button"><BodyPartButton/></Node></Node></Node>
                    <Node name="hair"><BodyPartPanelElement canvas="#hair/body" btn="#hair/body/button"/>
                      <Node name="body"><CanvasGroup/><Node name="button"><BodyPartButton/></Node></Node></Node>
                  </Node>)";
    });
    auto panel = Stage::Templates::Instantiate<BodyPartsPanel>("test/Parts");
    ASSERT_TRUE(panel);
    // A button's place is recognised by the name of its parent node.
    auto parentOf = [](const Core::Ref<BodyPartPanelElement>& element) {
        return element ? element->GetNode().Parent()->Name() : std::string("none");
    };
    // Elements are looked up by body part id: 1 finds the one wired as tshortPart, 5 the one wired
    // as hairPart.
    auto top = panel->Element(1), hair = panel->Element(5);
    EXPECT_EQ(parentOf(top), "V1");
    EXPECT_EQ(parentOf(hair), "V2");

    // Wider than high, so this counts as landscape. No world step follows: the buttons must have
    // moved by the time SetSize returns.
    Stage::ScreenMetrics::SetSize({1920, 1080});
    EXPECT_EQ(parentOf(top), "H1") << "the top's button goes to its landscape place";
    EXPECT_EQ(parentOf(hair), "V2") << "a part with no landscape place stays where it is";
    // The old offset of 30 40 belongs to the old place; at zero the button sits exactly on the new
    // one.
    EXPECT_EQ(top->GetNode().GetComponent<Stage::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f));

    Stage::ScreenMetrics::SetSize({1080, 1920});
    EXPECT_EQ(parentOf(top), "V1") << "and back again";

    // Disposed, the panel's node goes: a later turn must not reach it (the sanitizer's build sees that).
    panel->Dispose();
    Stage::ScreenMetrics::SetSize({1920, 1080});
    Stage::Templates::SetSource({});
    // Clearing the source alone would leave "test/Parts" in the cache for later tests.
    Stage::Templates::ClearCache();
    Stage::ScreenMetrics::SetSize(before);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
