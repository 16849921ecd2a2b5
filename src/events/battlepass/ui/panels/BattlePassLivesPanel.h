#pragma once

#include "base/Ref.h"
#include "events/battlepass/ui/panels/BattlePassGoldPanel.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class LivesBuyWindow;

/// The gold-pass offer inside the lives window: more lives while the pass runs.
class BattlePassLivesPanel : public BattlePassGoldPanel {
    STAGE_COMPONENT(BattlePassLivesPanel)

public:
    void Load(Core::Ref<LivesBuyWindow> livesWindow, Core::Ref<BattlePass> pass);
    void Bind(Core::Fields& fields) override;

protected:
    void OnBought() override;
    void OnPassEnded() override;

private:
    void SetText();

    Core::Ref<Stage::Text> _bpTitle;
    Core::Ref<Stage::Text> _goldPass;
    Core::Ref<Stage::Text> _rewardsLabel;
    Core::Ref<SimpleTextButton> _activateBtn;
    Core::Ref<Stage::Image> _decor;
    Core::Ref<LivesBuyWindow> _parent;
};

}  // namespace Quorlin::Game
