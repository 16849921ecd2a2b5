#pragma once

#include <limits>

#include "framework/process/ProcessContainer.h"

namespace Quorlin::Core {

/// Starts its children side by side, at most `SetMaxActiveItemCount` at once, and completes when
/// all of them have completed.
class ParallelProcess : public ProcessContainer<ProcessItem> {
public:
    using Item = ProcessItem;
    using IItem = ProcessItem;

    explicit ParallelProcess(bool perfDebugEnabled = false, std::string debugTag = {});

    /// Throws "invalid maxActiveItemCount!" for 0 or less, leaving the cap as it was.
    void SetMaxActiveItemCount(int maxActiveItemCount);

protected:
    void RunPass() override;
    void EnumerateDebugInfoExtraTextLines(const LineSink& sink) override;
    void OnItemComplete(const Shared<Item>& item) override;

private:
    int _maxActiveItemCount = std::numeric_limits<int>::max();
    int _nextItemToExecIndex = 0;
    int _activeItemCount = 0;
};

}  // namespace Quorlin::Core
