#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/decor/DecorLibItem.h"

namespace Quorlin::Game {

/// The decor objects; their scene paths must be unique.
class DecorLibrary : public BaseItemListLibrary<DecorLibrary, DecorLibItem> {
public:
    DecorLibrary();

    /// The record whose scene path equals the path ignoring letter case, or absent.
    Core::Shared<DecorLibItem> GetItemByScenePath(const std::string& path);

protected:
    void OnClear() override;
    bool SupportsValidation() const override { return true; }
    bool TestItemsAreValid(const std::vector<Core::Shared<DecorLibItem>>& items) override;

private:
    std::unordered_map<std::string, Core::Shared<DecorLibItem>> _itemsByScenePath;
    bool _scenePathIndexBuilt = false;
};

}  // namespace Quorlin::Game
