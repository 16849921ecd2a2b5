/*
 * Sets up the library of bank types under the name "bankType".
 */
#include "library/records/shop/BankTypeLibrary.h"

namespace Quorlin::Game {

BankTypeLibrary::BankTypeLibrary() : BaseItemListLibrary("bankType", false) {}

}  // namespace Quorlin::Game
