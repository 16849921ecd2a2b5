#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Engines {

/// The shipped index "LevelsCacheInfo.txt": which level file is shipped for which level order
/// and page, so a level that cannot be found elsewhere still plays.
class LevelsCacheInfo {
public:
    struct LevelInfo {
        int order = 0;  ///< the level's order in the content library, from 0
        int page = 0;   ///< from 1
        std::string fileName;
        void Bind(Core::Fields& fields) { FIELDS(fields, order, page, fileName); }
    };

    std::vector<LevelInfo> levels;
    /// Not in the file: the file name of every entry, filled by Init.
    std::set<std::string> levelsFilesHash;

    void Init();
    /// The first entry of the order and page, or null.
    const LevelInfo* Find(int order, int page) const;
    void Bind(Core::Fields& fields) { FIELDS(fields, levels); }
};

}  // namespace Quorlin::Engines
