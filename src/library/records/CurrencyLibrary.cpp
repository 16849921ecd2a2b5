/*
 * Ties this library to the "currency" list, with the base's flag off.
 */
#include "library/records/CurrencyLibrary.h"

namespace Quorlin::Game {

CurrencyLibrary::CurrencyLibrary() : BaseItemListLibrary("currency", false) {}

}  // namespace Quorlin::Game
