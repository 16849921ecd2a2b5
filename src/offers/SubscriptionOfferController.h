#pragma once

#include <cstdint>

#include "base/Event.h"
#include "offers/BaseSpecialOfferController.h"

namespace Quorlin::Game {

/// The subscription: bought once, it pays a daily reward on each local calendar day for
/// `countDays` days, then starts a new run in its discount form.
class SubscriptionOfferController : public BaseSpecialOfferController {
public:
    SubscriptionOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data);

    const Core::Shared<BankLibItem>& BankItem() const { return _bankItem; }
    /// Records the purchase (its day counts as the first rewarded day). Pass the server time, or
    /// -1 for now; the stamp never falls before the activation.
    void OnBought(std::int32_t timeStamp = Now);
    DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) override;
    /// A day's reward may be taken now (game clock, local calendar days).
    bool CanGetDailyReward() const;
    /// Takes the reward of every day since the last one, at most up to `countDays`, and tells how
    /// many days it paid; the last day ends the subscription and raises DiscountStarted.
    std::int32_t TryGetDailyReward();
    /// Local calendar days from the last reward to the game-clock time, bounded by the
    /// subscription's end.
    std::int32_t GetDaysDifference(std::int64_t timeStamp) const;
    /// The days a take at the game-clock time pays: each day since the last reward, but never a
    /// day past the subscription's `countDays`.
    std::int32_t DaysPayable(std::int64_t timeStamp) const;

    /// The subscription ended with its last day: an open window switches to its discount form.
    Core::Event<> DiscountStarted;

protected:
    void ReloadRecords() override;
    Core::Shared<BankLibItem> PrepareNextMainBankItemForActivation() override;

private:
    std::int32_t CountDays() const;

    Core::Shared<BankLibItem> _bankItem;
};

}  // namespace Quorlin::Game
