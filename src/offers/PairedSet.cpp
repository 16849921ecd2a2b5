/*
 * Chooses, stores and settles a set of two bank items, joined by a market item where the rules
 * have one. Prepare walks the sorted list and parks the second item and the market item;
 * StorePreparedSet then moves them, with the main item, into the current set and the saved entry.
 * OnSubItemBought counts the parts and hands over to Complete, which closes the run. The lasting
 * state lives in the saved entry of the offer passed in, and LoadFromData rebuilds the current set
 * from its ids.
 */
#include "offers/PairedSet.h"

#include <algorithm>
#include <exception>

#include "framework/Debug.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/OfferSubItemType.h"
#include "player/Player.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {
namespace {

using Save::SpecialOfferItem;
using Counter = SpecialOfferItem::CounterType;
using Mode = BaseSpecialOfferController::ECheckMode;

Core::Shared<MarketLibItem> MarketOfBundle(int bundleId) {
    auto market = MarketLibrary::Instance();
    return market ? market->GetItemByBundle(bundleId) : Core::Shared<MarketLibItem>();
}

Core::Shared<MarketLibItem> MarketItem(std::int32_t id) {
    auto market = MarketLibrary::Instance();
    // An id of 0 stands for no market item and is not looked up.
    return market && id != 0 ? market->GetItem(id) : Core::Shared<MarketLibItem>();
}

bool HasDecorSkin(const DropData& drop) {
    const auto& skins = drop.GetDecorSkins();
    return skins && !skins->empty();
}

}  // namespace

void PairedSet::ReloadItems(BankType type) {
    auto bank = BankLibrary::Instance();
    _orderedBankItems = bank ? bank->GetItemsByType(type) : BankItems();
    const bool bySequence = _rules == Rules::Simple;
    // Prepare pairs neighbours only, so items with equal keys must end up side by side: bundles 5,
    // 3, 5, 3 become 3, 3, 5, 5. The stable sort keeps the library's order within a pair, and that
    // order decides which item is the main one.
    std::stable_sort(
        _orderedBankItems.begin(), _orderedBankItems.end(),
        [bySequence](const Core::Shared<BankLibItem>& a, const Core::Shared<BankLibItem>& b) {
            return (bySequence ? BankLibItem::CompareBySequence(*a, *b) : BankLibItem::CompareByBundleId(*a, *b)) < 0;
        });
    // The prepared parts came from the previous list, so they are dropped with it; the current set
    // is left as it is.
    _secondPreparedBankItem = {};
    _preparedMarketItem = {};
}

bool PairedSet::SameKey(const BankLibItem& a, const BankLibItem& b) const {
    // This must stay the same key that ReloadItems sorts by, or partners would no longer be
    // neighbours.
    return _rules == Rules::Simple ? a.sequence == b.sequence : a.BundleId() == b.BundleId();
}

// The choice of the next set.

Core::Shared<BankLibItem> PairedSet::Prepare(BaseSpecialOfferController& offer) {
    // Only the main item is returned. The other parts wait in these members for StorePreparedSet,
    // and a search that finds nothing leaves both empty.
    _secondPreparedBankItem = {};
    _preparedMarketItem = {};
    auto player = Player::Instance();
    if (!player) return {};
    Core::Shared<BankLibItem> first;
    Core::Shared<MarketLibItem> market;
    for (const auto& item : _orderedBankItems) {
        // A targeting check that throws costs only its own item; the search goes on with the next
        // one.
        try {
            if (!player->CheckTargeting(item->targeting)) continue;
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", item->id, error.what());
            continue;
        }
        if (!first) {
            // The market item is found through the bundle of the first item, so a first item
            // without one cannot open a set.
            if (HasMarket()) {
                market = MarketOfBundle(item->BundleId());
                if (!market) {
                    Core::Debug::LogErrorFormat(
                        "WithImage PrepareNextMainBankItemForActivation: didn't find marketItem for bankitem id: {0}",
                        item->id);
                    continue;
                }
            }
            first = item;
            continue;
        }
        if (!SameKey(*first, *item)) {
            // Here the mismatched item opens a new pair: for sequences 1, 2, 2 the lone 1 is given
            // up and the two 2s are still paired.
            if (_rules == Rules::Simple) {
                first = item;
                continue;
            }
            Core::Debug::LogErrorFormat(
                "WithImage PrepareNextMainBankItemForActivation: didn't find pair for bankitem id: {0}", first->id);
            first = {};
            continue;
        }
        if (PairPasses(offer, first, item, market)) {
            _secondPreparedBankItem = item;
            _preparedMarketItem = market;
            return first;
        }
        // Both items of a refused pair are used up. For keys 1, 1, 2, 2 a refusal of the first
        // pair moves the search on to the second.
        first = {};
    }
    return {};
}

