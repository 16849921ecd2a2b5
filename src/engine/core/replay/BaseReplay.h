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
    /// The seed and the game's data into the level.
    void ExportDataToLevel(BaseLevel& level);
    void Clear();
    /// Readable lines joined with "\n".
    std::string GetDebugInfo() const;
    /// Drops the trailing actions later than `maxTotalTime`.
    void TruncateTime(int maxTotalTime);

    virtual void PerformImportDataFromLevel(BaseLevel& level) = 0;
    virtual void PerformExportDataToLevel(BaseLevel& level) = 0;
    virtual void PerformClear() = 0;
    virtual void PerformWriteDebugInfo(std::vector<std::string>& lines) const = 0;

    int version = 0;
    int minorVersion = 0;
    int randomSeed = 0;
    /// In execution order; times never decrease.
    std::vector<BaseInputActionLogItem> inputActionLogItems;
};

/// A replay whose extra data belongs to one level class; any other level is std::bad_cast.
template <class T>
class BaseReplayOf : public BaseReplay {
public:
    void PerformImportDataFromLevel(BaseLevel& level) final {
        PerformImportDataFromTypedLevel(dynamic_cast<T&>(level));
    }
    void PerformExportDataToLevel(BaseLevel& level) final { PerformExportDataToTypedLevel(dynamic_cast<T&>(level)); }

protected:
    virtual void PerformImportDataFromTypedLevel(T& level) = 0;
    virtual void PerformExportDataToTypedLevel(T& level) = 0;
};

/// Writes replays as replay text.
class BaseReplayEncoder {
public:
    virtual ~BaseReplayEncoder() = default;
    virtual std::string EncodeReplay(BaseReplay& replay) = 0;
};

}  // namespace Quorlin::Engines
