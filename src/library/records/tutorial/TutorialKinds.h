/*
 * Numbers the events that start a tutorial step and the things a step can point at. Step records
 * hold these numbers as plain ints, and `TutorialStepLibItem` casts them to the enums without a
 * check. A name must therefore keep its number, or stored records would change meaning.
 */
#pragma once

#include "base/Enum.h"

namespace Quorlin::Game {

/// What starts a tutorial step (a step record's `trigger.typeId`).
enum class TutorialTrigger {
    // A trigger's `typeId` defaults to 0, so a record that does not set it reads as None.
    None = 0,
    TutorialStepFinished = 1,
    Match3UsualLevelStarted = 2,
    // 3 has no name. A record holding it still casts to a valid enum value that equals none of the
    // names, so code that branches on the type needs a path for unnamed values.
    MainSceneEnteredWithCurrentQuestCompletable = 4,
    MainSceneEnteredWithCurrentQuestNotCompletable = 5,
    MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted = 6,
    NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen = 7,
    HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen = 8,
    NotWardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen = 9,
    WardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen = 10,
    WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen = 11,
    MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen = 12,
    MainSceneEnteredWithCompletedQuest = 13,
    MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests = 14,
};

/// What a tutorial step points at (a step record's `object.typeId`).
enum class TutorialObject {
    // As with triggers, this is what the default `typeId` of 0 casts to.
    None = 0,
    // 1 to 3 have no names, so the numbers cannot serve as positions in the list of names.
    QuestsButtonOfMainScene = 4,
    QuestItemOfQuestsWindow = 5,
    PlayButtonOfMainScene = 6,
    SpecialTileGroupInLevel1 = 7,
    SkinsPanelOfAnyScene = 8,
    HomeButtonOfMainScene = 9,
    WardrobeButtonOfMainScene = 10,
    MakeupButtonOfMainScene = 11,
    SelectionButtonOfMainScene = 12,
};

}  // namespace Quorlin::Game

// The names repeat the enum's own, in the same order; a new enumerator has to be added in both
// places.
ENUM_NAMES(Quorlin::Game::TutorialTrigger, None, TutorialStepFinished, Match3UsualLevelStarted,
           MainSceneEnteredWithCurrentQuestCompletable, MainSceneEnteredWithCurrentQuestNotCompletable,
           MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted,
           NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen,
           NotWardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen,
           WardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen,
           WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen,
           MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen, MainSceneEnteredWithCompletedQuest,
           MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests);
ENUM_NAMES(Quorlin::Game::TutorialObject, None, QuestsButtonOfMainScene, QuestItemOfQuestsWindow, PlayButtonOfMainScene,
           SpecialTileGroupInLevel1, SkinsPanelOfAnyScene, HomeButtonOfMainScene, WardrobeButtonOfMainScene,
           MakeupButtonOfMainScene, SelectionButtonOfMainScene);
