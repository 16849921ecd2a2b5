#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/RewardLibItem.h"

namespace Quorlin::Game {

/// The reward letters and gift windows.
class RewardLibrary : public BaseItemListLibrary<RewardLibrary, RewardLibItem> {
public:
    RewardLibrary();

    /// A new list of the records of that window kind, in library order.
    std::vector<Core::Shared<RewardLibItem>> GetItemsByType(const std::string& windowType) const;
    /// The first of them whose targeting the player passes, or absent.
    Core::Shared<RewardLibItem> GetItemByTargeting(const std::string& windowType) const;
};

}  // namespace Quorlin::Game
