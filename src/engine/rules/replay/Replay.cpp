/*
 * Copies the level's identity and gold mode into the replay, and clears and prints these fields.
 * The export back is narrower: it sets just the gold mode, so the caller must already have the
 * level that levelId and pageIndex name.
 */
#include "engine/rules/replay/Replay.h"

#include "base/text/Format.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"

namespace Quorlin::Engines {

void Replay::PerformImportDataFromTypedLevel(Level& level) {
    levelId = level.levelId;
    pageIndex = level.pageIndex;
    goldMode = level.GetMech<GoldenShellLevelMech>(false)->Enabled();
}

void Replay::PerformExportDataToTypedLevel(Level& level) {
    level.GetMech<GoldenShellLevelMech>(false)->SetEnabled(goldMode);
}

void Replay::PerformClear() {
    goldMode = false;
    levelId = 0;
    pageIndex = 0;
}

void Replay::PerformWriteDebugInfo(std::vector<std::string>& lines) const {
    lines.push_back(Core::Format("level id: {0}", levelId));
    lines.push_back(Core::Format("page index: {0}", pageIndex));
    lines.push_back(std::string("gold mode: ") + (goldMode ? "True" : "False"));
}

}  // namespace Quorlin::Engines
