#pragma once

#include "engine/core/input/BaseInputAction.h"

namespace Quorlin::Engines {

/// Makes the game's input actions by id, for the replay decoder.
class InputActionFactory : public IInputActionFactory {
public:
    Core::Shared<BaseInputAction> CreateInputAction(int actionId) const override;
};

}  // namespace Quorlin::Engines
