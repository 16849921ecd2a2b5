/*
 * Runs the location screen's state machine over a small art scene and checks what each switch does
 * to the decor controller and the sofa's variants. The machine takes its states from the factory,
 * so a test can ask the same factory for a state and inspect the very object the machine is in.
 * Machine and states are watched through one shared decor controller: its selector block, its list
 * of decors to restore and the variants left on the sofa. The sofa starts with two variants,
 * State_1 shown, and the tests count on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "location/LocationFixture.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/states/BuyDecorState.h"
#include "location/screen/states/IdleState.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationSceneStatesFactory.h"
#include "stage/render/SpriteRenderer.h"

namespace Quorlin::Game::Testing {
namespace {

/// The machine and its factory over the camera controller and a decor controller that shows the
/// fixture's art scene, whose sofa carries a scene decor with two variants placed by the scene.
class LocationStatesTest : public LocationTest {
protected:
    // The base fixture goes first because the camera controller and the art scene builder come
    // from it. The variant children are in place before Init and LoadLocation run, and State_1 is
    // chosen last, so it is what a test finds on show.
    void SetUp() override {
        LocationTest::SetUp();
        decors = SceneDecorController::Create(controller);
        factory = LocationSceneStatesFactory::Create();
        machine = LocationSceneStateMachine::Create(factory);
        artScene = BuildArtScene(1);
        auto sofa = artScene->RoomsRoot()->Find("LivingRoom_1/Sofa");
        decor = sofa->AddComponent<SceneDecor>();
        decor->ScenePath = "Rooms/LivingRoom_1/Sofa";
        decor->AssetPath = "Assets/Artdes/Rooms/LivingRoom_1/Sofa";
        for (const char* variant : {"State_1", "Var_1"})
            Stage::Node::Create(variant, sofa)->AddComponent<Stage::SpriteRenderer>();
        decor->Init();
        decors->LoadLocation(artScene->RoomsRoot(), 1);
        decor->ChangeDecorVariant("State_1", true, false);
    }
    // The machine goes before the factory whose states it runs, the decor controller after both,
    // and the base fixture last.
    void TearDown() override {
        machine->Dispose();
        factory->Dispose();
        decors->Dispose();
        LocationTest::TearDown();
    }
    static Core::Callback<void()> Nothing() {
        return Core::Callback<void()>::Unowned([] {});
    }

    Core::Shared<SceneDecorController> decors;
    Core::Shared<LocationSceneStatesFactory> factory;
    Core::Shared<LocationSceneStateMachine> machine;
    Core::Ref<LocationArtScene> artScene;
    Core::Ref<SceneDecor> decor;
};

TEST_F(LocationStatesTest, EachModeIsOneReusedStateAndIdleIsNeverEnteredTwice) {
    EXPECT_EQ(machine->CurrentStateType(), "Empty");
    machine->SwitchToIdleState(true);
    // Asked with the same argument as the switch, the factory hands back the state the machine has
    // just entered.
    auto idle = factory->GetIdleState(true);
    EXPECT_EQ(machine->CurrentStateType(), "Idle");
    machine->SwitchToIdleState(false);
    // The second switch passed false, yet the state still reports the true of the first entry, so
    // it was not entered again.
    EXPECT_TRUE(idle->EnteringScreen()) << "a switch to idle while idle changes nothing";

    machine->SwitchToEditDecorState();
    EXPECT_EQ(machine->CurrentStateType(), "EditDecor");
    EXPECT_TRUE(decors->IsSelectorBlocked());
    // Repeating a switch is ignored for idle but throws here, and the machine remains usable for
    // the next switch.
    EXPECT_THROW(machine->SwitchToEditDecorState(), std::exception) << "the kind that is current";
    machine->SwitchToLockedIdleState();
    EXPECT_FALSE(decors->IsSelectorBlocked());
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(machine->CurrentStateType(), "lockedIdle");
    machine->SwitchToIdleState(false);
    EXPECT_EQ(factory->GetIdleState(false), idle) << "the same object for every stay";
}

TEST_F(LocationStatesTest, ADecorChoiceRemembersTheShownVariantAndKeepsOnlyTheChosenOneAfterwards) {
    auto none = Core::Callback<void(std::string)>::Unowned([](const std::string&) {});
    machine->SwitchToBuyDecorState(decor, none, Nothing(), false, Nothing());
    // Fetching the state after the switch gives access to the running one; with the same decor the
    // call does not restart the choice.
    auto buy = factory->GetBuyDecorState(decor, none, Nothing(), false, Nothing());
    EXPECT_EQ(machine->CurrentStateType(), "BuyDecor");
    EXPECT_EQ(buy->OriginalState(), "State_1");
    EXPECT_TRUE(buy->PanelIsShown()) << "entered, and nothing to load";
    EXPECT_TRUE(decors->IsSelectorBlocked());
    // A skin tried: the same decor handed in again keeps what was shown first.
    decor->ChangeDecorVariant("Var_1", true, false);
    factory->GetBuyDecorState(decor, none, Nothing(), false, Nothing());
    EXPECT_EQ(buy->OriginalState(), "State_1");

    machine->SwitchToIdleState(false);
    EXPECT_FALSE(decors->IsSelectorBlocked());
    EXPECT_FALSE(buy->CurrentDecor());
    // Leaving the choice drops State_1, which was shown first, and keeps Var_1, which was on show
    // at that moment: two variants become one.
    ASSERT_EQ(decor->Variants().size(), 1u);
    EXPECT_EQ(decor->Variants()[0]->Name(), "Var_1");
    EXPECT_TRUE(decor->Variants()[0]->ActiveSelf());
}

TEST_F(LocationStatesTest, LeavingThePreviewRestoresEveryPreviewedDecorOnTheNextLoad) {
    auto skins = DecorSkinLibrary::Instance();
    // Three skins cover two decors: 1001 is passed twice and belongs to decor 1, 1003 belongs to
    // decor 3. The restore list therefore ends as 1, 3, in order of first appearance.
    machine->SwitchToDecorPreviewState({skins->GetItem(1001), skins->GetItem(1001), skins->GetItem(1003)});
    EXPECT_EQ(machine->CurrentStateType(), "decorPreview");
    EXPECT_TRUE(decors->IsSelectorBlocked());
    EXPECT_TRUE(decors->NeedRestoreDecors().empty()) << "not while previewing";
    machine->SwitchToIdleState(false);
    ASSERT_EQ(decors->NeedRestoreDecors().size(), 2u) << "each decor once";
    EXPECT_EQ(decors->NeedRestoreDecors()[0]->id, 1);
    EXPECT_EQ(decors->NeedRestoreDecors()[1]->id, 3);
    // The next load of the location gives the sofa its saved variant and forgets its record.
    decors->LoadLocation(artScene->RoomsRoot(), 1);
    ASSERT_EQ(decors->NeedRestoreDecors().size(), 1u);
    EXPECT_EQ(decors->NeedRestoreDecors()[0]->id, 3) << "the hall's table waits for its own location";
    EXPECT_EQ(decor->CurrentVariantName(), "State_1");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
