/*
 * Searches the shipped level entries in list order; the name set matches them only after Init has
 * run on filled entries.
 */
#include "engine/levels/LevelsCacheInfo.h"

namespace Quorlin::Engines {

void LevelsCacheInfo::Init() {
    for (const auto& level : levels) levelsFilesHash.insert(level.fileName);
}

const LevelsCacheInfo::LevelInfo* LevelsCacheInfo::Find(int order, int page) const {
    for (const auto& level : levels)
        if (level.order == order && level.page == page) return &level;
    return nullptr;
}

}  // namespace Quorlin::Engines
