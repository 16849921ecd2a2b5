#pragma once

#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseInputAction;

/// Makes input actions by id, with default parameters (the replay decoder fills them).
class IInputActionFactory {
public:
    virtual ~IInputActionFactory() = default;
    /// Null for an id the factory does not know.
    virtual Core::Shared<BaseInputAction> CreateInputAction(int actionId) = 0;
};

}  // namespace Quorlin::Engines
