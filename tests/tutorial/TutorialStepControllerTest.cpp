/*
 * Checks when a tutorial step becomes ready for the player and when it ends, by driving a real
 * step controller beside a window manager. The fixture serves one confirmation window from an
 * inline template, builds a step record without a target and counts the ready and finished events.
 * Each test loads that record itself, so it can open a window or alter the record first. The step
 * is disposed while the window fixture still stands.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stage/input/Input.h"
#include "stage/templates/Templates.h"
#include "tutorial/TutorialStepController.h"
#include "ui/windows/WindowsFixture.h"
#include "ui/windows/dialogs/ConfirmWindow.h"

namespace Quorlin::Game::Testing {
namespace {

/// A confirmation window with the parts its class binds, and no art or motion.
std::optional<std::string> ConfirmTemplate(std::string_view name) {
    if (name != "test/ConfirmWindow") return std::nullopt;
    // Each button keeps its label in its own child, so the id also forms the path: "cancel" gives
    // textLabel "#cancel/label".
    auto button = [](const std::string& id) {
        return "<Node name=\"" + id +
               "\" size=\"200 100\"><Image sprite=\"kit/white\"/><Button/>"
               "<SimpleTextButton textLabel=\"#" +
               id + "/label\"/><Node name=\"label\"><Text/></Node></Node>";
    };
    // The "#" references must match the node names further down. cancelBtn and cancelImage can
    // both name "#cancel" because that one node carries the Button and the Image.
    return "<Node name=\"ConfirmWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
           "<WindowDummy title=\"#title\" closeButton=\"#close\"/>"
           "<ConfirmWindow description=\"#description\" cancelBtn=\"#cancel\" confirmBtn=\"#confirm\" "
           "cancelImage=\"#cancel\" confirmImage=\"#confirm\"/>"
           "<Node name=\"title\"><Text/></Node><Node name=\"description\"><Text/></Node>" +
           button("cancel") + button("confirm") + button("close") + "</Node>";
}

/// A step without a target that ends on any tap, beside a window manager.
class TutorialStepControllerTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        Stage::Templates::SetSource(&ConfirmTemplate);
        record = Core::MakeShared<TutorialStepLibItem>();
        record->id = 3;
        record->bubble.text = "hello";
        step = Core::MakeShared<TutorialStepController>();
        step->ReadyForInteractionEvent.Add(step.Get(), [this] { ++ready; });
        step->FinalizeActionDoneEvent.Add(step.Get(), [this] { ++finished; });
    }
    void TearDown() override {
        step->Dispose(false);
        Stage::Input::Reset();
        WindowsFixture::TearDown();
        Stage::Templates::SetSource({});
    }
    // The finger is down for one frame and gone by the next, so the step sees one new press and no
    // touch carries over into a second tap.
    void Tap() {
        Stage::Input::InjectFingerDown(1, {10, 10});
        Frames(1);
        Stage::Input::Reset();
        Frames(1);
    }

    Core::Shared<TutorialStepLibItem> record;
    Core::Shared<TutorialStepController> step;
    int ready = 0;
    int finished = 0;
};

TEST_F(TutorialStepControllerTest, AStepWithoutTargetIsReadyAtOnceAndEndsOnTheFirstNewTap) {
    step->Load(record);
    EXPECT_TRUE(step->IsReadyForInteraction());
    EXPECT_EQ(ready, 0) << "ready at load raises nothing";
    EXPECT_TRUE(step->EnumerateHolesForHider().empty());
    EXPECT_TRUE(step->EnumerateNeededGuiObjectsForAction().empty());
    EXPECT_FALSE(step->NeedsInteractionLocker());
    step->StartFinalizeActionTracking();
    step->StartFinalizeActionTracking();
    Frames(1);
    EXPECT_EQ(finished, 0);
    Tap();
    EXPECT_EQ(finished, 1) << "tracking started twice counts a tap once";
    step->TryStopFinalizeActionTracking();
    step->TryStopFinalizeActionTracking();
    // Tracking was started twice and has now been stopped; this tap proves that the doubled start
    // left no listener behind.
    Tap();
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialStepControllerTest, AnOpenConfirmationHoldsTheStepBackUntilItStartsClosing) {
    auto confirm = Stage::Templates::Instantiate<ConfirmWindow>("test/ConfirmWindow", loadingLayer);
    confirm->GetNode().SetActive(false);
    confirm->Load("Q", "?", "No", "Yes", nullptr, nullptr, true, false, false);
    OpenShown(confirm, false);
    // Loading with the window already open is what makes the step wait. Readiness then arrives
    // through the event, once, as Close is called and before CompleteHide has run.
    step->Load(record);
    EXPECT_FALSE(step->IsReadyForInteraction());
    manager->Close(confirm);
    EXPECT_TRUE(step->IsReadyForInteraction());
    EXPECT_EQ(ready, 1);
    CompleteHide(confirm);
    EXPECT_EQ(ready, 1);
}

TEST_F(TutorialStepControllerTest, AnActionStepNeedsATargetWithAnAction) {
    record->actionMode = true;
    record->object.typeId = static_cast<int>(TutorialObject::SkinsPanelOfAnyScene);
    // ADD_FAILURE covers the path where Load returns normally. The message is compared whole
    // because it names the concrete controller that typeId selected.
    try {
        step->Load(record);
        ADD_FAILURE() << "a plain target in action mode loads";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SkinsPanelOfAnySceneController is not inherits TutorialActionObjectController!");
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
