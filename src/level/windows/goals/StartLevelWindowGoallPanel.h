#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

class LevelLibItem;

/// The goals panel of a level's start window: it keeps the level it shows. No window uses it.
class StartLevelWindowGoallPanel : public Stage::Component {
    STAGE_COMPONENT(StartLevelWindowGoallPanel)

public:
    void Load(Core::Shared<LevelLibItem> level) { _level = std::move(level); }
    Core::Shared<LevelLibItem> Level() const { return _level; }

private:
    Core::Shared<LevelLibItem> _level;
};

}  // namespace Quorlin::Game
