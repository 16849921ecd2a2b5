#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "engine/core/input/BaseInputAction.h"

namespace Quorlin::Engines {

class BaseLevel;

/// Everything needed to play one level page again: versions, seed and the timed input
/// actions; the game adds its own data in a derived class.
class BaseReplay : public Core::Object {
public:
    /// Versions from the registry, the seed and the game's data from the level.
    void ImportDataFromLevel(BaseLevel& level);
    void ExportDataToLevel(BaseLevel& level) { PerformExportDataToLevel(level); }
    void Clear();
    /// Readable lines joined with "\n".
    std::string GetDebugInfo() const;

    virtual void PerformImportDataFromLevel(BaseLevel& level) = 0;
    virtual void PerformExportDataToLevel(BaseLevel& level) = 0;
    virtual void PerformClear() = 0;
    virtual void PerformWriteDebugInfo(std::vector<std::string>& lines) const = 0;

    int version = 0;
    int minorVersion = 0;
    int randomSeed = 0;
    std::vector<BaseInputActionLogItem> inputActionLogItems;
};

/// Writes replays as replay text.
class BaseReplayEncoder {
public:
    virtual ~BaseReplayEncoder() = default;
    virtual std::string EncodeReplay(BaseReplay& replay) = 0;
};

}  // namespace Quorlin::Engines
