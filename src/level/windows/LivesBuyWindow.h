#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "level/windows/LivesAdvertWindow.h"
#include "level/windows/WindowFit.h"

namespace Quorlin::Stage {
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class HardCurrencyPanel;
class LivesPanel;
class MarketLibItem;
class SimpleTextButton;
class SoftCurrencyPanel;
class TextPriceButton;

/// The lives window: with lives missing, the count, the time to the next life, a refill for hard
/// currency and, when an advert may show, lives for an advert; with full lives, a play button.
class LivesBuyWindow : public LivesAdvertWindow {
    STAGE_COMPONENT(LivesBuyWindow)

public:
    /// Market item whose price refills the lives.
    static constexpr int ID_LIVES = 5;
    /// The content group keeps this margin to the canvas edges (both axes).
    static constexpr float GROUP_FIT_MARGIN = 180.0f;
    static constexpr float GROUP_FIT_DELAY = 0.01f;
    /// Below the window's own counters the group keeps this margin to the canvas's bottom edge.
    static constexpr float GROUP_BOTTOM_MARGIN = 48.0f;
    static constexpr float PRICE_FLIGHT_DURATION = 0.8f;
    static constexpr float PRICE_FLIGHT_STAGGER = 0.1f;
    static constexpr int PRICE_FLIGHT_PREVIEW = 150;

    /// `onComplete` runs once the window has closed.
    void Load(Core::Callback<void()> onComplete);
    /// Drops the embedded battle-pass offer, when there is one.
    void DestroyBPPanel();
    /// The gold-pass panel of the regular pass while that pass runs unbought.
    void TryCreateBPPanel();
    /// Grows the group by `height` below the frame (shrinks it for a negative one).
    void MakeRoomForBPPanel(float height);

    /// The scale that fits a group into a canvas with the margin, never enlarging.
    static float GroupFitScale(float canvasWidth, float canvasHeight, float groupWidth, float groupHeight);
    /// The group's scale and how far its centre drops below the canvas's centre, so that its top
    /// stays under the counters' bottom edge (`countersBottom`, from the canvas's top): a group
    /// that would reach up into them moves down and shrinks into the room under them.
    static WindowFit::Placement PlaceGroup(glm::vec2 canvas, glm::vec2 group, float countersBottom);
    /// The parts a hard price flies in: max(price / 5, 1).
    static std::int32_t PriceFlightPart(std::int32_t hardPrice);

    bool ScheduledForClosing() const { return _scheduledForClosing; }
    bool ShowsEnoughContent() const;
    Core::Ref<TextPriceButton> BuyButton() const { return _buyButton; }
    Core::Ref<SimpleTextButton> WatchAdvButton() const { return _watchAdvButton; }
    Core::Ref<SimpleTextButton> PlayButton() const { return _playButton; }

    void Bind(Core::Fields& fields) override;
    /// A turn of the screen while the window is up: the body takes the new orientation's width and
    /// the group is fitted to the new canvas.
    void OnLateUpdate() override;

protected:
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetEnoughContent();
    void SetNotEnoughContent();
    void UpdateAdvButton();
    void UpdateTimer();
    void UnsubscribeTimer();
    void FitGroup();
    void SetOrientationWidth();
    /// The group's size from the frame's and the pass panel's room, the frame in its upper part.
    void LayOutGroup();
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnPlayClick(Core::Ref<BaseButton> button);
    void OnHardCurrencyClick(Core::Ref<BaseButton> button);
    void OnAdvertWatched() override;
    void AfterClosed() override;
    void OpenBank();

    Core::Ref<Stage::RectTransform> _background;
    Core::Ref<Stage::Text> _livesCountLabel;
    Core::Ref<Stage::Text> _fullLivesCountLabel;
    Core::Ref<Stage::Text> _notEnoughDescription;
    Core::Ref<Stage::Text> _enoughDescription;
    Core::Ref<Stage::Text> _timer;
    Core::Ref<TextPriceButton> _buyButton;
    Core::Ref<SimpleTextButton> _watchAdvButton;
    Core::Ref<SimpleTextButton> _playButton;
    Core::Ref<Stage::Node> _notEnoughInfo;
    Core::Ref<Stage::Node> _enoughInfo;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<LivesPanel> _livesPanel;
    Core::Ref<Stage::RectTransform> _group;
    float _verticalWidth = 0;
    float _horizontalWidth = 0;
    /// The bottom edge of the counters over the dimmer, from the canvas's top.
    float _countersBottom = 0;
    /// The canvas size the group was last fitted to; (0, 0) before the first fit.
    glm::vec2 _fittedCanvas{0.0f};
    Core::Shared<MarketLibItem> _marketLib;
    bool _scheduledForClosing = false;
    bool _livesBuyed = false;
    bool _timerSubscribed = false;
    Core::Ref<Stage::Node> _bPPanel;
    /// What the group grew by for the panel.
    float _bPPanelRoom = 0;
    /// How much wider than the frame the template's group is.
    float _groupMargin = 0;
    bool _groupMarginCaptured = false;
    /// The frame's size and height the group was last laid out on.
    struct FramePlace {
        glm::vec2 size{0.0f};
        float y = 0;
    };
    FramePlace _laidOutFrame;
};

}  // namespace Quorlin::Game
