#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/rules/input/InputMech.h"
#include "level/IM3Updatable.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// Turns the player's touches on the board into tile picks: a press scales the tile, a release
/// near it picks it. Takes touches only while its interactions flag is set, it holds no lock,
/// the level screen's gate is open and no recorded replay plays back.
class InputMechView : public MechViewT<Engines::InputMech>, public IM3Updatable {
public:
    static Core::Ref<InputMechView> CurrentInstance();

    /// Raised with the picked tile's id.
    Core::Event<int> TilePickEvent;

    void AddLock();
    void RemoveLock();
    void AllowInteractions();
    void DisallowInteractions();
    /// Back to idle, dropping a touch in progress.
    void TryAbortCurrentInteraction();
    void SwitchToIdleState();
    /// Only these tiles may be picked (the tutorial); empty clears the rule.
    void SetAllowedOnlyTileIds(std::vector<int> tileIds);
    void ClearAllowedOnlyTileIds();
    bool TestExitActionAllowed() const;

    void UpdateM3() override;

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
