#pragma once

#include "framework/process/ProcessContainer.h"

namespace Quorlin::Core {

/// Runs its children one after another, in the order they were added. Children that complete
/// inside their own Execute are chained in one loop, so long runs cost no stack.
class SerialProcess : public ProcessContainer<ProcessItem> {
public:
    using Item = ProcessItem;
    using IItem = ProcessItem;

    explicit SerialProcess(bool perfDebugEnabled = false, std::string debugTag = {});

protected:
    void RunPass() override;
    void EnumerateDebugInfoExtraTextLines(const LineSink& sink) override;

private:
    int _nextItemToExecIndex = 0;
};

}  // namespace Quorlin::Core
