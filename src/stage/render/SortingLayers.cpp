/*
 * Keeps the program-wide list of layer names, whose positions serve as sort values, and a version
 * that rises with each replacement, so that holders of a cached position know to look it up again.
 */
#include "stage/render/SortingLayers.h"

#include <algorithm>

#include "base/Log.h"

namespace Quorlin::Stage {

namespace SortingLayersLocal {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
int version = 1;
}  // namespace SortingLayersLocal
using namespace SortingLayersLocal;

int SortingLayers::Version() { return version; }

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
    ++version;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::ValueOf(std::string_view name) {
    const auto& names = List();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    Core::Log::Error("unknown sorting layer \"{}\"", name);
    // Ends after one more call, because "Default" is in the initial list and Set keeps it there.
    return ValueOf("Default");
}

}  // namespace Quorlin::Stage
