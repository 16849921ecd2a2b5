/*
 * Declares the list library of tutorial step records, built on the base template shared with the
 * other record libraries.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/tutorial/TutorialStepLibItem.h"

namespace Quorlin::Game {

/// The tutorial's steps.
class TutorialStepLibrary : public BaseItemListLibrary<TutorialStepLibrary, TutorialStepLibItem> {
public:
    TutorialStepLibrary();
};

}  // namespace Quorlin::Game
