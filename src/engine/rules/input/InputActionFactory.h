#pragma once

#include "engine/core/input/IInputActionFactory.h"

namespace Quorlin::Engines {

/// Makes the game's input actions by id, for the replay decoder.
class InputActionFactory : public IInputActionFactory {
public:
    Core::Shared<BaseInputAction> CreateInputAction(int actionId) override;
};

}  // namespace Quorlin::Engines
