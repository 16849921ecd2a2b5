#pragma once

#include <vector>

#include "engine/core/input/IBaseInputMech.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/mech/BaseMechApi.h"

namespace Quorlin::Engines {

/// The input mech's share of a round state snapshot: its log.
class BaseInputMechState : public BaseMechState {
public:
    std::vector<BaseInputActionLogItem> actionLogItems;
};

/// The generic input mech: logs every action it executes with the round time of the trigger and
/// drops the entry of an action it refuses, so its log is exactly what a replay must feed again.
template <class TApi>
class BaseInputMech : public BaseMechT<TApi>, public IBaseInputMech {
public:
    void Dispose() override { _actionLogItems.clear(); }
    Core::Shared<BaseMechState> CreateState() override { return Core::MakeShared<BaseInputMechState>(); }
    void SaveState(BaseMechState& state) override {
        dynamic_cast<BaseInputMechState&>(state).actionLogItems = _actionLogItems;
    }
    void LoadState(const BaseMechState& state) override {
        _actionLogItems = dynamic_cast<const BaseInputMechState&>(state).actionLogItems;
    }

    bool TryTriggerAction(const Core::Shared<BaseInputAction>& action) override {
        _actionLogItems.push_back({this->api->LevelRoundPassedTime(), action});
        bool executed = false;
        try {
            executed = TryPerformExecuteAction(*action);
        } catch (...) {
            _actionLogItems.pop_back();
            throw;
        }
        if (!executed) {
            _actionLogItems.pop_back();
            return false;
        }
        OnActionExecuted(*action);
        return true;
    }
    std::vector<BaseInputActionLogItem>& GetActionLogItems() override { return _actionLogItems; }

protected:
    virtual void OnActionExecuted(const BaseInputAction& action) { (void)action; }
    /// Runs the action; true when it ran.
    virtual bool TryPerformExecuteAction(const BaseInputAction& action) = 0;

private:
    std::vector<BaseInputActionLogItem> _actionLogItems;
};

}  // namespace Quorlin::Engines
