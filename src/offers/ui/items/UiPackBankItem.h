#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "offers/ui/HighlightLoop.h"
#include "offers/ui/IUiBuyableItem.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankBoostItemOld;
class BankLibItem;
class BaseButton;
class SimpleTextButton;
class UIGrayscaleShader;

/// The pack view of the special-offer windows: one bank record sold through the store, with its
/// design by bank type, its title and sale texts, its boosts and currency sum, its price and two
/// light-up loops (the icon's and the button's). Its buy button raises `OnBuyClick` with the record
/// and the start points of the reward flights; the owning window buys.
class UiPackBankItem : public Stage::Component, public IUiBuyableItem {
    STAGE_COMPONENT(UiPackBankItem)

public:
    enum class ItemType : std::int32_t { Simple = 0, Animated = 1 };

    /// The record and the world positions its rewards fly from (`GetPositions`).
    Core::Event<const Core::Shared<BankLibItem>&, const std::vector<glm::vec3>&> OnBuyClick;

    /// Fills the view for a pack row: design, texts, drops, the title picture at `titleIndex`
    /// (also the number of the icon's light-up clip) and the price on the buy button.
    void SetInfo(const Core::Shared<BankLibItem>& record, std::int32_t titleIndex, const std::string& price);
    /// Fills the view of an offer window: design, texts and drops; the price goes on the buy
    /// button (`Simple`) or on the cost label beside a buy caption (`Animated`).
    void SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price);
    void SetStampTitle(const std::string& text);
    /// Hides the stamp of a most-popular or best-price record.
    void TryHideStamp();
    /// Destroys a pet model left under the pet parent.
    void TryRemovePet();
    /// The currency icon's world position, then that of each shown boost slot's image.
    std::vector<glm::vec3> GetPositions() const;
    Core::Ref<Stage::Node> GetBoughtRect() const { return _boughtRect; }
    /// A non-empty list replaces the additional animators; each is frozen on the first frame of its
    /// "show" state until `ShowAnimations`.
    void PrepareAnimations(const std::vector<Core::Ref<Stage::Animator>>& animators);
    void ShowAnimations();
    /// Starts the icon and button loops once.
    void ActivateAnimations();
    /// Greys the buy button out and stops its loop; `TurnOnButton` brings both back.
    void TurnOffButton();
    void TurnOnButton();
    void OnCompleteShow() {}
    void OnCompleteHide() {}

    Core::Ref<Stage::Text> EndTimer() const { return _endTimer; }
    Core::Ref<Stage::Animator> IcoAnimator() const { return _icoAnimator; }
    void SetIcoAnimator(Core::Ref<Stage::Animator> animator) { _icoAnimator = std::move(animator); }
    ItemType GetItemType() const { return _itemType; }
    const Core::Shared<BankLibItem>& BankItem() const { return _bankItem; }

    // The buyable-item interface.
    OfferSubItemType Type() const override { return OfferSubItemType::Bank; }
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
    void Wire();
    void OnBuyButton(Core::Ref<BaseButton> button);
    void SetDesign();
    void SetText();
    void SetDropInfo();
    void CollectBoostSlots();
    void StartLoops();
    void StopLoops();
    /// The icon's light-up clip: its name followed by the title index.
    std::string IconClip() const;
    void FadeGrey(float from, float to);
    /// Coins for a pack whose currency is all coins, else the template's gems.
    void ShowCurrencyIcon();

    /// The light-up clips of the icon are this name followed by the title index ("bankIcoLighting0").
    std::string _icoAnimName = "bankIcoLighting";
    // The design's sprites by name, as the template gives them.
    std::string _designBgUsual, _designBgGold, _designBgBestPrice;
    std::string _designEdgingUsual, _designEdgingGold;
    std::vector<std::string> _designTitle;
    static constexpr int CoinsId = 1;
    /// The icon of a pack whose currency is all coins; the template's own icon shows gems.
    std::string _coinsSprite;
    std::string _gemsSprite;
    Core::Ref<Stage::Text> _stampTitle;
    Core::Ref<Stage::Text> _packTitle;
    Core::Ref<Stage::Text> _endTimer;
    Core::Ref<Stage::Node> _currencyImageTransform;
    Core::Ref<Stage::Text> _currencyLabel;
    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<Stage::Text> _buyCost;
    Core::Ref<Stage::Node> _boostPanel;
    std::vector<Core::Ref<BankBoostItemOld>> _boostItems;
    Core::Ref<Stage::Node> _sale;
    Core::Ref<Stage::Text> _saleTextValue;
    Core::Ref<Stage::Text> _saleTextAbout;
    Core::Ref<UIGrayscaleShader> _grayscaleBtn;
    Core::Ref<Stage::Node> _boughtRect;
    Core::Ref<Stage::Node> _offerGroup;
    Core::Ref<Stage::Node> _hardGroup;
    Core::Ref<Stage::Image> _bgImage;
    Core::Ref<Stage::Image> _edgingImage;
    Core::Ref<Stage::Image> _titleImage;
    Core::Ref<Stage::CanvasGroup> _stampCanvasGroup;
    Core::Ref<Stage::Node> _petParent;
    Core::Ref<Stage::Animator> _icoAnimator;
    Core::Ref<Stage::Animator> _btnAnimator;
    ItemType _itemType = ItemType::Simple;
    std::int32_t _numberIcoAnimClip = 0;
    std::vector<Core::Ref<Stage::Animator>> _additionalAnimators;
    Core::Shared<BankLibItem> _bankItem;
    bool _isAnimationActive = false;
    HighlightLoop _icoLoop;
    HighlightLoop _btnLoop;
    Stage::Sequence _greyFade;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::UiPackBankItem::ItemType, Simple, Animated);
