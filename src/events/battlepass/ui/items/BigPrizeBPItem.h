#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BattlePass;
class BattlePassBigPrizeHelpPanel;

/// The big prize at the end of the pass list: a chest that can be taken, is still locked behind
/// the gold pass, or waits for more tickets; a tap on it shows or hides what it holds.
class BigPrizeBPItem : public Stage::Component {
    STAGE_COMPONENT(BigPrizeBPItem)

public:
    void Enable(Core::Ref<BattlePass> pass);
    void UpdateState();
    void SetColor();
    void Clear();
    void DetachListeners();
    void OnHelpPanelStateChange(Core::Ref<BaseButton> button);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Node> _takeContetn;
    Core::Ref<Stage::Node> _cantTakeContent;
    Core::Ref<Stage::Image> _colorBg;
    Core::Ref<Stage::Text> _canTakeLabel;
    Core::Ref<Stage::Text> _descriptionLabel;
    Core::Ref<BattlePassBigPrizeHelpPanel> _helpPanel;
    Core::Ref<BaseButton> _takeChestBtn;
    Core::Ref<BaseButton> _cantTakeChestBtn;
    Core::Ref<Stage::Animator> _takeChestAnim;
    Core::Ref<Stage::Node> _bpNotBuyedChest;
    Core::Ref<Stage::Animator> _bpNotBuyedChestAnim;
    Core::Ref<Stage::Node> _bpClosedChest;
    Core::Ref<Stage::Animator> _bpClosedChestAnim;

    Core::Ref<BattlePass> _controller;
    bool _helpPanelShowed = false;
};

}  // namespace Quorlin::Game
