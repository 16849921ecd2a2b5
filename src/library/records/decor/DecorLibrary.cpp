/*
 * Looks up decor by scene path through a lowercase index built on the first request, and validates
 * that paths are unique. `OnClear` drops the index, so the next lookup builds it from the current
 * records.
 */
#include "library/records/decor/DecorLibrary.h"

#include "base/text/Utf8.h"
#include "library/records/UniqueScenePaths.h"

namespace Quorlin::Game {

DecorLibrary::DecorLibrary() : BaseItemListLibrary("decor", false) {}

Core::Shared<DecorLibItem> DecorLibrary::GetItemByScenePath(const std::string& path) {
    if (!_scenePathIndexBuilt) {
        // Paths that differ only in letter case collide here: the first record keeps the path.
        for (const auto& item : EnumerateItems())
            if (!item->scenePath.empty()) _itemsByScenePath.emplace(Core::Utf8::ToLower(item->scenePath), item);
        _scenePathIndexBuilt = true;
    }
    // Records with an empty path are not indexed, so an empty `path` finds nothing.
    auto found = _itemsByScenePath.find(Core::Utf8::ToLower(path));
    return found == _itemsByScenePath.end() ? Core::Shared<DecorLibItem>() : found->second;
}

void DecorLibrary::OnClear() {
    _itemsByScenePath.clear();
    // Must be reset together with the map; otherwise each later lookup would search an empty
    // index.
    _scenePathIndexBuilt = false;
}

bool DecorLibrary::TestItemsAreValid(const std::vector<Core::Shared<DecorLibItem>>& items) {
    // The base checks run first, and their failure is kept even if all paths are unique.
    bool valid = BaseItemListLibrary::TestItemsAreValid(items);
    UniqueScenePaths paths("Дублируется scenePath в decorId={0} и decorId={1}");
    for (const auto& item : items) valid = paths.Add(item->scenePath, item->id) && valid;
    return valid;
}

}  // namespace Quorlin::Game
