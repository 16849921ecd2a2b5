#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Shows, live, the ids of the player's current quests and the timelines of the cutscenes held.
class QuestInfoWidget : public HUDWidget {
    STAGE_COMPONENT(QuestInfoWidget)

public:
    void Initialize() override {}
    void Draw() override;
    void Bind(Core::Fields& fields) override;

    void OnClose(Core::Ref<BaseButton> button);

private:
    Core::Ref<Stage::Text> _label;
};

}  // namespace Quorlin::Game::HUDDebug
