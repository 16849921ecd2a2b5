/*
 * Finds characters by scene path and checks a character list for repeated paths. The lookup walks
 * the list and returns the first match, or an absent reference when there is none.
 */
#include "library/records/NpcLibrary.h"

#include <unordered_map>

#include "base/Utf8.h"
#include "framework/Debug.h"

namespace Quorlin::Game {

NpcLibrary::NpcLibrary() : BaseItemListLibrary("npc", false) {}

Core::Shared<NpcLibItem> NpcLibrary::GetItemByPath(const std::string& path) const {
    // The wanted path is lowered once and each record's path in the loop, so letter case does not
    // matter.
    auto wanted = Core::Utf8::ToLower(path);
    for (const auto& npc : EnumerateItems())
        if (Core::Utf8::ToLower(npc->scenePath) == wanted) return npc;
    return {};
}

bool NpcLibrary::TestItemsAreValid(const std::vector<Core::Shared<NpcLibItem>>& items) {
    bool valid = true;
    std::unordered_map<std::string, int> seen;
    for (const auto& item : items) {
        // Characters may lack a path, so empty ones never count as duplicates of each other.
        if (item->scenePath.empty()) continue;
        // A failed emplace keeps the first id: if ids 4, 6 and 9 share a path, the log pairs 6
        // with 4, then 9 with 4.
        auto [earlier, added] = seen.emplace(item->scenePath, item->id);
        if (added) continue;
        Core::Debug::LogErrorFormat("Дублируется scenePath в npcId={0} и npcId={1}", item->id, earlier->second);
        valid = false;
    }
    return valid;
}

}  // namespace Quorlin::Game
