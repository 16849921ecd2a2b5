#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/UIDropData.h"
#include "shell/widgets/RewardedAdButton.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class FortuneWhellClampDropItem;
class IconButton;
class SimpleTextButton;
class WheelOfFortuneEventController;

/// Opened over the wheel when a spin lands on the empty piece: the rewards collected so far, kept
/// for the event's price or for an advert, or given up with the close button. The opener hears
/// true when the player goes on.
class WheelOfFortuneFaillWindow : public Window {
    STAGE_COMPONENT(WheelOfFortuneFaillWindow)

public:
    /// The most rewards the lower row takes; the rest go to the upper row.
    static constexpr std::size_t BottomRowSize = 3;

    void Load(Core::Callback<void(bool)> onDone);
    void Close() override;
    /// Keeps the gains without a payment (nothing in the game calls it).
    void FinishPurchase();

    const std::vector<Core::Ref<FortuneWhellClampDropItem>>& Drops() const { return _drops; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void SetButtons();
    void SetDrops();
    void SetText();
    void SetSize();
    void OnRows(std::vector<UIDropData> rows);
    void OnBuyButtonClick(Core::Ref<BaseButton> button);
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnCloseBtnClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(RewardedAdButton::Outcome outcome);
    void ClearDrops();
    /// Tells the opener once: true when the player goes on.
    void Report();

    Core::Ref<Stage::Text> _description;
    Core::Ref<FortuneWhellClampDropItem> _dropPrefab;
    Core::Ref<Stage::VerticalLayoutGroup> _dropLayout;
    Core::Ref<Stage::HorizontalLayoutGroup> _topLayout;
    Core::Ref<Stage::HorizontalLayoutGroup> _bottomLayout;
    Core::Ref<SimpleTextButton> _buyContinueBtn;
    Core::Ref<SimpleTextButton> _advBtn;
    Core::Ref<IconButton> _closeBtn;
    Core::Ref<Stage::RectTransform> _bg;
    glm::vec3 _horScale{1.0f};
    float _verYPos = 0;
    float _horYPos = 0;
    Core::Callback<void(bool)> _onDone;
    bool _closedManually = true;
    Core::Ref<WheelOfFortuneEventController> _controller;
    std::vector<Core::Ref<FortuneWhellClampDropItem>> _drops;
    /// Rows asked for by the last Load; an earlier answer is dropped.
    int _loadSerial = 0;
};

}  // namespace Quorlin::Game
