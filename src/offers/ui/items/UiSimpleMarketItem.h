#pragma once

#include <cstdint>

#include "base/Event.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "offers/ui/HighlightLoop.h"
#include "offers/ui/IUiBuyableItem.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class MarketLibItem;
class SimpleTextButton;

/// The market item of an offer window: one boost sold for hard currency, or given for a rewarded
/// advert. Both buttons raise `OnBuyClick` with the market record; the owning window decides.
class UiSimpleMarketItem : public Stage::Component, public IUiBuyableItem {
    STAGE_COMPONENT(UiSimpleMarketItem)

public:
    Core::Event<const Core::Shared<MarketLibItem>&> OnBuyClick;

    /// The record's own reward; the buy button shows the hard-currency part of its price.
    void SetInfo(const Core::Shared<MarketLibItem>& record);
    /// The given reward, with the advert button in place of the buy button.
    void SetAdvInfo(const Core::Shared<MarketLibItem>& record, const Drops& reward);
    /// Starts the button's light-up loop (again).
    void ActivateAnimations();
    Core::Ref<Stage::Node> PriceIcoTransform() const { return _priceIcoTransform; }
    const Core::Shared<MarketLibItem>& MarketItem() const { return _marketItem; }
    const Drops& Reward() const { return _reward; }

    // The buyable-item interface.
    OfferSubItemType Type() const override { return OfferSubItemType::Market; }
    std::int32_t ItemId() const override;
    void Lock() override;
    void Unlock() override;
    Core::Ref<Stage::Node> ItemTransform() const override;
    void SetAnimActive(bool) override {}
    void SetParticleActive(bool) override {}

    void Bind(Core::Fields& fields) override;

protected:
    void OnCreated() override;
    /// A loop cut short by a hide, or asked for while hidden, comes up again.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnButton(Core::Ref<BaseButton> button);
    void ShowReward(const Drops& reward);

    Core::Ref<Stage::Image> _boostImage;
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<SimpleTextButton> _advButton;
    Core::Ref<Stage::Node> _priceIcoTransform;
    Core::Ref<Stage::Animator> _btnAnimator;
    Core::Shared<MarketLibItem> _marketItem;
    Drops _reward;
    HighlightLoop _btnLoop;
};

}  // namespace Quorlin::Game
