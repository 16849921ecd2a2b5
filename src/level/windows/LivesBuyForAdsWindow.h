#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "library/rewards/Drops.h"
#include "net/analytics/ads/EAdStatus.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class MarketLibItem;
class TextPriceButton;
enum class EAdType : std::int32_t;

/// Offers lives for a rewarded advert at the fail-lives place. Nothing in the game opens it yet.
class LivesBuyForAdsWindow : public Window {
    STAGE_COMPONENT(LivesBuyForAdsWindow)

public:
    static constexpr float HIDE_ELEMENTS_DURATION = 0.15f;
    static constexpr float SHOW_ELEMENTS_DURATION = 0.25f;
    static constexpr float SHOW_ELEMENTS_DELAY = 0.4f;
    static constexpr float PARTICLES_ON_DELAY = 0.45f;

    void Load(Core::Callback<void()> onComplete);
    void LogAdsEvent(EAdType adType, EAdStatus status);
    void OnCloseTriggered() override;

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnAdvResult(EAdStatus status);
    void HideElements();
    void ShowElements();
    void StopFades();
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description;
    Core::Ref<TextPriceButton> _watchAdvButton;
    Core::Ref<Stage::Text> _advLivesCount;
    Core::Ref<Stage::Node> _particles;
    Core::Ref<Stage::CanvasGroup> _imageElements;
    Drops _advDrop;
    Core::Shared<MarketLibItem> _marketLib;
    Core::Callback<void()> _onComplete;
    Stage::Tween _fade;
};

}  // namespace Quorlin::Game
