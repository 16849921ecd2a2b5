/*
 * Sets up the tutorial step library under the record name "tutorialStep".
 */
#include "library/records/tutorial/TutorialStepLibrary.h"

namespace Quorlin::Game {

TutorialStepLibrary::TutorialStepLibrary() : BaseItemListLibrary("tutorialStep", false) {}

}  // namespace Quorlin::Game
