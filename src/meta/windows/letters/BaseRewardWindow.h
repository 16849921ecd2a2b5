#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class HardCurrencyPanel;
class RewardLibItem;

/// What the reward letters share: a reward-letter record's title and texts, its reward set, the
/// pick-up button that closes the letter, the optional hard-currency counter whose "+" opens the
/// bank, and the close callback that runs exactly once per letter. The reward presentation
/// credits the set when it shows it, once per showing, and takes the close callback over.
class BaseRewardWindow : public Window {
public:
    static constexpr const char* RewardPlaceTag = "reward_letter";

    virtual void Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose);
    void Close() override;
    virtual void OnClick_PickupBtn();

    const Core::Shared<RewardLibItem>& RewardLib() const { return _rewardLib; }
    Core::Ref<BaseButton> PickupButton() const { return _pickupBtn; }
    /// Whether this showing's reward went to the presentation.
    bool RewardGiven() const { return _rewardGiven; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

    /// The reward presentation: the HUD's reward overlay credits the set and, at its end, runs
    /// the close callback, which the letter forgets.
    void GetReward();
    /// Closes, detaches, locks the pick-up and runs the close callback when it is still held.
    void BaseClose();

    Core::Ref<BaseButton> _pickupBtn;
    Core::Ref<Stage::Text> _pickupCurrencyLabel;
    Core::Ref<Stage::Text> _description1;
    Core::Ref<Stage::Text> _description2;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<Stage::Node> _boostLayout;
    Core::Ref<Stage::Node> _dropLayout;
    Core::Ref<Stage::Node> _currencyDropPrefab;
    Core::Ref<Stage::Node> _boostDropPrefab;
    Core::Ref<Stage::Node> _livesDropPrefavb;

    Core::Shared<RewardLibItem> _rewardLib;
    Drops _drops;
    Core::Callback<void()> _onClose;
    bool _rewardGiven = false;
    bool _closing = false;

private:
    void OnPickupButton(Core::Ref<BaseButton> /*button*/) { OnClick_PickupBtn(); }
    void OnHardPanelClick(Core::Ref<BaseButton> /*button*/);
};

/// The e-mail letter: the reward as cells (unlimited lives, the first currency) under the texts;
/// closing presents the reward first.
class RewardEmailWindow : public BaseRewardWindow {
    STAGE_COMPONENT(RewardEmailWindow)

public:
    void Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) override;
    void Close() override;
    const std::vector<Core::Ref<Stage::Node>>& Cells() const { return _cells; }

protected:
    void OnCompleteHiding() override;
    void SetDrop();
    void DestroyCells();

    std::vector<Core::Ref<Stage::Node>> _cells;
};

/// The letter with a gift box: its texts only; closing presents the reward first.
class RewardLetterWithBoxWindow : public RewardEmailWindow {
    STAGE_COMPONENT(RewardLetterWithBoxWindow)

public:
    void Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) override;
};

/// The group letter: the hard currency on the pick-up button and the group's texts; picking up
/// opens the game's social page and presents the reward.
class RewardGroupWindow : public BaseRewardWindow {
    STAGE_COMPONENT(RewardGroupWindow)

public:
    void Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) override;
    void OnClick_PickupBtn() override;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _getFreeCoins;
    Core::Ref<Stage::Text> _fbGroupDescription;
    Core::Ref<Stage::Text> _news;
};

}  // namespace Quorlin::Game
