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
/// A close button of the template, when it has one, closes it; so does its node.
class QuestInfoWidget : public HUDWidget {
    STAGE_COMPONENT(QuestInfoWidget)

public:
    void Initialize() override;
    void Draw() override;
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnClose(Core::Ref<BaseButton> button);

private:
    Core::Ref<Stage::Text> _label;
    /// Set on the template only; the widget itself opens nothing else.
    Core::Ref<BaseButton> _closeBtn;
};

}  // namespace Quorlin::Game::HUDDebug
