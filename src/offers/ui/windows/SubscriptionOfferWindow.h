#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class SimpleTextButton;
class SubscriptionOfferController;

/// The subscription offer: before the purchase it sells the main reward with the daily reward of
/// `countDays` days; once bought it shows what the days since the last claim have paid and takes
/// it. When a subscription ends on its last day the window turns to its discount form.
class SubscriptionOfferWindow : public OfferWindow {
    STAGE_COMPONENT(SubscriptionOfferWindow)

public:
    enum class EState : std::int32_t { Ordinary = 0, Discount = 1, Bought = 2 };

    /// The window of this loading run once made, or empty.
    static Core::Ref<SubscriptionOfferWindow> Instance();

    /// Binds the subscription offer; `onDone` runs once, when the window has closed. False, with
    /// nothing kept, while the offer does not run.
    bool Load(Core::Callback<void()> onDone);

    bool IsDiscount() const { return _isDiscount; }
    void SetIsDiscount(bool value) { _isDiscount = value; }
    EState State() const { return _state; }
    /// What a buy or a take would grant now.
    const Drops& DropData() const { return _dropData; }
    /// The daily rewards a take would pay now, as the offer counts them.
    std::int32_t DaysToPay() const;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void WriteCountdown(std::int32_t leftSeconds) override;
    /// The offer's art: the backgrounds and the item picture from its bundle.
    void BuildArt() override;
    PurchaseFlow::Settings PurchaseSettings() const override;
    void OnPurchaseLock() override;
    void OnPurchaseUnlock() override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;
    void OnCloseClick(Core::Ref<BaseButton> button) override;

private:
    SubscriptionOfferController* Subscription() const;
    void ShowBought();
    void ShowNotBought();
    void ShowOldPrice();
    void SetSprite(const Core::Ref<Stage::Image>& image, const std::string& name) const;
    void SetButtonState(bool enabled);
    void OnBuyButtonClick(Core::Ref<BaseButton> button);
    void OnGetButtonClick(Core::Ref<BaseButton> button);
    void OnDiscountStarted();
    /// Credits the set and flies it from the button to the HUD.
    void GrantDrops(const Drops& drops);
    std::vector<glm::vec3> FlightStart() const;

    Core::Ref<Stage::Node> _notBoughtLayout;
    Core::Ref<Stage::Node> _boughtLayout;
    Core::Ref<Stage::Node> _discount;
    Core::Ref<Stage::Image> _mainBg;
    Core::Ref<Stage::Image> _mainBgItem;
    Core::Ref<Stage::Image> _itemBg;
    Core::Ref<Stage::Image> _itemBgPic;
    Core::Ref<Stage::Image> _boughtItem;
    std::vector<Core::Ref<Stage::Text>> _dailyPrices;
    Core::Ref<Stage::Text> _descriptionLabel;
    Core::Ref<Stage::Text> _oldPriceLabel;
    Core::Ref<Stage::Text> _boughtDescriptionHeader;
    Core::Ref<Stage::Text> _boughtDescriptionSmall;
    Core::Ref<Stage::Text> _boughtDescriptionTimeLeft;
    Core::Ref<Stage::Text> _boughtTimeLeft;
    Core::Ref<Stage::Text> _coinsCount;
    Core::Ref<SimpleTextButton> _buyButton;
    std::string _normalButton;
    std::string _disabledButton;

    Drops _dropData;
    Core::Shared<BankLibItem> _bankLibItem;
    EState _state = EState::Ordinary;
    bool _isDiscount = false;
    bool _buyWired = false;
    bool _getWired = false;
};

}  // namespace Quorlin::Game
