/*
 * Finds story characters by scene path with a linear scan that lowercases both sides, and reports
 * repeated scene paths during validation.
 */
#include "library/records/characters/NpcLibrary.h"

#include "base/text/Utf8.h"
#include "library/records/UniqueScenePaths.h"

namespace Quorlin::Game {

NpcLibrary::NpcLibrary() : BaseItemListLibrary("npc", false) {}

Core::Shared<NpcLibItem> NpcLibrary::GetItemByPath(const std::string& path) const {
    auto wanted = Core::Utf8::ToLower(path);
    for (const auto& npc : EnumerateItems())
        if (Core::Utf8::ToLower(npc->scenePath) == wanted) return npc;
    return {};
}

bool NpcLibrary::TestItemsAreValid(const std::vector<Core::Shared<NpcLibItem>>& items) {
    bool valid = true;
    UniqueScenePaths paths("Дублируется scenePath в npcId={0} и npcId={1}");
    // `Add` stands before `valid`, so each item is still registered after the first duplicate has
    // made the result false.
    for (const auto& item : items) valid = paths.Add(item->scenePath, item->id) && valid;
    return valid;
}

}  // namespace Quorlin::Game
