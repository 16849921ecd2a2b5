#pragma once

#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class GoalResultItem;

/// The goals left when a level runs out of moves: an item template, where its copies go, and the
/// items made. No window uses it.
class OutOfMovesGoalPanel : public Stage::Component {
    STAGE_COMPONENT(OutOfMovesGoalPanel)

public:
    const std::vector<Core::Ref<GoalResultItem>>& Items() const { return _items; }
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _itemTemplate;
    Core::Ref<Stage::Node> _content;
    std::vector<Core::Ref<GoalResultItem>> _items;
};

}  // namespace Quorlin::Game
