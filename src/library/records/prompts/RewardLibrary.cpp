/*
 * Selects reward records by exact window kind, then by the player's targeting. Library order
 * decides between several matches.
 */
#include "library/records/prompts/RewardLibrary.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

RewardLibrary::RewardLibrary() : BaseItemListLibrary("reward", false) {}

std::vector<Core::Shared<RewardLibItem>> RewardLibrary::GetItemsByType(const std::string& windowType) const {
    std::vector<Core::Shared<RewardLibItem>> found;
    for (const auto& item : EnumerateItems())
        if (item->type == windowType) found.push_back(item);
    return found;
}

Core::Shared<RewardLibItem> RewardLibrary::GetItemByTargeting(const std::string& windowType) const {
    // The loop keeps the temporary list alive until it ends, and returning `item` hands out its
    // own shared reference.
    for (const auto& item : GetItemsByType(windowType))
        if (LibraryPorts::Get().CheckTargeting(item->targeting)) return item;
    return {};
}

}  // namespace Quorlin::Game
