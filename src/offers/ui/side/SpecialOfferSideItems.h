#pragma once

#include "offers/ui/side/SpecialOfferSidePanelItem.h"

namespace Quorlin::Game {

// The offer kinds whose icon is the offer's picture and its timer, nothing more. The HUD hub
// handles the taps of the skin offers and of the comeback offer.

class SimpleSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(SimpleSpecialOfferItem)
public:
    SimpleSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::SimpleOffer) {}
};

class WithImageSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(WithImageSpecialOfferItem)
public:
    WithImageSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::WithImage) {}
};

class FirstPaySpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(FirstPaySpecialOfferItem)
public:
    FirstPaySpecialOfferItem() : SpecialOfferSidePanelItem(BankType::Conversion) {}
};

class ConversionEventSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(ConversionEventSpecialOfferItem)
public:
    ConversionEventSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::ConversionEvent) {}
};

class WithImageEventSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(WithImageEventSpecialOfferItem)
public:
    WithImageEventSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::WithImageEvent) {}
};

class DecorPlusNpcSkinSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(DecorPlusNpcSkinSpecialOfferItem)
public:
    DecorPlusNpcSkinSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::DecorPlusNpcSkin) {}
};

class DoubleSpecialOfferWithSkinItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(DoubleSpecialOfferWithSkinItem)
public:
    DoubleSpecialOfferWithSkinItem() : SpecialOfferSidePanelItem(BankType::DoubleSpecialOfferWithSkin) {}
};

class NpcSkinConversionSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(NpcSkinConversionSpecialOfferItem)
public:
    NpcSkinConversionSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::NpcSkinConversion) {}
};

class NpcSkinConversionForAdsSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(NpcSkinConversionForAdsSpecialOfferItem)
public:
    NpcSkinConversionForAdsSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::NpcSkinConversionAds) {}
};

class AfkSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(AfkSpecialOfferItem)
public:
    AfkSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::AFK) {}
};

/// The daily-reward subscription: its reminder mark once the run is over and it was bought,
/// its timer otherwise.
class SubscriptionSpecialOfferItem : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(SubscriptionSpecialOfferItem)
public:
    SubscriptionSpecialOfferItem() : SpecialOfferSidePanelItem(BankType::SubscriptionDisposable) {}
    void Bind(Core::Fields& fields) override;

protected:
    void PerformUpdate() override;

private:
    Core::Ref<Stage::Node> _reminder;
    Core::Ref<Stage::Node> _timer;
};

/// The money box: the crystals it holds (or "full") until its last hour, then its timer; its
/// picture changes once it holds enough to be bought.
class MoneyBoxSpecialOfferPanel : public SpecialOfferSidePanelItem {
    STAGE_COMPONENT(MoneyBoxSpecialOfferPanel)
public:
    static constexpr float CounterFontSize = 34;
    static constexpr float CounterMaxWidth = 120;

    MoneyBoxSpecialOfferPanel() : SpecialOfferSidePanelItem(BankType::MoneyBox) {}
    void PlayShowAnimation() override;
    void Bind(Core::Fields& fields) override;
    /// The counter's text now: the crystals held, or the full label at capacity.
    std::string CounterText() const;

protected:
    Core::Shared<Stage::Sprite> GetIcon() override;
    void PerformUpdate() override;

private:
    /// "icon1.png" below the box's minimum, "icon2.png" from it on.
    std::string IconName() const;
    void UpdateCounter();

    Core::Ref<Stage::Node> _timer;
    Core::Ref<Stage::Node> _counter;
    Core::Ref<Stage::Text> _counterText;
    std::string _shownIcon;
};

}  // namespace Quorlin::Game
