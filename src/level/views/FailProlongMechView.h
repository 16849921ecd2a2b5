#pragma once

#include "base/Ref.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

class LevelFailOverlay;

/// The question whether to go on after the bar filled up: hides the boosts and settings,
/// shows the continue offer and hands the player's answer to the engine.
class FailProlongMechView : public MechViewT<Engines::FailProlongMech>, public Engines::IFailProlongMechListener {
public:
    // Engines::IFailProlongMechListener
    void OnProlongDecisionRequested() override;
    void OnProlongDecisionDone() override;

    Core::Ref<LevelFailOverlay> Overlay() const { return _overlay; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void OnLevelFailOverlayDecisionMade(bool prolongConfirmed);

    Core::Ref<LevelFailOverlay> _overlay;
};

}  // namespace Quorlin::Game
