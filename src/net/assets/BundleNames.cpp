/*
 * Turns a bundle's path into a plain cache name and tells whether a name may serve as a folder.
 */
#include "net/assets/BundleNames.h"

#include <algorithm>

namespace Quorlin::Game {

std::string BundleNames::FileNameWithoutExtension(const std::string& path) {
    // The query goes first, as it may hold slashes or dots of its own.
    auto end = path.find_first_of("?#");
    auto plain = path.substr(0, end);
    auto slash = plain.find_last_of('/');
    auto file = slash == std::string::npos ? plain : plain.substr(slash + 1);
    if (file == "." || file == "..") return file;
    auto dot = file.find_last_of('.');
    // A leading dot is no extension: ".bundle" stays whole.
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

bool BundleNames::IsSafe(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20; });
}

}  // namespace Quorlin::Game
