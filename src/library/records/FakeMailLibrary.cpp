/*
 * Gives the shared list base the name "fakeMail" and a false flag.
 */
#include "library/records/FakeMailLibrary.h"

namespace Quorlin::Game {

FakeMailLibrary::FakeMailLibrary() : BaseItemListLibrary("fakeMail", false) {}

}  // namespace Quorlin::Game
