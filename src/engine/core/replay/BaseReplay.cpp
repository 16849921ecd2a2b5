/*
 * Moves the seed and game data between a replay and a level, prints a replay for debugging and
 * trims its action list. Shared fields are handled here, and the derived class's part goes through
 * the Perform hooks.
 */
#include "engine/core/replay/BaseReplay.h"

#include "base/text/Format.h"
#include "engine/core/BaseM3.h"
#include "engine/core/level/BaseLevel.h"

namespace Quorlin::Engines {

// Does not touch inputActionLogItems; BaseReplayController::GetReplay fills it afterwards.
void BaseReplay::ImportDataFromLevel(BaseLevel& level) {
    const auto& registry = *BaseM3::Instance();
    version = registry.Version();
    minorVersion = registry.MinorVersion();
    randomSeed = level.RandomSeed();
    PerformImportDataFromLevel(level);
}

void BaseReplay::ExportDataToLevel(BaseLevel& level) {
    level.SetRandomSeed(randomSeed);
    PerformExportDataToLevel(level);
}

void BaseReplay::Clear() {
    PerformClear();
    version = 0;
    minorVersion = 0;
    randomSeed = 0;
    inputActionLogItems.clear();
}

std::string BaseReplay::GetDebugInfo() const {
    std::vector<std::string> lines;
    // Version 0, the cleared state, prints as unknown; 3 and 1 print as 3.1.
    lines.push_back("version: " +
                    (version == 0 ? std::string("unknown") : Core::Format("{0}.{1}", version, minorVersion)));
    lines.push_back(Core::Format("random seed: {0}", randomSeed));
    lines.push_back(Core::Format("actions (count = {0}):", static_cast<int>(inputActionLogItems.size())));
    for (const auto& item : inputActionLogItems)
        lines.push_back(Core::Format(" @{0}: {1}", item.time, item.action ? item.action->ToString() : std::string()));
    PerformWriteDebugInfo(lines);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

void BaseReplay::TruncateTime(int maxTotalTime) {
    // Checking only the tail relies on times never decreasing. With times 10, 20, 30 and a limit
    // of 20, only 30 goes.
    while (!inputActionLogItems.empty() && inputActionLogItems.back().time > maxTotalTime)
        inputActionLogItems.pop_back();
}

}  // namespace Quorlin::Engines
