#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/characters/NpcLibItem.h"

namespace Quorlin::Game {

/// The story characters; their scene paths must be unique.
class NpcLibrary : public BaseItemListLibrary<NpcLibrary, NpcLibItem> {
public:
    NpcLibrary();

    /// The first character whose scene path equals the path ignoring letter case, or absent.
    Core::Shared<NpcLibItem> GetItemByPath(const std::string& path) const;

protected:
    bool SupportsValidation() const override { return true; }
    bool TestItemsAreValid(const std::vector<Core::Shared<NpcLibItem>>& items) override;
};

}  // namespace Quorlin::Game
