#pragma once

#include <cstdint>
#include <utility>

#include "offers/BaseSpecialOfferController.h"
#include "offers/SingleItemChoice.h"

namespace Quorlin::Game {

/// An offer that shows one bank item of its type at a time, over the base of its kind.
template <class Base>
class SingleItemOffer : public Base {
public:
    SingleItemOffer(BankType type, Core::Shared<Save::SpecialOfferItem> data)
        : Base(type, std::move(data)), _bankItems(SingleItemChoice::ItemsOf(type)) {}

    /// Records a purchase of the bank item. Pass the server time, or -1 for now; the stamp never
    /// falls before the activation.
    void OnBought(std::int32_t bankItemId, std::int32_t timeStamp = BaseSpecialOfferController::Now) {
        SingleItemChoice::OnBought(*this, bankItemId, timeStamp);
    }
    DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) override {
        return SingleItemChoice::AutoBuy(*this, bankItem);
    }
    const SingleItemChoice::BankItems& BankItems() const { return _bankItems; }

protected:
    Core::Shared<BankLibItem> PrepareNextMainBankItemForActivation() override {
        return SingleItemChoice::Prepare(*this, _bankItems);
    }
    void ReloadRecords() override {
        Base::ReloadRecords();
        _bankItems = SingleItemChoice::ItemsOf(this->Type());
    }

private:
    SingleItemChoice::BankItems _bankItems;
};

}  // namespace Quorlin::Game