bool PairedSet::PairPasses(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& first,
                           const Core::Shared<BankLibItem>& second, const Core::Shared<MarketLibItem>& market) const {
    auto player = Player::Instance();
    // The level range is tested on the first item alone, and an exception counts as a refusal so
    // that Prepare can try the next pair.
    try {
        if (!player || !player->CheckAndUpdateLevelShowRange(first)) return false;
    } catch (const std::exception& error) {
        Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", first->id, error.what());
        return false;
    }
    const bool secondHasRanges = !second->showRanges.empty();
    const auto passes = [&](const Core::Shared<BankLibItem>& item, Mode mode) { return offer.CheckLimits(item, mode); };
    switch (_rules) {
        case Rules::Simple:
            // Each half of the limits may be met by a different item. If the first passes all but
            // its range and the second passes only its range, the pair is accepted, which testing
            // each item with Everything would refuse.
            if (secondHasRanges)
                return (passes(first, Mode::WithoutRange) || passes(second, Mode::WithoutRange)) &&
                       (passes(first, Mode::RangeOnly) || passes(second, Mode::RangeOnly));
            return passes(first, Mode::Everything) || passes(second, Mode::Everything);
        // One part within its limits is enough. When the second item has show ranges its own
        // limits are not asked, and the first item or the market item has to pass.
        case Rules::WithImage:
            if (secondHasRanges) return passes(first, Mode::Everything) || offer.CheckLimits(market, first);
            return passes(first, Mode::Everything) || passes(second, Mode::Everything) ||
                   offer.CheckLimits(market, first);
        case Rules::Double:
            if (secondHasRanges) return passes(first, Mode::Everything);
            return passes(first, Mode::Everything) || passes(second, Mode::Everything);
    }
    return false;
}

// Activation and counting.

void PairedSet::StorePreparedSet(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& main) {
    // Purchases of a set left incomplete in its run are forgotten: its counters settle first.
    ReturnToFullBuyCount(offer);
    // The settling call above works from the old bankIds and marketId, so it has to run before
    // they are overwritten here.
    auto& data = *offer._data;
    _currentMarketItem = _preparedMarketItem;
    data.marketId = _currentMarketItem ? _currentMarketItem->id : 0;
    _currentBankItems = {main};
    if (_secondPreparedBankItem) _currentBankItems.push_back(_secondPreparedBankItem);
    data.bankIds.clear();
    for (const auto& item : _currentBankItems) data.bankIds.push_back(item->id);
    _secondPreparedBankItem = {};
    _preparedMarketItem = {};
}

void PairedSet::AddShowCount(BaseSpecialOfferController& offer) const {
    auto& data = *offer._data;
    for (const auto id : data.bankIds)
        SpecialOfferItem::ChangeItemBuyOrShowCount(data.boughtBankItems, id, Counter::Show, 1, true);
    // Level shows are counted for the main item alone, in line with PairPasses, which tests that
    // range on the first item.
    const auto& main = offer.CurrentMainBankItem();
    if (main && !main->showRanges.empty())
        if (auto player = Player::Instance()) player->AddShowToLevelShowRangeItem(main->id);
    if (HasMarket() && data.marketId != 0)
        SpecialOfferItem::ChangeItemBuyOrShowCount(data.boughtMarketItems, data.marketId, Counter::Show, 1, true);
}

