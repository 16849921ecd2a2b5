#pragma once

#include <cstdint>
#include <utility>

#include "offers/BaseSpecialOfferController.h"
#include "offers/OfferSubItemType.h"
#include "offers/PairedSet.h"

namespace Quorlin::Game {

/// An offer that shows a set of two bank items at once, over the base of its kind.
template <class Base>
class PairedItemOffer : public Base {
public:
    PairedItemOffer(BankType type, Core::Shared<Save::SpecialOfferItem> data, PairedSet::Rules rules)
        : Base(type, std::move(data)), _set(rules) {
        _set.ReloadItems(type);
    }

    const PairedSet::BankItems& CurrentBankItems() const { return _set.CurrentBankItems(); }
    /// Bought again since the set's counters were last settled.
    bool TestSubItemBought(OfferSubItemType subItemType, std::int32_t subItemId) const {
        return _set.TestSubItemBought(*this, subItemType, subItemId);
    }
    /// Records one part at the server time (-1: now; never before the activation) and tells
    /// whether the whole set is now bought.
    void OnSubItemBought(OfferSubItemType subItemType, std::int32_t subItemId, std::int32_t timeStamp,
                         bool& isAllBought) {
        isAllBought = _set.OnSubItemBought(*this, subItemType, subItemId, timeStamp);
    }
    void ActivatePrepared(std::int32_t timeStamp) override {
        if (!this->PreparedMainBankItem()) return;
        _set.StorePreparedSet(*this, this->PreparedMainBankItem());
        Base::ActivatePrepared(timeStamp);
    }
    DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) override {
        return _set.AutoBuy(*this, bankItem);
    }

protected:
    Core::Shared<BankLibItem> PrepareNextMainBankItemForActivation() override { return _set.Prepare(*this); }
    void AddShowCount() override { _set.AddShowCount(*this); }
    void ReturnToFullBuyCount() override { _set.ReturnToFullBuyCount(*this); }
    bool TestDataIsConsistent(std::int32_t timeStamp) override {
        return Base::TestDataIsConsistent(timeStamp) && _set.TestDataIsConsistent(*this);
    }
    void ResetDataConsistency() override {
        Base::ResetDataConsistency();
        _set.ResetDataConsistency(*this);
    }
    void LoadFromData() override {
        Base::LoadFromData();
        _set.LoadFromData(*this);
    }
    void ReloadRecords() override {
        Base::ReloadRecords();
        _set.ReloadItems(this->Type());
    }

    PairedSet _set;
};

}  // namespace Quorlin::Game
