#pragma once

#include <cstdint>

#include "base/Event.h"
#include "base/Ref.h"
#include "shell/hud/side/SidePanelItem.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;
class BattlePassController;
class Player;

/// The icon of a battle pass in the left side column: the pass's own picture from its art bundle,
/// the time left and a reminder mark. It is shown while its pass is active and online, and it
/// follows the pass's countdown.
class BattlePassSidePanelItem : public ButtonSidePanelItem {
public:
    /// The pass shown now; none when the player has no pass of this kind.
    Core::Ref<BattlePass> Pass() const { return _battlePass; }
    bool IconLoadedSuccessfully() const { return _iconLoadedSuccessfully; }
    Core::Ref<Stage::Text> TimerText() const { return _timerText; }
    Core::Ref<Stage::Node> Reminder() const { return _reminder; }

    void Init() override;
    void ActivateAndUpdateVisibilityAtPanel() override;
    void PlayShowAnimation() override;
    void Deactivate() override;
    void Dispose() override;

    void Bind(Core::Fields& fields) override;

    /// Whether the pass still has something for the player: a reward of a stage not taken (the
    /// paid ones only once the pass is bought) or a big prize ready to take.
    static bool HasSomethingToTake(const BattlePass& pass);

protected:
    virtual void UpdateIsVisibleAtPanelState();
    virtual void TryAddReminder() {}
    /// Shows or hides the reminder mark by what the pass still holds.
    void ShowReminderIfSomethingToTake();
    /// The player's pass of this kind, and the event that announces a new one.
    virtual Core::Ref<BattlePass> PlayerPass(const Player& player) const = 0;
    virtual Core::Event<BattlePass&>& ActivationEvent(BattlePassController& controller) const = 0;

private:
    /// The newly activated pass of this kind replaces the one shown.
    void OnBattlePassActivated(BattlePass& pass);
    void OnPassUpdate(std::int32_t secondsLeft);
    void TryPutIcon();
    void WriteTimer();

    Core::Ref<Stage::Node> _reminder;
    Core::Ref<Stage::Text> _timerText;
    Core::Ref<Stage::CanvasGroup> _timerCanvasGroup;
    Core::Ref<Stage::Image> _icon;
    Core::Ref<BattlePass> _battlePass;
    /// The pass whose countdown this item follows.
    Core::Ref<BattlePass> _subscribedPass;
    bool _iconLoadedSuccessfully = false;
};

class BattlePassRegularSidePanelItem : public BattlePassSidePanelItem {
    STAGE_COMPONENT(BattlePassRegularSidePanelItem)
protected:
    void TryAddReminder() override { ShowReminderIfSomethingToTake(); }
    Core::Ref<BattlePass> PlayerPass(const Player& player) const override;
    Core::Event<BattlePass&>& ActivationEvent(BattlePassController& controller) const override;
};

class BattlePassShortSidePanelItem : public BattlePassSidePanelItem {
    STAGE_COMPONENT(BattlePassShortSidePanelItem)
protected:
    void TryAddReminder() override { ShowReminderIfSomethingToTake(); }
    Core::Ref<BattlePass> PlayerPass(const Player& player) const override;
    Core::Event<BattlePass&>& ActivationEvent(BattlePassController& controller) const override;
};

}  // namespace Quorlin::Game
