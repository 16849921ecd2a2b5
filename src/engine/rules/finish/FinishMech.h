#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/api/IStabilizableMech.h"

namespace Quorlin::Engines {

class FinishMechFinishReason;
class MechApi;

/// Hears how a round ended.
class IFinishMechListener {
public:
    virtual ~IFinishMechListener() = default;
    virtual void OnLevelRoundFinished(const FinishMechFinishReason& finishReason) = 0;
};

/// Decides when and how a round ends: won with bar and board empty, failed with the bar full,
/// quit on the player's exit. It decides only once the round has settled, and a fail first asks
/// whether the player continues.
class FinishMech : public BaseMechT<MechApi>, public IStabilizableMech, public IStabilizationReactMech {
public:
    /// Delay between finding the win and reporting it.
    static constexpr int WIN_REPORT_DELAY = 350;
    static constexpr int STABILIZATION_REACT_ORDER = 20;

    void Load(BaseLevel& level) override;
    void Dispose() override {}

    bool IsStable() const override { return _isStable; }
    Core::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Core::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override;

    /// A tile came to rest in a filled bar, or a match emptied the bar.
    void SetNeedCheckWinOrFail();
    void HandleManualExit();
    void ForceWinForDebug();
    void ForceLoseForDebug();
    bool MakeWinInProgress() const { return _makeWinInProgress; }

    Core::Ref<IFinishMechListener> listener;

private:
    void MakeWin();
    void MakeFail();
    void ReportWin();
    void OnProlongDecision(bool hasProlonged);
    void Report(const FinishMechFinishReason& reason);

    Core::Event<> _hasBecomeStable;
    Core::Event<> _hasBecomeUnstable;
    bool _isStable = true;
    bool _makeWinInProgress = false;
    bool _needCheckWinOrFailOnStabilization = false;
};

}  // namespace Quorlin::Engines
