#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;
class HardCurrencyPanel;
class SimpleTextButton;
class UIDrop;

/// Asks to confirm leaving the level being played and shows what leaving costs: the life
/// reserved for the level and the battle-pass tickets it would earn, or, with nothing to lose,
/// the time left of infinite lives. It answers once (true = quit); its opener closes it.
class LevelEndWindow : public Window {
    STAGE_COMPONENT(LevelEndWindow)

public:
    enum class LevelEndWindowState { None = 0, LoseStuff = 1, InfiniteLives = 2 };

    /// A level is being played and lives are not infinite: quitting loses the reserved life.
    static bool ShouldLoseLife();
    /// A current battle pass would give tickets for this level.
    static bool ShouldLoseBPCurrency();
    static bool HasAnythingToLose() { return ShouldLoseLife() || ShouldLoseBPCurrency(); }
    /// The short pass when it is ready to show, else the regular one when it is, else none.
    static Core::Ref<BattlePass> GetCurrentBP();
    /// The embedded counter's add button: the bank.
    static void OnCurrencyPanelClick();

    void Load(Core::Callback<void(bool)> onDecisionDone);
    LevelEndWindowState ContentState() const { return _contentState; }
    const std::vector<Core::Ref<UIDrop>>& AdditionalLostItems() const { return _additionalLostItems; }

    // The battle-pass panel's hooks (the panel is not shown by the game).
    bool CanShowBP(const Core::Ref<BattlePass>& pass, bool mustNotBePurchased) const;
    void OnBattlePassTimeEnd();
    void OnBattlePassBuyed();

    void Bind(Core::Fields& fields) override;
    /// A close button, the back key: stay (unless a replay plays back).
    void OnCloseTriggered() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void OnCompleteShowing() override;
    void ReloadContent() override;
    void ClearOnDestroy(bool restart) override;

private:
    void FillContent();
    void PlaceGems();
    void TryUpdateContent();
    void SwitchToState(LevelEndWindowState state);
    void UpdateTimer();
    void DestroyBPPanel();
    void OnQuitClick(Core::Ref<BaseButton> button);
    void OnHardPanelClick(Core::Ref<BaseButton> button);
    void Answer(bool quit);

    Core::Ref<Stage::Text> _loseDescription;
    Core::Ref<Stage::Text> _infiniteLivesDescription;
    Core::Ref<Stage::Text> _infiniteLivesTimer;
    Core::Ref<SimpleTextButton> _quitButton;
    Core::Ref<Stage::Node> _loseBlock;
    Core::Ref<Stage::Node> _lostLife;
    Core::Ref<Stage::Node> _lostItemsGroup;
    Core::Ref<Stage::Node> _lostItemTemplate;  ///< an inactive cell inside the template, cloned per item
    std::vector<Core::Ref<UIDrop>> _additionalLostItems;
    Core::Ref<Stage::Node> _infiniteLivesBlock;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Callback<void(bool)> _onDecisionDone;
    Core::Ref<Stage::Node> _bPPanel;  ///< the battle-pass panel's slot; the game fills it nowhere
    Core::Ref<Stage::RectTransform> _buyButtonRect;
    /// Where the gem counter stands for each orientation: above the frame on a tall screen, on
    /// the frame's corner on a shallow one.
    float _verticalGemsX = 0;
    float _verticalGemsY = 0;
    float _horizontalGemsX = 0;
    float _horizontalGemsY = 0;
    LevelEndWindowState _contentState = LevelEndWindowState::None;
    bool _timerSubscribed = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::LevelEndWindow::LevelEndWindowState, None, LoseStuff, InfiniteLives);
