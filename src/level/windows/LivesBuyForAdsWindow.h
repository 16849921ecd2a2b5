/*
 * Declares a lives window with an advert as its only offer: the tap, the advert and the closing
 * callback come from the base class, and this class adds the texts, the button's listeners and the
 * fading artwork.
 */
#pragma once

#include "base/Callback.h"
#include "level/windows/LivesAdvertWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class MarketLibItem;
class TextPriceButton;

/// Offers lives for a rewarded advert at the fail-lives place. Nothing in the game opens it yet.
class LivesBuyForAdsWindow : public LivesAdvertWindow {
    STAGE_COMPONENT(LivesBuyForAdsWindow)

public:
    static constexpr float HIDE_ELEMENTS_DURATION = 0.15f;
    static constexpr float SHOW_ELEMENTS_DURATION = 0.25f;
    static constexpr float SHOW_ELEMENTS_DELAY = 0.4f;
    // Counted from the call that shows the offer, the fade runs from 0.4 to 0.4 + 0.25 = 0.65, so
    // the particles come on at 0.45, early in the fade.
    static constexpr float PARTICLES_ON_DELAY = 0.45f;

    void Load(Core::Callback<void()> onComplete);

    void Bind(Core::Fields& fields) override;

protected:
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void HideOfferElements() override;
    void ShowOfferElements() override;
    void StopFades();

    Core::Ref<Stage::Text> _description;
    Core::Ref<TextPriceButton> _watchAdvButton;
    Core::Ref<Stage::Text> _advLivesCount;
    Core::Ref<Stage::Node> _particles;
    Core::Ref<Stage::CanvasGroup> _imageElements;
    Core::Shared<MarketLibItem> _marketLib;
    Stage::Tween _fade;
};

}  // namespace Quorlin::Game
