#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/rewards/Drops.h"
#include "offers/OfferSubItemType.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class MarketLibItem;
class UiPackBankItem;
class UiSimpleMarketItem;
class WithImageItemTransitionController;
class WithImageSpecialOfferController;
struct ShowAdResult;

/// The with-image offer (kinds 9 and 12): a market part, paid in crystals or earned with an
/// advert, and two or more store packs, each bought on its own and turned over once bought. When
/// every part is bought the offer picture is revealed; a tap then flies the bonus decor off and
/// hands it on, and the window closes.
class WithImageSpecialOfferWindow : public OfferWindow {
    STAGE_COMPONENT(WithImageSpecialOfferWindow)

public:
    static constexpr float BuyDimAlpha = 0.2f;
    static constexpr float BuyDimSeconds = 0.25f;
    static constexpr float RestoreSeconds = 0.3f;
    static constexpr int HardPerPricePart = 5;
    static constexpr int HardPerFlyingIcon = 10;

    /// Binds the offer of the kind; `onClose` runs once, when the window has closed or when the
    /// decor has been handed on; `onPicture` once the offer picture is applied. False, with
    /// nothing kept or logged, while the offer does not run, holds fewer than two packs or no
    /// market part.
    bool Load(BankType offerType, Core::Callback<void()> onClose, Core::Callback<void()> onPicture = {});

    /// The analytics place of the kind: "action_3_slots", or "action_3_slots_season" for the event.
    static std::string PlaceTag(BankType offerType);
    /// The crystals of a market price paid per flying icon: a fifth, at least one.
    static int PricePartSize(int hard) { return std::max(hard / HardPerPricePart, 1); }

    bool IsFinalDone() const { return _finalDone; }
    const Drops& CompletionBonus() const { return _dropOnlyDecor; }
    const std::vector<Core::Shared<BankLibItem>>& BankLibItems() const { return _bankLibItems; }

    void Bind(Core::Fields& fields) override;

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void HideElementsPartially(float hidePartValue, float hidingTime) override;
    void ShowElements(bool overlay) override;
    void BuildArt() override;
    PurchaseFlow::Settings PurchaseSettings() const override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;
    void OnPurchaseFailed(const PurchasingResult& result) override;

private:
    struct ItemInfo {
        Core::Ref<Stage::Component> view;
        OfferSubItemType type = OfferSubItemType::Bank;
        std::int32_t itemId = 0;
        Core::Ref<Stage::Animator> animator;
    };

    WithImageSpecialOfferController* Offer9() const;
    bool TestBought(OfferSubItemType type, std::int32_t id) const;
    bool RecordPart(OfferSubItemType type, std::int32_t id);
    void SetBankContent();
    void SetMarketContent();
    void SetMainRewardPicture();
    void PresetPartAnimations();
    void SwitchFlyParticles(bool on);
    void OnBuyBankClick(const Core::Shared<BankLibItem>& bank, const std::vector<glm::vec3>& positions);
    void OnMarketClick(const Core::Shared<MarketLibItem>& market);
    void OnBuyMarketClick();
    void OnWatchAdvClick();
    void OnCompletedShowAd(ShowAdResult result);
    void OnAdsAlertClosed();
    void OnHardCurrencyPanelClick();
    void MarketBoostHide();
    void MarketBoostShow();
    void OnCompletePurchase(bool allBought, std::int32_t itemId, OfferSubItemType type);
    void ShowNewPart(std::int32_t itemId, OfferSubItemType type, Core::Callback<void()> onDone);
    void ShowFinalPhase();
    void OnContinueClick(Core::Ref<BaseButton> button);
    void Lock();
    void Unlock();
    std::size_t IndexOf(OfferSubItemType type, std::int32_t id) const;

    Core::Ref<Stage::CanvasGroup> _specificCanvasGroup;
    Core::Ref<Stage::Image> _onContinueClickImage;
    Core::Ref<BaseButton> _continueButton;
    Core::Ref<Stage::Text> _continueText;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Image> _mainRewardImage;
    Core::Ref<Stage::Image> _mainRewardHolderImage;
    Core::Ref<Stage::Node> _mainRewardRect;
    std::vector<Core::Ref<Stage::ParticleSystem>> _mainRewardFlyParticles;
    std::vector<Core::Ref<Stage::Node>> _rewardParticles;
    Core::Ref<Stage::Image> _marketSingleItemDrop;
    std::vector<Core::Ref<UiPackBankItem>> _uiBankItems;
    Core::Ref<UiSimpleMarketItem> _uiMarketItem;
    std::vector<Core::Ref<Stage::Image>> _offerPictureImages;
    Core::Ref<Stage::Animator> _offerPicAnimator;
    Core::Ref<Stage::Animator> _headAnimator;
    std::vector<Core::Ref<Stage::Animator>> _itemAnimators;
    Core::Ref<WithImageItemTransitionController> _transitionController;

    BankType _offerType{};
    std::vector<ItemInfo> _itemsInfo;
    std::vector<glm::vec3> _lastItemDropPositions;
    std::vector<Core::Shared<BankLibItem>> _bankLibItems;
    Core::Shared<MarketLibItem> _marketLibItem;
    Drops _dropOnlyDecor;
    bool _finalDone = false;
    bool _lastAllBought = false;
    bool _listening = false;
    bool _marketForAdvert = false;
    Core::Callback<void()> _callBack;
    std::optional<Drops> _advDrop;
};

}  // namespace Quorlin::Game
