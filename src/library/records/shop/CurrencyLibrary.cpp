/*
 * Sets up the library of currency records under the name "currency".
 */
#include "library/records/shop/CurrencyLibrary.h"

namespace Quorlin::Game {

CurrencyLibrary::CurrencyLibrary() : BaseItemListLibrary("currency", false) {}

}  // namespace Quorlin::Game
