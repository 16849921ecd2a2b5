#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"

namespace Quorlin::Engines {

class MechApi;

/// The fail overlay: asked whether the player continues, and told once the answer is in.
class IFailProlongMechListener {
public:
    virtual ~IFailProlongMechListener() = default;
    virtual void OnProlongDecisionRequested() = 0;
    virtual void OnProlongDecisionDone() = 0;
};

/// Asks the player, through the level screen, whether to continue a failed round.
class FailProlongMech : public BaseMechT<MechApi> {
public:
    using DecisionHandler = Core::Callback<void(bool)>;

    void Dispose() override {}

    void RequestForProlongDecision(DecisionHandler onDone);
    bool DecisionPending() const { return _decisionPending; }
    /// The answer-prolong input action: false when no question is pending.
    bool OnProlongAnswer(bool prolongAccepted);

    Core::Ref<IFailProlongMechListener> listener;

private:
    DecisionHandler _onDecisionDone;
    bool _decisionPending = false;
};

}  // namespace Quorlin::Engines
