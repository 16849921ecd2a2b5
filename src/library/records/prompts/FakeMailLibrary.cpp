/*
 * Hands the name "fakeMail" to the list library that holds these records.
 */
#include "library/records/prompts/FakeMailLibrary.h"

namespace Quorlin::Game {

FakeMailLibrary::FakeMailLibrary() : BaseItemListLibrary("fakeMail", false) {}

}  // namespace Quorlin::Game
