#pragma once

#include <vector>

#include "engine/core/input/BaseInputAction.h"

namespace Quorlin::Engines {

/// The mech through which every input action enters a round; its log of executed actions is the
/// round's replay.
class IBaseInputMech {
public:
    virtual ~IBaseInputMech() = default;
    virtual bool TryTriggerAction(const Core::Shared<BaseInputAction>& action) = 0;
    /// The log itself, in execution order.
    virtual const std::vector<BaseInputActionLogItem>& GetActionLogItems() const = 0;
};

}  // namespace Quorlin::Engines
