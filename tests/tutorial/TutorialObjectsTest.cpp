/*
 * Checks the targets that a tutorial step can point at, mainly the quest and play buttons of the
 * main screen, using the real panels and the real arrow tool. The fixture builds a canvas and a
 * started player; a test makes a panel, has the factory create the target, loads it and then
 * drives it through showing its arrow and tracking its action. Panels, target and arrows depend on
 * one another, so the target is disposed first, then the panels, then the arrow tool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/app/AppContent.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "support/SessionFixture.h"
#include "tutorial/objects/PanelButtonObjectControllers.h"
#include "tutorial/objects/TutorialObjectController.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "ui/ContentTemplates.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {
namespace {

/// The HUD's quest and play panels of content/ over a started player, and the arrow tool.
class TutorialObjectsTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartAndFinalize();
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        canvas->AddComponent<RootCanvasController>();
        Stage::Canvas::PrepareFrame();
        Quorlin::Testing::UseContentTemplates();
        camera = Stage::Node::Create("UICamera")->AddComponent<Stage::Camera>();
        content.Cameras.Ui = camera;
        content.Tutorial.ContentLayer = Stage::Node::Create("TutorialContent", canvas);
        content.Tutorial.ContentLayer->AddComponent<Stage::RectTransform>();
        Core::AppContent::InitSingleton(content);
        arrows = Core::MakeShared<TutorialArrowTool>();
    }
    void TearDown() override {
        if (target) target->Dispose();
        // Covers panels that a test left standing; a test that disposes of its own empties the
        // list, so none is disposed twice.
        for (auto* panel : made)
            if (panel) panel->Dispose();
        arrows->Dispose();
        Core::AppContent::Reset(&content);
        Quorlin::Testing::ForgetContentTemplates();
        Quit();
        SessionTest::TearDown();
    }
    /// The panel of the target type, made and initialised but not shown.
    Core::Ref<HudButtonPanel> MakePanel(TutorialObject type) {
        Core::Ref<HudButtonPanel> panel;
        if (type == TutorialObject::QuestsButtonOfMainScene)
            panel = Stage::Templates::Instantiate<QuestPanel>("hud/QuestPanel", canvas);
        else
            panel = Stage::Templates::Instantiate<LevelStartPanel>("hud/LevelStartPanel", canvas);
        // Kept as a plain pointer for TearDown.
        made.push_back(panel.Get());
        return panel;
    }
    // Finds the button through the panel's Instance, so the panel of that type has to be made
    // first.
    Core::Ref<BaseButton> ButtonOf(TutorialObject type) const {
        return type == TutorialObject::QuestsButtonOfMainScene ? QuestPanel::Instance()->QuestButton()
                                                               : LevelStartPanel::Instance()->StartLevelButton();
    }
    void Load(TutorialObject type) {
        target = TutorialObjectControllerFactory::CreateController(type);
        // Added before Load, so an event raised during the load is counted too.
        target->ReadyForInteractionEvent.Add(target.Get(), [this] { ++readyEvents; });
        target->Load(type, "");
    }
    // Casts to a reference, so a target that cannot track an action throws std::bad_cast here
    // instead of giving a null pointer.
    TutorialActionObjectController& Action() { return dynamic_cast<TutorialActionObjectController&>(*target); }
    // Turns a time into steps of 0.05 s: 0.5 s makes 10 frames. Rounding matters, because a
    // quotient a hair under 10 would otherwise be cut to 9.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f); }

    Ref<Stage::Node> canvas;
    Core::AppContent content;
    Core::Ref<Stage::Camera> camera;
    std::vector<BasePanel*> made;
    Core::Shared<TutorialArrowTool> arrows;
    Core::Shared<TutorialObjectController> target;
    int readyEvents = 0;
};

constexpr TutorialObject kHudButtons[] = {TutorialObject::QuestsButtonOfMainScene,
                                          TutorialObject::PlayButtonOfMainScene};

TEST_F(TutorialObjectsTest, AButtonTargetIsReadyWithItsPanelsShowAndAtOnceWhenItWasShownBefore) {
    for (auto type : kHudButtons) {
        SCOPED_TRACE(static_cast<int>(type));
        // The counter belongs to the fixture and the loop runs twice within one test, so it starts
        // again for each button.
        readyEvents = 0;
        auto panel = MakePanel(type);
        Load(type);
        EXPECT_FALSE(target->IsReadyForInteraction) << "the panel has not shown yet";
        panel->Show();
        Seconds(1);
        EXPECT_TRUE(target->IsReadyForInteraction);
        EXPECT_EQ(readyEvents, 1);
        target->Dispose();
        Load(type);
        EXPECT_TRUE(target->IsReadyForInteraction) << "a shown panel is ready at once";
        // Showing the panel again must not reach the target. The count stood at 1 before the
        // second load, and that load and this second show together may add just one.
        panel->Hide();
        panel->Show();
        Seconds(1);
        EXPECT_EQ(readyEvents, 2) << "the loaded target no longer listens to its panel";
        target->Dispose();
        target.Reset();
    }
}

TEST_F(TutorialObjectsTest, AButtonTargetPointsOnceCutsItsMaskAndIsDoneWhenItsButtonIsPressed) {
    for (auto type : kHudButtons) {
        SCOPED_TRACE(static_cast<int>(type));
        MakePanel(type)->Show();
        Seconds(1);
        Load(type);
        ASSERT_TRUE(target->IsReadyForInteraction);
        int shown = 0;
        // Both calls get their callback, so shown reaches 2, while a single arrow stands. A caller
        // that waits for its callback is therefore not left hanging when the arrow is already up.
        target->ShowArrow(Core::Callback<void()>(target.Get(), [&shown] { ++shown; }));
        target->ShowArrow(Core::Callback<void()>(target.Get(), [&shown] { ++shown; }));
        Seconds(0.5f);
        EXPECT_EQ(arrows->ArrowCount(), 1) << "a second show only calls back";
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(target->EnumerateHolesForHider().size(), 1u);
        auto button = ButtonOf(type);
        const auto needed = Action().EnumerateNeededGuiObjectsForAction();
        ASSERT_EQ(needed.size(), 1u);
        // Compares addresses: it must be the very node of the button, as this is what the runner
        // leaves open to presses.
        EXPECT_EQ(needed[0].Get(), &button->GetNode());
        EXPECT_FALSE(Action().NeedsNonGuiAreaForAction());

        int done = 0;
        Action().ActionDoneEvent.Add(target.Get(), [&done] { ++done; });
        // Started twice on purpose. Were the listener added twice, one press would count 2.
        Action().StartActionTracking();
        Action().StartActionTracking();
        button->Press();
        EXPECT_EQ(done, 1) << "tracking started twice listens once";
        Action().TryStopActionTracking();
        button->Press();
        EXPECT_EQ(done, 1) << "no longer tracked";
        target->Dispose();
        target.Reset();
        // Clears the arrow and the panel of this round, since the next round expects a count of
        // one arrow and makes its own panel.
        arrows->ForceRemoveAllArrows();
        for (auto* panel : made) panel->Dispose();
        made.clear();
    }
}

TEST_F(TutorialObjectsTest, AButtonTargetWithoutItsPanelSaysSoInsteadOfWaitingForEver) {
    for (auto type : kHudButtons) {
        SCOPED_TRACE(static_cast<int>(type));
        int unavailable = 0;
        target = TutorialObjectControllerFactory::CreateController(type);
        target->UnavailableEvent.Add(target.Get(), [&unavailable] { ++unavailable; });
        // No panel was made, so the target reports itself unavailable during the load. The step
        // can then end instead of holding the screen for a button that will not come.
        target->Load(type, "");
        EXPECT_FALSE(target->IsReadyForInteraction);
        EXPECT_TRUE(target->IsUnavailable);
        EXPECT_EQ(unavailable, 1);
        target->Dispose();
        // An abort after the dispose must do nothing; the check on errors at the end covers it.
        target->Abort();
        target.Reset();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialObjectsTest, TheFactoryKnowsTheTableAndTheQuestRowReadsItsQuestId) {
    // The ids at both ends of the table, 4 and 12, are included, and the list below takes the
    // neighbours 3 and 13, so a shifted limit would be noticed.
    for (int id : {4, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(TutorialObjectControllerFactory::CreateController(static_cast<TutorialObject>(id))) << id;
    for (int id : {0, 1, 3, 13}) {
        try {
            TutorialObjectControllerFactory::CreateController(static_cast<TutorialObject>(id));
            ADD_FAILURE() << id;
        } catch (const std::exception& error) {
            // A search backwards from position 0 can match at the start alone, so this tests for a
            // prefix and leaves the rest of the message free.
            EXPECT_EQ(std::string(error.what()).rfind("unknown tutorial object: ", 0), 0u) << error.what();
        }
    }
    auto row = TutorialObjectControllerFactory::CreateController(TutorialObject::QuestItemOfQuestsWindow);
    // The parameter has to be a number. The same controller is then loaded again with "1", so a
    // load that threw must leave it fit for another.
    EXPECT_THROW(row->Load(TutorialObject::QuestItemOfQuestsWindow, "x"), std::runtime_error);
    row->Load(TutorialObject::QuestItemOfQuestsWindow, "1");
    // Unlike the button targets, the row does not call itself unavailable when its window is
    // absent, as the window may be opened later.
    EXPECT_FALSE(row->IsReadyForInteraction) << "no quest window yet: it waits";
    row->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