void PairedSet::ReturnToFullBuyCount(BaseSpecialOfferController& offer) const {
    auto& data = *offer._data;
    // Without this, a part bought in an unfinished set would still test as bought when a later set
    // contains it.
    for (const auto id : data.bankIds) SpecialOfferItem::ChangeItemBuyCountToFull(data.boughtBankItems, id);
    if (HasMarket() && data.marketId != 0)
        SpecialOfferItem::ChangeItemBuyCountToFull(data.boughtMarketItems, data.marketId);
}

// Purchases.

bool PairedSet::TestSubItemBought(const BaseSpecialOfferController& offer, OfferSubItemType subItemType,
                                  std::int32_t subItemId) const {
    const auto& data = *offer._data;
    // Bank and market ids are counted in separate lists, so the same number in both does not mix.
    const auto& list = subItemType == OfferSubItemType::Market ? data.boughtMarketItems : data.boughtBankItems;
    return SpecialOfferItem::TestItemBought(list, subItemId, true);
}

bool PairedSet::IsInSet(OfferSubItemType subItemType, std::int32_t subItemId) const {
    if (subItemType == OfferSubItemType::Market) return _currentMarketItem && _currentMarketItem->id == subItemId;
    return std::any_of(_currentBankItems.begin(), _currentBankItems.end(),
                       [subItemId](const Core::Shared<BankLibItem>& item) { return item->id == subItemId; });
}

bool PairedSet::OnSubItemBought(BaseSpecialOfferController& offer, OfferSubItemType subItemType, std::int32_t subItemId,
                                std::int32_t timeStamp) {
    bool isAllBought = false;
    // An id outside the current set skips the counting and goes straight to Complete, with false
    // as the result.
    if (IsInSet(subItemType, subItemId)) {
        auto& data = *offer._data;
        auto& list = subItemType == OfferSubItemType::Market ? data.boughtMarketItems : data.boughtBankItems;
        SpecialOfferItem::ChangeItemBuyOrShowCount(list, subItemId, Counter::Buy, 1, true);
        const auto bought = [&](OfferSubItemType type, std::int32_t id) { return TestSubItemBought(offer, type, id); };
        // The size test guards the two index reads, since LoadFromData may have found fewer than
        // two items.
        bool complete = _currentBankItems.size() >= 2 && bought(OfferSubItemType::Bank, _currentBankItems[0]->id) &&
                        bought(OfferSubItemType::Bank, _currentBankItems[1]->id);
        if (HasMarket())
            complete = complete && _currentMarketItem && bought(OfferSubItemType::Market, _currentMarketItem->id);
        // An unfinished set is only saved and its run goes on. With bank items 11 and 12 and
        // market item 40, buying 11 and then 40 returns false both times, and buying 12 completes
        // the set.
        if (!complete) {
            offer.SaveState();
            return false;
        }
        isAllBought = true;
        // The first item's buy count is handed to all parts as their full count, so they settle on
        // one number: a count of 3 gives 3 to each. This must precede Complete, which replaces the
        // current bank items.
        const auto settled =
            SpecialOfferItem::GetItemBuyOrShowCount(data.boughtBankItems, _currentBankItems[0]->id, Counter::Buy);
        for (const auto& item : _currentBankItems)
            SpecialOfferItem::ChangeItemFullBuyCount(data.boughtBankItems, item->id, settled, false);
        // The market item cannot be empty here, because the set would not have counted as complete
        // without it.
        if (HasMarket())
            SpecialOfferItem::ChangeItemFullBuyCount(data.boughtMarketItems, _currentMarketItem->id, settled, false);
    }
    Complete(offer, subItemType, subItemId, timeStamp);
    return isAllBought;
}

