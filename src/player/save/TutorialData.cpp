/*
 * Stores the closed step ids as one list and copies them by value, so records never share it.
 */
#include "player/save/TutorialData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void TutorialData::Bind(Core::Fields& fields) { ValueList(fields, "closedStepIds", closedStepIds); }

void TutorialData::CopyFrom(const TutorialData& source) {
    if (&source != this) closedStepIds = source.closedStepIds;
}

}  // namespace Quorlin::Game::Save
