#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BoostLibItem;
class BoostsController;
class FlyAnimationHelper;
class HardCurrencyPanel;
class LivesPanel;
class MarketLibItem;
class SimpleTextButton;
class SoftCurrencyPanel;

/// Sells the market pack that holds a boost for hard currency and flies the spent crystals out of
/// its own counter; closed without a purchase it leads on to the advert offer of the same boost.
class BoostBuyWindow : public Window {
    STAGE_COMPONENT(BoostBuyWindow)

public:
    static constexpr float FlyAnimationTime = 0.9f;
    static constexpr float FlyDelay = 0.1f;
    static constexpr float BackgroundScaleDelay = 0.01f;
    static constexpr float CanvasMarginX = 80;
    static constexpr float CanvasMarginY = 240;
    /// Below the counters the frame keeps this margin to the canvas's bottom edge.
    static constexpr float CanvasBottomMargin = 48;

    /// `startLevelWindow` is kept for the start-level window's flow and not read here.
    void Load(Core::Shared<BoostLibItem> boost, Core::Ref<BaseWindow> startLevelWindow, Core::Callback<void()> callback,
              const std::string& placeTag, bool fromRestartWindow);
    /// Closing without a purchase offers the boost for an advert (when adverts are ever possible).
    void Close() override;

    Core::Shared<MarketLibItem> Market() const { return _market; }
    const std::string& MetaPlaceTag() const { return _metaPlaceTag; }
    bool Bought() const { return _bought; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    /// The content has hidden: the button unlocks and the caller hears of it.
    /// The content has hidden: the caller hears of it.
    void OnCompleteHiding() override { OnCompleteHiding_Content(); }
    void OnCompleteHiding_Content();

private:
    void UpdateBackgroundScale();
    void OnBuyBtnClick(Core::Ref<BaseButton> button);
    void OnCurrencyPanelClick(Core::Ref<BaseButton> button);
    void OnLivesPanelClick(Core::Ref<BaseButton> button);
    void LogPurchase(int delta, int hardPrice);
    void OnCrystalsLanded();

    Core::Ref<Stage::RectTransform> _background;
    /// The bottom edge of the counters at the top of the screen, from the canvas's top.
    float _countersBottom = 0;
    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _buttonLabel;
    Core::Ref<Stage::Text> _boostCount;
    Core::Ref<Stage::Image> _boostImage;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;
    Core::Ref<LivesPanel> _livesPanel;
    Core::Ref<Stage::RectTransform> _hardCurrencyPanelCrystalIcon;
    Core::Ref<Stage::RectTransform> _buyButtonCrystalIcon;
    Core::Ref<FlyAnimationHelper> _flyAnimationHelper;

    Core::Ref<BaseWindow> _startLevelWindow;
    Core::Shared<BoostLibItem> _boost;
    Core::Shared<MarketLibItem> _market;
    Core::Ref<BoostsController> _boostController;
    Core::Callback<void()> _callback;
    std::string _placeTag;
    std::string _metaPlaceTag;
    bool _fromRestartWindow = false;
    bool _bought = false;
    Stage::Sequence _flight;
};

}  // namespace Quorlin::Game
