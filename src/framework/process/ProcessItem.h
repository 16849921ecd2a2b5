#pragma once

#include <string>
#include <utility>

#include "base/Ref.h"
#include "framework/log/PerfDebugUtil.h"
#include "framework/process/Process.h"

namespace Quorlin::Core {

/// A container's child: the process with its progress weight, debug tag and start stamp. The
/// setters return the item itself, so calls chain.
template <class Self>
class ProcessItemBase {
public:
    explicit ProcessItemBase(Shared<Core::Process> process) : _process(std::move(process)) {}

    const Shared<Core::Process>& Process() const { return _process; }
    Self& SetWeight(float weight) {
        Weight = weight;
        return static_cast<Self&>(*this);
    }
    Self& SetDebugTag(std::string tag) {
        DebugTag = std::move(tag);
        return static_cast<Self&>(*this);
    }

    float Weight = 1;
    std::string DebugTag;
    PerfStamp startStamp;

private:
    Shared<Core::Process> _process;
};

/// The child item of the serial and parallel containers.
class ProcessItem final : public ProcessItemBase<ProcessItem> {
public:
    using ProcessItemBase::ProcessItemBase;
};

}  // namespace Quorlin::Core
