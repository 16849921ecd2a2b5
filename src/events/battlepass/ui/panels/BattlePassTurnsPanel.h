/*
 * Declares a gold-pass panel that shows a title, a description, a turn count and a decor picture,
 * and holds the level-end window it answers to.
 */
#pragma once

#include "base/Ref.h"
#include "events/battlepass/ui/panels/BattlePassGoldPanel.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class LevelEndWindow;

/// The gold-pass offer meant for the level-end window; no window hosts it yet.
class BattlePassTurnsPanel : public BattlePassGoldPanel {
    STAGE_COMPONENT(BattlePassTurnsPanel)

public:
    void Load(Core::Ref<LevelEndWindow> levelEndWindow, Core::Ref<BattlePass> pass);
    void Bind(Core::Fields& fields) override;

protected:
    void OnBought() override;
    void OnPassEnded() override;

private:
    void SetText();
    void SetColorAndImage();

    Core::Ref<Stage::Text> _bpTitle;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _goldPass;
    Core::Ref<Stage::Text> _rewardsLabel;
    Core::Ref<Stage::Text> _turnsCount;
    Core::Ref<Stage::Image> _bg;
    Core::Ref<Stage::Image> _decor;
    // The one field Bind marks as required; Load hands it to the base, which listens for its
    // click.
    Core::Ref<SimpleTextButton> _activateBtn;
    // Set by Load and told of a purchase or the pass's end; both handlers do nothing while it is
    // empty.
    Core::Ref<LevelEndWindow> _parent;
};

}  // namespace Quorlin::Game
