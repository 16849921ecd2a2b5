#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BattlePass;
class UIDrop;

/// The contents of the big-prize chest: a cell for each reward of the current big prize.
class BattlePassBigPrizeHelpPanel : public Stage::Component {
    STAGE_COMPONENT(BattlePassBigPrizeHelpPanel)

public:
    void LoadDrop(const BattlePass& battlePass);
    void Show();
    void Hide();
    void Clear();

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _dropPlace;
    Core::Ref<UIDrop> _dropItem;
    /// Each load asks for rows anew; rows of an earlier load are dropped.
    int _request = 0;
};

}  // namespace Quorlin::Game
