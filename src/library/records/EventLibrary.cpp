/*
 * Hands the list name "event" and a false flag to the base.
 */
#include "library/records/EventLibrary.h"

namespace Quorlin::Game {

EventLibrary::EventLibrary() : BaseItemListLibrary("event", false) {}

}  // namespace Quorlin::Game
