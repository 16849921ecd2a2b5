/*
 * Sets up the "dialog" list on the shared base, flag off.
 */
#include "library/records/DialogLibrary.h"

namespace Quorlin::Game {

DialogLibrary::DialogLibrary() : BaseItemListLibrary("dialog", false) {}

}  // namespace Quorlin::Game
