#pragma once

#include <vector>

#include "engine/core/input/BaseInputMech.h"

namespace Quorlin::Engines {

class MechApi;

/// A mech told about every executed input action. No mech of this game is one.
class IInputListenMech {
public:
    virtual ~IInputListenMech() = default;
    virtual void OnInputActionExecuted(const BaseInputAction& action) = 0;
};

/// The game's input mech: runs picks, boosts, the slot unlock, the exit, the answer to continue
/// and the developer's outcomes while input is not locked (a locked round takes only the answer).
class InputMech : public BaseInputMech<MechApi> {
public:
    void Load(BaseLevel& level) override;
    void Start() override { _inputLockCount = 0; }

    bool IsInputEnabled() const { return _inputLockCount == 0; }
    void AddLockCount() { ++_inputLockCount; }
    void RemoveLockCount() {
        if (_inputLockCount > 0) --_inputLockCount;
    }
    /// Whether quitting may be offered: the bar takes one more tile and the board is not empty.
    bool TestExitActionAllowed();

protected:
    bool TryPerformExecuteAction(const BaseInputAction& action) override;
    void OnActionExecuted(const BaseInputAction& action) override;

private:
    bool ExecuteBoardPick(const BaseInputAction& action);
    bool ExecuteBoostAction(const BaseInputAction& action);

    std::vector<Core::Ref<IInputListenMech>> _listenMechs;
    int _inputLockCount = 0;
};

}  // namespace Quorlin::Engines
