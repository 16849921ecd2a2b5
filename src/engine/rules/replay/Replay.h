#pragma once

#include "engine/core/replay/BaseReplay.h"
#include "engine/rules/level/Level.h"

namespace Quorlin::Engines {

/// The game's replay: besides the seed and the actions, which level page it was and whether the
/// page was played in gold mode.
class Replay : public BaseReplayOf<Level> {
public:
    int levelId = 0;
    int pageIndex = 0;
    bool goldMode = false;

protected:
    void PerformImportDataFromTypedLevel(Level& level) override;
    void PerformExportDataToTypedLevel(Level& level) override;
    void PerformClear() override;
    void PerformWriteDebugInfo(std::vector<std::string>& lines) const override;
};

}  // namespace Quorlin::Engines
