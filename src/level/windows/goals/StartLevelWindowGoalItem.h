#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// A goal's cell on a level's start window; it starts at a count of 0. No window uses it.
class StartLevelWindowGoalItem : public Stage::Component {
    STAGE_COMPONENT(StartLevelWindowGoalItem)

public:
    void Load();
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _count;
};

}  // namespace Quorlin::Game
