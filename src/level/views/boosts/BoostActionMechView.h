#pragma once

#include "base/Ref.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/boosts/BoostActionType.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// The boosts' side of the board: whether a boost may act now, and its trigger.
class BoostActionMechView : public MechViewT<Engines::BoostActionMech> {
public:
    static Core::Ref<BoostActionMechView> CurrentInstance();

    ~BoostActionMechView() override;

    bool TestBoostActionIsAllowed(Engines::BoostActionType type) const;
    bool TestAnyBoardTileHasFxInProgress() const;
    void TriggerBoostAction(Engines::BoostActionType type);

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
