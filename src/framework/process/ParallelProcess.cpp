/*
 * Starts children in list order until the cap is reached, counting those started but not yet
 * finished. A finished child gives its slot back, and a later pass goes on from the saved index.
 */
#include "framework/process/ParallelProcess.h"

#include <stdexcept>

namespace Quorlin::Core {

ParallelProcess::ParallelProcess(bool perfDebugEnabled, std::string debugTag)
    : ProcessContainer(perfDebugEnabled, std::move(debugTag), "P-Proc (", "FF2288") {}

void ParallelProcess::SetMaxActiveItemCount(int maxActiveItemCount) {
    if (maxActiveItemCount <= 0) throw std::invalid_argument("invalid maxActiveItemCount!");
    _maxActiveItemCount = maxActiveItemCount;
}

void ParallelProcess::OnItemComplete(const Shared<Item>& item) {
    // The slot is freed first, so whatever the base class does next sees the lower count.
    --_activeItemCount;
    ProcessContainer::OnItemComplete(item);
}

void ParallelProcess::RunPass() {
    while (_nextItemToExecIndex < ItemCount()) {
        if (_activeItemCount >= _maxActiveItemCount) return;
        // The index moves on before the child runs, so a nested pass cannot start the same child
        // twice.
        auto item = _items[static_cast<std::size_t>(_nextItemToExecIndex++)];
        ++_activeItemCount;
        ExecuteItem(item);
        if (!Running()) return;
        switch (item->Process()->CurrentState()) {
            case State::InProgress:
                break;
            case State::Complete:
                StampItem(*item, "sync-complete", false);
                --_activeItemCount;
                break;
            case State::Aborted:
                --_activeItemCount;
                return;
            default:
                throw std::logic_error("something wrong...");
        }
    }
    // Reached once each child has been started; a container without children completes here
    // immediately.
    if (_activeItemCount == 0) CompleteAll();
}

void ParallelProcess::EnumerateDebugInfoExtraTextLines(const LineSink& sink) { RunningChildLines(sink, false); }

}  // namespace Quorlin::Core