void PairedSet::Complete(BaseSpecialOfferController& offer, OfferSubItemType subItemType, std::int32_t subItemId,
                         std::int32_t timeStamp) {
    auto& data = *offer._data;
    // A set finished by its market part keeps its main item: the after-buy cooldown and the
    // active types read it.
    if (subItemType == OfferSubItemType::Bank || _rules == Rules::Simple) {
        // The part bought last becomes the main item: buying 11 and then 12 leaves 12 in bankId.
        data.bankId = subItemId;
    } else if (!offer.CurrentMainBankItem()) {
        data.bankId = _currentBankItems.empty() ? 0 : _currentBankItems.front()->id;
    }
    auto main = BaseSpecialOfferController::FindBankItem(data.bankId);
    offer.SetCurrentMainBankItem(main);
    _currentBankItems.clear();
    data.bankIds.clear();
    if (main) {
        // The main item is stored twice because TestDataIsConsistent accepts only two ids that
        // share a key, the first equal to bankId. A finished set thus still has the expected shape
        // at the next start.
        _currentBankItems = {main, main};
        data.bankIds = {main->id, main->id};
    }
    // The stamp is written before the save and the owner's check, so both work with the finished
    // purchase.
    data.beginBuyTime = offer.PurchaseStamp(timeStamp);
    offer.SaveState();
    offer.UpdateOwner();
}

DropDataList PairedSet::AutoBuy(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& bankItem) {
    if (!bankItem) return {};
    bool recorded = false;
    bool completed = false;
    // A part already bought in this set is not counted a second time; its full drop is returned
    // below.
    if (IsInSet(OfferSubItemType::Bank, bankItem->id) &&
        !TestSubItemBought(offer, OfferSubItemType::Bank, bankItem->id)) {
        completed = OnSubItemBought(offer, OfferSubItemType::Bank, bankItem->id, BaseSpecialOfferController::Now);
        recorded = true;
    }
    if (_rules == Rules::Simple || !recorded || completed) return bankItem->drop;
    // The room decor comes with the whole set only.
    DropDataList drops = bankItem->drop;
    // Only the first drop with a decor skin is taken out, and the part that completes the set
    // returns its drop whole.
    auto decor = std::find_if(drops.begin(), drops.end(), HasDecorSkin);
    if (decor != drops.end()) drops.erase(decor);
    return drops;
}

// The start-up check and loading.

bool PairedSet::TestDataIsConsistent(BaseSpecialOfferController& offer) const {
    // The check also repairs the entry it reads, filling in a missing bankId or marketId where it
    // can be derived.
    auto& data = *offer._data;
    if (data.bankId == 0) {
        // No main item and no ids means that no set is stored, which is valid. With ids 11 and 12
        // and no main item, bankId becomes 11.
        if (data.bankIds.empty()) return true;
        data.bankId = data.bankIds.front();
    }
    if (data.bankId == 0 || data.bankIds.size() != 2 || data.bankIds.front() != data.bankId) return false;
    auto first = BaseSpecialOfferController::FindBankItem(data.bankIds[0]);
    auto second = BaseSpecialOfferController::FindBankItem(data.bankIds[1]);
    if (!first || !second || !SameKey(*first, *second)) return false;
    if (!HasMarket()) return true;
    if (data.marketId == 0)
        if (auto market = MarketOfBundle(first->BundleId())) data.marketId = market->id;
    auto market = MarketItem(data.marketId);
    auto bundle = market ? market->Bundle() : Core::Shared<BundleLibItem>();
    // The bundles are compared by address, so both items must refer to the very same bundle
    // record.
    return bundle && first->Bundle() && bundle.Get() == first->Bundle().Get();
}

void PairedSet::ResetDataConsistency(BaseSpecialOfferController& offer) const {
    offer._data->boughtBankItems.clear();
    offer._data->boughtMarketItems.clear();
}

void PairedSet::LoadFromData(const BaseSpecialOfferController& offer) {
    const auto& data = *offer._data;
    _currentBankItems.clear();
    // Ids that the library no longer knows are left out, so the current set can be shorter than
    // the saved list.
    for (const auto id : data.bankIds)
        if (auto item = BaseSpecialOfferController::FindBankItem(id)) _currentBankItems.push_back(item);
    if (HasMarket()) _currentMarketItem = MarketItem(data.marketId);
}

}  // namespace Quorlin::Game
