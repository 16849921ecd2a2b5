/*
 * Keeps one process-wide list of component types that is searched by name, where Add turns down a
 * name Find already knows, so a lookup has one possible answer.
 */
#include "stage/scene/ComponentRegistry.h"

#include <algorithm>

#include "base/Log.h"

namespace Quorlin::Stage {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so registrations that run as static initialisers in other source files
    // find it ready.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(Entry entry) {
    if (Find(entry.name)) {
        Core::Log::Error("component type '{}' is registered twice", entry.name);
        return false;
    }
    _entries.push_back(std::move(entry));
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    // The result points into the vector, so a later Add may leave it dangling.
    auto it = std::find_if(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& e : _entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Quorlin::Stage
