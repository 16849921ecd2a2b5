#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BattlePass;
class DummyButton;

/// A pass reminder with a bubble, meant for the level-condition panel; no panel hosts it yet.
/// Its show button opens the bubble and then closes it, as the hide button does.
class LevelConditionPanelBPReminder : public Stage::Component {
    STAGE_COMPONENT(LevelConditionPanelBPReminder)

public:
    void OnShowBubbleClick(Core::Ref<BaseButton> button);
    void OnHideBubbleClick(Core::Ref<BaseButton> button);
    bool OnceHideBubble() const { return _onceHideBubble; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _bubbleDescription;
    Core::Ref<Stage::Text> _bubbleTicketsCount;
    Core::Ref<Stage::Text> _ticketsCount;
    Core::Ref<Stage::Node> _bubble;
    Core::Ref<DummyButton> _showBubbleBtn;
    Core::Ref<DummyButton> _hideBubbleBtn;
    Core::Ref<BattlePass> _battlePass;
    bool _onceHideBubble = false;
};

}  // namespace Quorlin::Game
