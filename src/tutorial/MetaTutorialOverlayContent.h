#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class GameCycleItemView;

/// One orientation's layout of the game-cycle overlay: the three cycle items, the level number
/// in its own group, and the two buttons.
class MetaTutorialOverlayContent : public Stage::Component {
    STAGE_COMPONENT(MetaTutorialOverlayContent)

public:
    Core::Ref<GameCycleItemView> beatLevels;
    Core::Ref<GameCycleItemView> completeTasks;
    Core::Ref<GameCycleItemView> makeupDressupRenovate;
    Core::Ref<Stage::CanvasGroup> mainItem;
    Core::Ref<BaseButton> levelBtn;
    Core::Ref<BaseButton> questBtn;
    Core::Ref<Stage::Text> levelNumber;

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
