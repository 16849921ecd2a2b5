#pragma once

#include "base/Ref.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

class BaseButton;
class BattlePass;
class SimpleTextButton;
struct PurchasingResult;

/// A gold-pass offer inside another window (the lives window, the level-end window): its button
/// opens the purchase window, and the hosting window hears when the pass is bought or ends.
class BattlePassGoldPanel : public Stage::Component {
public:
    /// Detaches from the pass and the button; the hosting window calls it before destroying the panel.
    void Clear();
    void OnCompleted_PurchaseProcess(const PurchasingResult* result);

protected:
    void AttachTo(Core::Ref<BattlePass> pass, Core::Ref<SimpleTextButton> button);
    /// The gold pass was bought through this panel.
    virtual void OnBought() = 0;
    /// The pass has ended.
    virtual void OnPassEnded() = 0;

    Core::Ref<BattlePass> _controller;

private:
    void OnActivateClick(Core::Ref<BaseButton> button);
    void OnBpChangeState(BattlePass& pass, Save::BattlePassState state);

    Core::Ref<SimpleTextButton> _button;
};

}  // namespace Quorlin::Game
