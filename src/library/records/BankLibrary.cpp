/*
 * Names the "bank" list to the shared list base, flag off.
 */
#include "library/records/BankLibrary.h"

namespace Quorlin::Game {

BankLibrary::BankLibrary() : BaseItemListLibrary("bank", false) {}

}  // namespace Quorlin::Game
