#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

enum class BankType;
enum class OfferSubItemType : std::int32_t;
class BankLibItem;
class MarketLibItem;
class BaseSpecialOfferController;

/// The set of two bank items (and, for the with-image offer, a market item) that an offer shows
/// at once; the offer counts as bought when every part is. Three rule sets say how items pair
/// and which limits a pair must pass.
class PairedSet {
public:
    enum class Rules : std::int32_t {
        /// Pairs by equal `sequence`.
        Simple = 0,
        /// Pairs by equal bundle, with the market item of that bundle.
        WithImage = 1,
        /// Pairs by equal bundle.
        Double = 2,
    };
    using BankItems = std::vector<Core::Shared<BankLibItem>>;

    explicit PairedSet(Rules rules) : _rules(rules) {}

    Rules GetRules() const { return _rules; }
    const BankItems& CurrentBankItems() const { return _currentBankItems; }
    const Core::Shared<MarketLibItem>& CurrentMarketItem() const { return _currentMarketItem; }
    const BankItems& OrderedBankItems() const { return _orderedBankItems; }

    /// Takes the bank items of the type from the library, ordered by the pairing key.
    void ReloadItems(BankType type);
    /// The main item of the next set (its partner and market item are kept for the activation).
    Core::Shared<BankLibItem> Prepare(BaseSpecialOfferController& offer);
    /// Before the base activation: the buy counts of the ending set are settled and the prepared
    /// set is stored, so that the activation counts its shows on the new set.
    void StorePreparedSet(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& main);
    void AddShowCount(BaseSpecialOfferController& offer) const;
    void ReturnToFullBuyCount(BaseSpecialOfferController& offer) const;
    bool TestSubItemBought(const BaseSpecialOfferController& offer, OfferSubItemType subItemType,
                           std::int32_t subItemId) const;
    /// Records one part; true when the set is now complete (the offer then ends as bought).
    bool OnSubItemBought(BaseSpecialOfferController& offer, OfferSubItemType subItemType, std::int32_t subItemId,
                         std::int32_t timeStamp);
    DropDataList AutoBuy(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& bankItem);
    /// The checks after the base's; may repair `bankId` and `marketId`.
    bool TestDataIsConsistent(BaseSpecialOfferController& offer) const;
    void ResetDataConsistency(BaseSpecialOfferController& offer) const;
    void LoadFromData(const BaseSpecialOfferController& offer);

private:
    bool SameKey(const BankLibItem& a, const BankLibItem& b) const;
    bool PairPasses(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& first,
                    const Core::Shared<BankLibItem>& second, const Core::Shared<MarketLibItem>& market) const;
    bool HasMarket() const { return _rules == Rules::WithImage; }
    bool IsInSet(OfferSubItemType subItemType, std::int32_t subItemId) const;
    void Complete(BaseSpecialOfferController& offer, OfferSubItemType subItemType, std::int32_t subItemId,
                  std::int32_t timeStamp);

    Rules _rules;
    BankItems _orderedBankItems;
    BankItems _currentBankItems;
    Core::Shared<BankLibItem> _secondPreparedBankItem;
    Core::Shared<MarketLibItem> _currentMarketItem;
    Core::Shared<MarketLibItem> _preparedMarketItem;
};

}  // namespace Quorlin::Game
