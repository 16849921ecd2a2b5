/*
 * Joins place and format name: "shop" with Banner gives "shop_Banner".
 */
#include "monetization/ads/AdTypes.h"

namespace Quorlin::Game {

std::string MakeAdCallbackId(const std::string& source, EAdType adType) {
    return source + "_" + std::string(Core::EnumName(adType));
}

}  // namespace Quorlin::Game
