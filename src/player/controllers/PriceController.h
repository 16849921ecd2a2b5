#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "library/rewards/Price.h"
#include "player/PlayerSubcontroller.h"
#include "player/controllers/TransactionList.h"

namespace Quorlin::Game {

class MoneyController;
class LiveController;

/// One open animated payment: a copy of the price, lowered by each part that lands on the HUD.
class PriceTransaction : public Core::Object {
public:
    PriceTransaction(std::int32_t id, Price price) : _id(id), _price(std::move(price)) {}

    std::int32_t ID() const { return _id; }
    const Price& GetPrice() const { return _price; }
    void DeductPart(const PriceItem& part) { _price.SubstractPricePart(part); }
    bool IsCompleted() const { return _price.IsEmpty(); }

private:
    std::int32_t _id;
    Price _price;
};

/// Decides whether the player can pay a price and pays it from the currencies and lives,
/// at once or animated: the real values change at once and the HUD's price flights pay the
/// displayed values part by part.
class PriceController : public PlayerSubcontroller {
public:
    PriceController();
    ~PriceController() override;

    void ReloadData(const Shared<Save::PlayerData>& /*data*/) override {}
    void Clear() override;
    /// Takes the money and lives controllers from the Player.
    void Init() override;
    void Dispose() override { Clear(); }

    bool CheckCanPayPrice(const Price& price) const;
    void PayInstantPrice(const Price& price);
    void PayFakePrice(const Price& price);
    void PayRealPrice(const Price& price);
    /// The real payment of a quest whose displayed price was taken already.
    void PayQuestPrice(const Price& price) { PayRealPrice(price); }
    /// Pays the real values and opens a transaction for the flights; returns its id.
    std::int32_t PayAnimatedPrice(const Price& price);
    /// Opens a transaction without paying anything; returns its id.
    std::int32_t GetTransactionId(const Price& price);
    /// One part of a price landed on the HUD.
    void PayPricePart(const PriceItem& part, std::int32_t transactionId);
    /// Pays one part on the displayed values.
    void PayPriceItem(const PriceItem& part);
    void CloseTransaction(const Shared<PriceTransaction>& transaction);
    /// Sends the player where the missing currency comes from: the bank for hard currency,
    /// the meta tutorial for soft. `onDone` is not called.
    void ShowCantPayPrice(const Price& price, Core::Callback<void()> onDone);

    const std::vector<Shared<PriceTransaction>>& Transactions() const { return _transactions.Items(); }

private:
    Ref<MoneyController> _moneyController;
    Ref<LiveController> _livesController;
    TransactionList<PriceTransaction, &PriceTransaction::ID> _transactions;
};

}  // namespace Quorlin::Game
