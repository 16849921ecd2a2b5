#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankItemsContent;
class BankLibItem;
class HardCurrencyPanel;
class IUiBuyableItem;
class PurchaseFlow;
struct PurchasingResult;

/// The shop: the bank records sold through the store in packs and simple items, one simple item
/// that an advert pays instead, a first-purchase pack for a player who never paid, and the pass
/// row. A purchase is bought through the purchase flow, which credits the goods in the same save
/// that records the purchase; the reward overlay then shows them.
class BankWindow : public Window {
    STAGE_COMPONENT(BankWindow)

public:
    using Records = std::vector<Core::Shared<BankLibItem>>;

    /// A view kept in the window's lists: the component that is the view, and the view as a
    /// buyable item (valid while the component is there).
    struct Buyable {
        Core::Ref<Stage::Component> view;
        IUiBuyableItem* item = nullptr;
        IUiBuyableItem* Get() const { return view ? item : nullptr; }
    };

    BankWindow();

    /// Called once by the opener before the window opens.
    void Load(const std::string& bankPlaceTag, const std::string& metaPlaceTag, bool fromRestartWindow);
    /// Fills the views again in place (after a purchase that used up the first-purchase pack, a
    /// watched advert, a change of the pass).
    void ReloadItems();
    /// The buy handler of every view.
    void OnClick_BuyBtn(const Core::Shared<BankLibItem>& record);
    void LockBtns();
    void UnlockBtns();
    void ShowParticles();
    void HideParticles();

    /// Every view set up in this run, in set-up order; the views that slide in.
    const std::vector<Buyable>& BuyableItems() const { return _buyableItems; }
    const std::vector<Buyable>& AnimatedItems() const { return _animatedItems; }
    void AddBuyable(Stage::Component& view, IUiBuyableItem& item, bool animated);

    const Records& SimpleLibItems() const { return _simpleLibItems; }
    /// The simple records; the content sorts them by price in place when it fills its first row.
    Records& SimpleLibItemsToSort() { return _simpleLibItems; }
    const Records& PackLibItems() const { return _packLibItems; }
    bool HasFirstPayPack() const { return hasFirstPayPack; }
    void SetHasFirstPayPack(bool value) { hasFirstPayPack = value; }
    const std::string& BankPlaceTag() const { return _bankPlaceTag; }
    const std::string& MetaPlaceTag() const { return _metaPlaceTag; }
    Core::Ref<BankItemsContent> CurrentContent() const { return _currentContent; }
    /// The record whose purchase is under way, or empty.
    const Core::Shared<BankLibItem>& LastBankLibItem() const;

    /// The place the bank-entered event names, from the two tags and the restart flag.
    static std::string EnteredPlace(const std::string& bankPlaceTag, const std::string& metaPlaceTag,
                                    bool fromRestartWindow);

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    void WirePurchase();
    void ChooseLayout();
    void LogBankEntered() const;
    void ClearViews();
    void KillViewTweens();
    void OnPurchaseLock();
    void OnPurchaseUnlock();
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result, const Drops& goods);
    void ShowReward(const Drops& goods);

    std::vector<Buyable> _buyableItems;
    std::vector<Buyable> _animatedItems;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<Stage::CanvasGroup> _bankCanvasGroup;
    Core::Ref<BankItemsContent> _verticalItemsContent;
    Core::Ref<BankItemsContent> _horizontalItemsContent;
    Core::Ref<Stage::Node> _topPanel;
    Core::Ref<Stage::Node> _background;
    Core::Ref<Stage::Node> _title;
    bool hasFirstPayPack = false;  // NOLINT(readability-identifier-naming): the documented name
    Core::Ref<BankItemsContent> _currentContent;
    Records _simpleLibItems;
    Records _packLibItems;
    std::string _bankPlaceTag;
    std::string _metaPlaceTag;
    bool _fromRestartWindow = false;
    Core::Shared<PurchaseFlow> _purchase;
};

}  // namespace Quorlin::Game
