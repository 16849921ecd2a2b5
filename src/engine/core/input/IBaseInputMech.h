#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/input/BaseInputAction.h"
#include "engine/core/mech/BaseMech.h"

namespace Quorlin::Engines {

/// The mech through which input actions enter a round; its log is the round's replay.
class IBaseInputMech : public virtual IMech {
public:
    /// True when the action ran; only executed actions are logged.
    virtual bool TryTriggerAction(const Core::Shared<BaseInputAction>& action) = 0;
    /// The log itself, in execution order.
    virtual std::vector<BaseInputActionLogItem>& GetActionLogItems() = 0;
};

}  // namespace Quorlin::Engines
