#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/input/BaseInputAction.h"

namespace Quorlin::Engines {

class BaseLevel;

/// Everything needed to play one level page again: the seed, the executed input actions with
/// their round times, and whatever extra data the game keeps in its own replay class.
class BaseReplay {
public:
    virtual ~BaseReplay() = default;

    /// Versions from the registry, the seed and the game's extra data from the level.
    void ImportDataFromLevel(const BaseLevel& level);
    /// The seed and the game's extra data into the level.
    void ExportDataToLevel(BaseLevel& level) const;
    void Clear();
    std::string GetDebugInfo() const;
    /// Drops the trailing actions later than `maxTotalTime`.
    void TruncateTime(int maxTotalTime);

    int version = 0;
    int minorVersion = 0;
    int randomSeed = 0;
    std::vector<BaseInputActionLogItem> inputActionLogItems;

protected:
    virtual void PerformImportDataFromLevel(const BaseLevel& level) = 0;
    virtual void PerformExportDataToLevel(BaseLevel& level) const = 0;
    virtual void PerformClear() = 0;
    virtual void PerformWriteDebugInfo(std::vector<std::string>& lines) const = 0;
};

/// A replay whose extra data belongs to one level class; any other level is a type error.
template <class T>
class BaseReplayOf : public BaseReplay {
protected:
    void PerformImportDataFromLevel(const BaseLevel& level) final {
        PerformImportDataFromTypedLevel(dynamic_cast<const T&>(level));
    }
    void PerformExportDataToLevel(BaseLevel& level) const final {
        PerformExportDataToTypedLevel(dynamic_cast<T&>(level));
    }
    virtual void PerformImportDataFromTypedLevel(const T& level) = 0;
    virtual void PerformExportDataToTypedLevel(T& level) const = 0;
};

}  // namespace Quorlin::Engines
