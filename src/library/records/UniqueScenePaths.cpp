/*
 * Remembers which id first used each scene path and reports later records that repeat it.
 */
#include "library/records/UniqueScenePaths.h"

#include "framework/Debug.h"

namespace Quorlin::Game {

bool UniqueScenePaths::Add(const std::string& scenePath, int id) {
    if (scenePath.empty()) return true;
    // The first id stays in the map, so ids 2, 5 and 8 on one path log 5 with 2, then 8 with 2.
    auto [earlier, added] = _idsByPath.emplace(scenePath, id);
    if (added) return true;
    Core::Debug::LogErrorFormat(_message, id, earlier->second);
    return false;
}

}  // namespace Quorlin::Game
