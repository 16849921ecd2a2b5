/*
 * Keeps a subscription's progress in the saved offer data: OnBought opens a run with its first day
 * already counted, TryGetDailyReward moves the counter on by the days DaysPayable allows, and the
 * take that reaches countDays closes the run and resets its fields. Days are compared as local
 * calendar days, not as spans of 24 hours. The bank record is cached and replaced in
 * ReloadRecords; without one CountDays is 0 and OnBought records nothing.
 */
#include "offers/SubscriptionOfferController.h"

#include <algorithm>

#include "framework/game/TimeUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "offers/SingleItemChoice.h"
#include "player/Player.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {
namespace {

using Save::SpecialOfferItem;
using Utils::TimeUtil;

constexpr std::int64_t DAY = 86400;

std::int64_t LocalSeconds(std::int64_t utc) { return utc + TimeUtil::UtcOffsetSeconds(utc); }

// Plain division cuts toward zero, which would put the seconds just before day 0 into day 0: for
// -1 and 86400 it gives 0, and the correction makes that -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t LocalDay(std::int64_t utc) { return FloorDiv(LocalSeconds(utc), DAY); }

}  // namespace

SubscriptionOfferController::SubscriptionOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
    : BaseSpecialOfferController(type, std::move(data)),
      _bankItem(SingleItemChoice::FirstOf(BankType::SubscriptionDisposable)) {}

void SubscriptionOfferController::ReloadRecords() {
    _bankItem = SingleItemChoice::FirstOf(BankType::SubscriptionDisposable);
}

std::int32_t SubscriptionOfferController::CountDays() const { return _bankItem ? _bankItem->countDays : 0; }

Core::Shared<BankLibItem> SubscriptionOfferController::PrepareNextMainBankItemForActivation() {
    auto player = Player::Instance();
    if (!_bankItem || !player || !player->CheckTargeting(_bankItem->targeting)) return {};
    return _bankItem;
}

void SubscriptionOfferController::OnBought(std::int32_t timeStamp) {
    if (!_bankItem) return;
    auto& data = *Data();
    data.bankId = _bankItem->id;
    SetCurrentMainBankItem(_bankItem);
    const auto bought = SpecialOfferItem::ChangeItemBuyOrShowCount(data.boughtBankItems, _bankItem->id,
                                                                   SpecialOfferItem::CounterType::Buy, 1, true);
    SpecialOfferItem::ChangeItemFullBuyCount(data.boughtBankItems, _bankItem->id, bought, false);
    data.beginBuyTime = PurchaseStamp(timeStamp);
    // Daily rewards count local calendar days of the game clock.
    data.lastDailyRewardTimestamp = TimeUtil::GetTimestamp();
    // The purchase uses up day one: with countDays 7, DaysPayable has 6 left to give.
    data.dailyRewardCounter = 1;
    SaveState();
    UpdateOwner();
}

DropDataList SubscriptionOfferController::AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) {
    if (!bankItem) return {};
    OnBought(Now);
    return bankItem->drop;
}

bool SubscriptionOfferController::CanGetDailyReward() const {
    const auto& data = *Data();
    const std::int64_t now = TimeUtil::GetTimestamp();
    // The last test matters when the clock has been set back to an earlier day: that is a
    // different day too, yet it earns nothing.
    return data.dailyRewardCounter < CountDays() &&
           !TimeUtil::IsSameDay(static_cast<double>(now), static_cast<double>(data.lastDailyRewardTimestamp)) &&
           now >= data.lastDailyRewardTimestamp;
}

std::int32_t SubscriptionOfferController::GetDaysDifference(std::int64_t timeStamp) const {
    const auto& data = *Data();
    const std::int64_t last = data.lastDailyRewardTimestamp;
    if (LocalDay(timeStamp) == LocalDay(last)) return 0;
    // The end of the subscription, moved back by the time of day of t.
    const std::int64_t local = LocalSeconds(timeStamp);
    const std::int64_t timeOfDay = local - FloorDiv(local, DAY) * DAY;
    // For countDays 7 and a purchase on day 10 at 12:00, a take on day 20 at 15:00 gives an end of
    // day 16, 21:00, so 6 days after a last reward on day 10. A take at 09:00 gives day 17, 03:00,
    // so 7 days, which DaysPayable cuts to the 6 left.
    const std::int64_t end = LocalSeconds(data.beginBuyTime) + std::int64_t{CountDays()} * DAY - timeOfDay;
    const std::int64_t upperDay = local < end ? FloorDiv(local, DAY) : FloorDiv(end, DAY);
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, upperDay - LocalDay(last)));
}

std::int32_t SubscriptionOfferController::DaysPayable(std::int64_t timeStamp) const {
    const std::int32_t left = std::max(0, CountDays() - Data()->dailyRewardCounter);
    return std::min(left, GetDaysDifference(timeStamp));
}

std::int32_t SubscriptionOfferController::TryGetDailyReward() {
    auto& data = *Data();
    const std::int64_t now = TimeUtil::GetTimestamp();
    // Worked out before the stamp moves to now, since DaysPayable measures from the old stamp.
    const std::int32_t paid = DaysPayable(now);
    data.dailyRewardCounter += paid;
    data.lastDailyRewardTimestamp = now;
    if (data.dailyRewardCounter >= CountDays()) {
        DiscountStarted.Raise();
        data.beginShowTime = ServerNow();
        data.beginBuyTime = 0;
        data.dailyRewardCounter = 0;
        data.lastDailyRewardTimestamp = 0;
    }
    SaveState();
    return paid;
}

}  // namespace Quorlin::Game
