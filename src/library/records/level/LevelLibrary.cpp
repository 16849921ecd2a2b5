/*
 * Caches the levels in a vector indexed by `order` and rejects records whose file list is empty or
 * has an empty name. The cache stays in use until `OnClear` resets it.
 */
#include "library/records/level/LevelLibrary.h"

#include "framework/Debug.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

LevelLibrary::LevelLibrary() : BaseItemListLibrary("level", false) {}

const std::vector<Core::Shared<LevelLibItem>>& LevelLibrary::LevelsByOrder() {
    if (_orderedLevelsBuilt) return _orderedLevels;
    std::vector<Core::Shared<LevelLibItem>> ordered;
    for (const auto& level : EnumerateItems()) {
        if (level->order < 0 || level->order > MAX_LEVEL_ORDER)
            throw LibraryError("invalid level order: " + std::to_string(level->order));
        // Orders 0 and 3 alone give a size of 4, with empty entries at 1 and 2.
        if (static_cast<int>(ordered.size()) <= level->order) ordered.resize(level->order + 1);
        // A repeated order overwrites the earlier record, so the last one enumerated wins.
        ordered[level->order] = level;
    }
    // Stored only after the full scan: a throw above leaves the flag false, and the next call
    // scans again.
    _orderedLevels = std::move(ordered);
    _orderedLevelsBuilt = true;
    return _orderedLevels;
}

void LevelLibrary::OnClear() {
    _orderedLevels.clear();
    _orderedLevelsBuilt = false;
}

bool LevelLibrary::TestItemIsValid(LevelLibItem& item) {
    if (item.files.empty()) {
        Core::Debug::LogErrorFormat("Уровень id{0} - нет файлов!", item.id);
        return false;
    }
    for (const auto& file : item.files) {
        if (!file.empty()) continue;
        Core::Debug::LogErrorFormat("Уровень id{0} - один из файлов не задан!", item.id);
        return false;
    }
    return true;
}

}  // namespace Quorlin::Game
