/*
 * Walks the child list by index, looping while children complete inside Execute and otherwise
 * returning until OnItemComplete starts another pass.
 */
#include "framework/process/SerialProcess.h"

namespace Quorlin::Core {

SerialProcess::SerialProcess(bool perfDebugEnabled, std::string debugTag)
    : ProcessContainer(perfDebugEnabled, std::move(debugTag), "S-Proc (", "FF8822") {}

void SerialProcess::RunPass() {
    while (_nextItemToExecIndex < ItemCount()) {
        // The index moves on before the child runs, so a later pass starts with the next one.
        auto item = _items[static_cast<std::size_t>(_nextItemToExecIndex++)];
        ExecuteItem(item);
        if (!Running()) return;
        if (item->Process()->CurrentState() != State::Complete) return;
        StampItem(*item, "sync-complete", false);
    }
    CompleteAll();
}

void SerialProcess::EnumerateDebugInfoExtraTextLines(const LineSink& sink) { RunningChildLines(sink, true); }

}  // namespace Quorlin::Core
