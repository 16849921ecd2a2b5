#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankDailyItem;
class BattlePass;
class BankLibItem;
class BankSimpleItem;
class BankWindow;
class BaseBankItem;
class PackBankItem;

/// One layout of the bank window (portrait or landscape): its slots, filled from the bank records
/// in a fixed order (the pass row, the first-purchase pack, the first pack row chosen around the
/// player's highest payment, the first simple row with the advert item last, then the cheapest
/// packs and the cheapest simple items), the slide-in of the views and their per-frame switch by
/// whether they are in view.
class BankItemsContent : public Stage::Component {
public:
    using Records = std::vector<Core::Shared<BankLibItem>>;

    /// The show animation addresses this many views.
    static constexpr std::size_t AnimatedViewCount = 12;
    /// The targeted simple selection gives at most this many records.
    static constexpr int TargetedSimpleCount = 3;

    // The selections, on records the library keeps ascending by `priceTargeting`.

    /// Sorts `list` in place by price, cheapest first (equal prices keep their order), and gives
    /// the first `count` of it.
    static Records GetSortedByPriceItems(int count, Records& list);
    /// `count` packs around the highest payment `maxPaid`; `sortedByPrice` is every pack by price.
    static Records TargetedPacks(int count, const Records& packs, const Records& sortedByPrice, double maxPaid);
    /// The simple records around the highest payment: the first or the last `count`, or the
    /// record just below the payment and the two after it above it.
    static Records TargetedSimples(int count, const Records& simples, double maxPaid);
    /// The place of the record in the list, -1 when absent.
    static int RankOf(const Records& list, const BankLibItem* record);

    void SetRootController(Core::Ref<BankWindow> window) { _rootController = std::move(window); }
    Core::Ref<BankWindow> RootController() const { return _rootController; }
    /// Fills every slot in order; with the slide-in the views wait at the screen's edge.
    void InitializeContent(bool slideIn);
    /// Removes the window's buy handler from every slot and clears the pass row.
    void DetachRootControllerListener();
    /// Slides the first twelve views in; `onDone` runs when the sequence completes.
    void AnimateShowContent(Core::Callback<void()> onDone);
    /// The pass row starts its character.
    void WinAnimateShowStart();
    void SetCanUpdate(bool value) { _canUpdate = value; }
    bool CanUpdate() const { return _canUpdate; }
    Core::Ref<Stage::ScrollRect> Scroll() const { return _scroll; }

    Records GetSortedPackItems(int count) const;
    Records GetSortedSingleItems(int count) const;

    Core::Ref<PackBankItem> FirstPayActionItem() const { return _firstPayActionItem; }
    const std::vector<Core::Ref<PackBankItem>>& FirstPackItems() const { return _firstPackItems; }
    const std::vector<Core::Ref<BankSimpleItem>>& FirstSimpleItems() const { return _firstSimpleItems; }
    const std::vector<Core::Ref<PackBankItem>>& SecondPackItems() const { return _secondPackItems; }
    const std::vector<Core::Ref<BankSimpleItem>>& SecondSimpleItems() const { return _secondSimpleItems; }
    Core::Ref<BankDailyItem> DailyItem() const { return _dailyItem; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

protected:
    virtual void SetText() = 0;
    virtual void PerformUpdate() {}

private:
    void CollectSlots();
    void SetupBpItem();
    /// The pass whose gold pass the bank offers: ready to show and not bought, regular before short.
    static Core::Ref<BattlePass> PassForBankRow();
    void SetupFirstPayItem();
    void SetupPackContent(int count, const std::vector<Core::Ref<PackBankItem>>& slots, bool usePriceSort);
    void SetupFirstSimpleContent();
    void SetupSimpleContent();
    void SetupDailyBonus();
    /// Fills the slots of a row in order, each with its record by `fill` (the slot, its place in
    /// the row, the record); a slot past the records is hidden. A filled slot takes the buy
    /// handler, shows and joins the window's views (`animated`: also those that slide in).
    template <class Item, class Fill>
    void FillRow(const std::vector<Core::Ref<Item>>& slots, const Records& records, bool animated, Fill fill);
    template <class Item>
    void DetachRow(const std::vector<Core::Ref<Item>>& slots);
    double MaxPaid() const;
    void OnBuyClick(const Core::Shared<BankLibItem>& record);

    Core::Ref<PackBankItem> _firstPayActionItem;
    // The rows are the slots below these nodes, in order.
    Core::Ref<Stage::Node> _firstPackRow, _firstSimpleRow, _secondPackRow, _secondSimpleRow;
    std::vector<Core::Ref<PackBankItem>> _firstPackItems;
    std::vector<Core::Ref<BankSimpleItem>> _firstSimpleItems;
    std::vector<Core::Ref<PackBankItem>> _secondPackItems;
    std::vector<Core::Ref<BankSimpleItem>> _secondSimpleItems;
    Core::Ref<BankDailyItem> _dailyItem;
    Core::Ref<Stage::Node> _contentTransform;
    Core::Ref<Stage::ScrollRect> _scroll;
    Core::Ref<Stage::Node> _packTitle;
    Core::Ref<BaseBankItem> _bpItem;
    Core::Ref<BankWindow> _rootController;
    Stage::Sequence _sequence;
    Records _sortedBankPackItems;
    bool _canUpdate = false;
    bool _collected = false;
};

/// The portrait layout: a packs title and a simple title over the one scrolling column.
class VerticalBankItemsContent : public BankItemsContent {
    STAGE_COMPONENT(VerticalBankItemsContent)

public:
    void Bind(Core::Fields& fields) override;

protected:
    void SetText() override;

private:
    Core::Ref<Stage::Text> _packsTitle;
    Core::Ref<Stage::Text> _simpleTitle;
};

/// The landscape layout: one title that names the packs while they fill the left half of the
/// window and the gems once the row has scrolled past.
class HorizontalBankItemsContent : public BankItemsContent {
    STAGE_COMPONENT(HorizontalBankItemsContent)

public:
    void Bind(Core::Fields& fields) override;

protected:
    void SetText() override { UpdateTitle(); }
    void PerformUpdate() override { UpdateTitle(); }

private:
    void UpdateTitle();

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Node> _packs;
    Core::Ref<Stage::Node> _leftHalf;
};

}  // namespace Quorlin::Game
