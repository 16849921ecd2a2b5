/*
 * Tests the controllers for the chosen background and for closed tutorial steps directly over the
 * economy fixture's document, without a whole player. Each test counts the announcements of
 * internal changes, since a change must be announced once and a call that alters nothing must stay
 * silent.
 */
#include <gtest/gtest.h>

#include "library/records/level/BackgroundLibItem.h"
#include "player/controllers/BackgroundController.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/TutorialController.h"
#include "player/save/TutorialData.h"
#include "player/save/level/BackgroundData.h"

namespace Quorlin::Game::Testing {
namespace {

using ProgressControllersTest = EconomyTest;

// Adds a listener that raises the given counter. The counter is captured by reference, so it must
// still exist whenever the controller announces a change.
template <class T>
void CountChanges(const Shared<T>& controller, int& changes) {
    controller->OnInternalDataChanged.Add(controller.Get(), [&changes] { ++changes; });
}

TEST_F(ProgressControllersTest, BackgroundOneIsChosenWhenNoneWas) {
    auto background = MakeShared<BackgroundController>();
    int changes = 0;
    CountChanges(background, changes);
    // The document has no background chosen, so Init picks 1, makes it available and announces
    // this as a single change.
    background->ReloadData(document);
    background->Init();
    EXPECT_EQ(document->background->selected, 1);
    EXPECT_EQ(background->GetAvailable(), (std::vector<int>{1}));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(background->GetSelected());
    EXPECT_EQ(background->GetSelected()->id, 1);

    background->Select(2);
    background->AddAvailable(2);
    // The repeated add must not enter 2 twice. After the reload Init finds a valid choice and
    // leaves it alone, so it announces nothing.
    background->AddAvailable(2);
    background->Clear();
    background->ReloadData(document);
    // Reset here because selecting and adding above may have been counted; only Init is of
    // interest.
    changes = 0;
    background->Init();
    EXPECT_EQ(document->background->selected, 2) << "a choice is kept";
    EXPECT_EQ(background->GetAvailable(), (std::vector<int>{1, 2}));
    EXPECT_EQ(changes, 0);
}

TEST_F(ProgressControllersTest, ClosedTutorialStepsStaySortedAndSingle) {
    auto tutorial = Make<PlayerController::Controllers::TutorialController>();
    int changes = 0;
    CountChanges(tutorial, changes);
    // 5 is inserted before 12 despite being closed later. The second 12 is already there, so three
    // calls give two announcements.
    tutorial->CloseStep(12);
    tutorial->CloseStep(5);
    tutorial->CloseStep(12);
    EXPECT_EQ(document->tutorialData->closedStepIds, (std::vector<int>{5, 12}));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(tutorial->IsStepClosed(5));
    EXPECT_FALSE(tutorial->IsStepClosed(7));

    tutorial->OpenStepForDebug(7);
    EXPECT_EQ(changes, 2) << "opening a step that is not closed changes nothing";
    tutorial->OpenStepForDebug(5);
    EXPECT_EQ(changes, 3);
    tutorial->ClearAllDataForDebug();
    EXPECT_TRUE(document->tutorialData->closedStepIds.empty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
