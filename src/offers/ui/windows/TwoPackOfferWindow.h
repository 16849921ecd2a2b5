#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class UiPackBankItem;

/// The windows of the offers that sell two store packs side by side, each bought on its own: the
/// packs cheapest first on the art of the offer's bundle, the offer's time on the first pack, the
/// packs springing in one after another and out in reverse, a stamp on each bought pack. The
/// simple two-pack offer and the double offer with a skin each say only what is their own.
class TwoPackOfferWindow : public OfferWindow {
public:
    /// A pack view and its animator, index by index.
    struct ItemInfo {
        Core::Ref<UiPackBankItem> view;
        Core::Ref<Stage::Animator> animator;
        void Lock() const;
        void Unlock() const;
    };

    static constexpr std::size_t LeastPacks = 2;
    static constexpr float ItemShowDelay = 0.1f;
    static constexpr float ItemShowStep = 0.2f;
    static constexpr float ItemHideStep = 0.1f;

    /// Binds the offer; `onClose` runs once, when the window has closed. False, with nothing kept
    /// or logged, while the offer does not run or holds fewer than two packs.
    bool Load(Core::Callback<void()> onClose);

    /// The offer's packs, cheapest first (equal prices keep the offer's order).
    const std::vector<Core::Shared<BankLibItem>>& BankLibItems() const { return _bankLibItems; }
    const std::vector<ItemInfo>& Items() const { return _itemsInfo; }
    bool IsReady() const { return _prepared; }
    /// The packs in price order, equal prices in the given order.
    static std::vector<Core::Shared<BankLibItem>> CheapestFirst(std::vector<Core::Shared<BankLibItem>> items);
    /// An offer's current packs as the bank library holds them now (a pack it no longer holds
    /// stays as the offer has it), cheapest first.
    static std::vector<Core::Shared<BankLibItem>> LibraryRecordsCheapestFirst(
        const std::vector<Core::Shared<BankLibItem>>& packs);
    /// What a set bought whole grants on top: the decor skins of its cheapest pack.
    static Drops CompletionBonusOf(const std::vector<Core::Shared<BankLibItem>>& cheapestFirst);
    /// Grants the bonus at once, when the part just bought completed the set.
    static void GrantCompletionBonus(bool allBought, const Drops& bonus);
    /// What a bought part of a set with a completion bonus credits: its drops without the decor
    /// skins, which only the whole set grants.
    static Drops GoodsWithoutDecor(const BankLibItem& bank);

    Core::Event<> OnPrepared;

    void Bind(Core::Fields& fields) override;

protected:
    explicit TwoPackOfferWindow(BankType offerType) : _offerType(offerType) {}

    // What each offer says of its own.
    /// The current packs of `offer` in its own order; none when it is not this window's kind.
    virtual std::vector<Core::Shared<BankLibItem>> PacksOf(const BaseSpecialOfferController* offer) const = 0;
    /// The owner of the hard-currency panel's interaction lock ("{owner}::Lock", "{owner}::Unlock").
    virtual std::string_view LockTagOwner() const = 0;
    virtual bool TestPackBought(std::int32_t bankId) const = 0;
    /// Records the bought pack with the offer; true when the whole set is bought now.
    virtual bool RecordPack(std::int32_t bankId) = 0;
    /// What a bought pack credits.
    virtual Drops GoodsOf(const BankLibItem& bank) const;
    /// The pack has been credited and its flight begun.
    virtual void OnPackBought(const Core::Shared<BankLibItem>& bank, bool allBought,
                              std::vector<glm::vec3> flightStarts, const Drops& goods) = 0;
    /// The background's own parts once it is made.
    virtual void SetUpBackground() {}
    /// The background's and its label's show.
    virtual void ShowBackground();
    /// Once the packs are filled, what the offer adds (a completion bonus).
    virtual void OnItemsFilled() {}

    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void BuildArt() override;
    void WriteCountdown(std::int32_t leftSeconds) override;
    PurchaseFlow::Settings PurchaseSettings() const override;
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;
    void OnPurchaseFailed(const PurchasingResult& result) override;

    /// The bound offer's current packs in its own order.
    std::vector<Core::Shared<BankLibItem>> CurrentPacks() const { return PacksOf(Offer().Get()); }
    /// Every pack view, the hard-currency panel and the window, from a buy tap until the pack's
    /// result has been shown; locking twice, or unlocking what is not locked, changes nothing.
    void Lock();
    void Unlock();
    bool IsLocked() const { return _locked; }
    const ItemInfo* FindItem(std::int32_t bankId) const;
    /// Forgets the art of a finished set so that the next load builds it afresh.
    void ClearArt();
    /// The next load fills the window afresh (the offer has moved on to its next set).
    void SetNotPrepared() {
        _prepared = false;
        _filled = false;
    }
    void RunItemsPreparation();

    Core::Ref<Stage::Animator> BackgroundAnimator() const { return _backgroundAnimator; }
    Core::Ref<Stage::Node> Background() const { return _background; }
    const std::vector<Core::Ref<Stage::Image>>& BoughtImages() const { return _boughtImages; }
    bool FirstFill() const { return !_filled; }

    std::vector<Core::Ref<UiPackBankItem>> _uiBankItems;
    std::vector<Core::Ref<Stage::Node>> _itemHardGroup;
    std::vector<Core::Ref<Stage::Animator>> _itemAnimators;
    Core::Ref<Stage::Node> _backgroundRect;
    std::vector<Core::Ref<Stage::Node>> _headRects;
    std::vector<Core::Ref<Stage::Node>> _additionalRects;
    std::vector<Core::Ref<Stage::Node>> _boundRects;
    std::vector<Core::Ref<Stage::Node>> _boughtRects;
    std::vector<Core::Ref<Stage::Node>> _offerGroupRects;
    /// Where the offer's head and pack views go: the window's frame (the window itself unbound).
    Core::Ref<Stage::Node> _artParent;

private:
    void RebuildItemsInfo();
    void FillItems();
    void BuildItems();
    void BuildItemPieces(std::size_t i);
    void PrepareAfterArt();
    Core::Routine ShowItems();
    Core::Routine HideItems();
    void OnBuyBankClick(const Core::Shared<BankLibItem>& bank, const std::vector<glm::vec3>& positions);
    Core::Ref<Stage::Node> PlaceArt(const std::string& name, const Core::Ref<Stage::Node>& anchor, bool underAnchor);

    BankType _offerType;
    std::vector<Core::Shared<BankLibItem>> _bankLibItems;
    std::vector<ItemInfo> _itemsInfo;
    Core::Ref<Stage::Text> _endTimer;
    Core::Ref<Stage::Node> _background;
    Core::Ref<Stage::Animator> _backgroundAnimator;
    std::vector<Core::Ref<Stage::Image>> _boughtImages;
    std::vector<Core::Ref<Stage::Node>> _madeBounds;
    std::vector<Core::Ref<Stage::Node>> _madeOfferGroups;
    std::vector<Core::Ref<Stage::Animator>> _animators;
    std::vector<Core::Ref<Stage::Node>> _madeHeads;
    std::vector<glm::vec3> _lastItemDropPositions;
    bool _prepared = false;
    bool _lastAllBought = false;
    bool _filled = false;
    bool _locked = false;
};

}  // namespace Quorlin::Game
