/*
 * Hands a bundle's path back unchanged as its full address.
 */
#include "net/assets/WebBundleAddress.h"

namespace Quorlin::Game {

std::string WebBundleAddress::FullStaticUrl(const std::string& path) { return path; }

}  // namespace Quorlin::Game
