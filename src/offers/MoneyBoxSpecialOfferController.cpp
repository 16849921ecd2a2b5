/*
 * Keeps a crystal counter in the offer's saved entry: ActivatePrepared empties it,
 * AddCollectedCoinCount raises it and AutoBuyBankItemForPendingPurchase pays it out. A climb that
 * reaches the item's minimum or maximum clears windowShowedInCurrentCondition, so the window is
 * wanted again until OnShowSpecialWindow sets the flag. Purchases are recorded by OnBought, which
 * fills the saved entry before it saves and lets the owner run its check.
 */
#include "offers/MoneyBoxSpecialOfferController.h"

#include <algorithm>

#include "framework/Debug.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "offers/SingleItemChoice.h"
#include "player/Player.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {
namespace {

constexpr int CURRENCY_DROP = 1;
constexpr int HARD_CURRENCY = 2;

}  // namespace

MoneyBoxSpecialOfferController::MoneyBoxSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
    : BaseSpecialOfferController(type, std::move(data)), _bankItem(SingleItemChoice::FirstOf(BankType::MoneyBox)) {}

void MoneyBoxSpecialOfferController::ReloadRecords() { _bankItem = SingleItemChoice::FirstOf(BankType::MoneyBox); }

Core::Shared<BankLibItem> MoneyBoxSpecialOfferController::PrepareNextMainBankItemForActivation() {
    auto player = Player::Instance();
    if (!_bankItem || !player || !player->CheckTargeting(_bankItem->targeting)) return {};
    return _bankItem;
}

void MoneyBoxSpecialOfferController::ActivatePrepared(std::int32_t timeStamp) {
    // With no prepared item the method leaves at once, so a box already filling keeps its crystals
    // and its window flag.
    if (!PreparedMainBankItem()) return;
    BaseSpecialOfferController::ActivatePrepared(timeStamp);
    auto& data = *Data();
    data.crystalsInMoneyBox = 0;
    data.prevCrystalsInMoneyBox = 0;
    data.windowShowedInCurrentCondition = false;
}

std::int32_t MoneyBoxSpecialOfferController::CollectedCrystalCount() const { return Data()->crystalsInMoneyBox; }

std::int32_t MoneyBoxSpecialOfferController::PrevCollectedCrystalCount() const {
    return Data()->prevCrystalsInMoneyBox;
}

void MoneyBoxSpecialOfferController::SetPrevCollectedCoinCount(std::int32_t count) {
    Data()->prevCrystalsInMoneyBox = count;
}

std::int32_t MoneyBoxSpecialOfferController::CrystalsForLevel() const {
    const auto& item = CurrentMainBankItem() ? CurrentMainBankItem() : _bankItem;
    auto control = ControlLibrary::Instance();
    const auto& client = control ? control->Client() : Core::Shared<ControlClient>();
    const std::int32_t perLevel = client ? std::max(0, client->moneyBoxCrystallsForLevel) : 0;
    if (!item) return 0;
    // With a maximum of 100, 90 held and 20 per level, the room is 10 and the level adds 10; with
    // 100 held it adds 0.
    const std::int32_t room = std::max(0, item->maxCurrency - Data()->crystalsInMoneyBox);
    return std::min(perLevel, room);
}

void MoneyBoxSpecialOfferController::AddCollectedCoinCount(std::int32_t addCount) {
    auto& data = *Data();
    const std::int32_t previous = data.crystalsInMoneyBox;
    // The sum is not cut at the capacity here, so callers should pass an amount already limited by
    // CrystalsForLevel.
    data.crystalsInMoneyBox += addCount;
    TryResetShowFlag(previous, data.crystalsInMoneyBox);
}

void MoneyBoxSpecialOfferController::TryResetShowFlag(std::int32_t previousCount, std::int32_t currentCount) {
    const auto& item = CurrentMainBankItem();
    if (!item) return;
    // Only the step that reaches a threshold counts: for a threshold of 50, going from 40 to 50 is
    // a crossing and from 50 to 60 is not.
    const auto crossed = [&](std::int32_t threshold) { return previousCount < threshold && threshold <= currentCount; };
    if (crossed(item->minCurrency) || crossed(item->maxCurrency)) Data()->windowShowedInCurrentCondition = false;
}

void MoneyBoxSpecialOfferController::OnProgressShowed() {
    Data()->prevCrystalsInMoneyBox = Data()->crystalsInMoneyBox;
    SaveState();
}

bool MoneyBoxSpecialOfferController::WantsToShowSpecialWindowLogic(bool) {
    return !Data()->windowShowedInCurrentCondition;
}

void MoneyBoxSpecialOfferController::OnShowSpecialWindow() {
    // The session flag is set on each showing, while the saved flag and the save request follow
    // only the first showing since the saved flag was cleared.
    _specialWindowWasShownInCurrentSession = true;
    if (Data()->windowShowedInCurrentCondition) return;
    Data()->windowShowedInCurrentCondition = true;
    SaveState();
}

void MoneyBoxSpecialOfferController::OnBought(std::int32_t timeStamp) {
    if (!_bankItem) return;
    auto& data = *Data();
    data.bankId = _bankItem->id;
    SetCurrentMainBankItem(_bankItem);
    data.beginBuyTime = PurchaseStamp(timeStamp);
    SaveState();
    UpdateOwner();
}

DropDataList MoneyBoxSpecialOfferController::AutoBuyBankItemForPendingPurchase(
    const Core::Shared<BankLibItem>& bankItem) {
    if (!bankItem) return {};
    // The amount must be read before OnBought, because that call runs the owner's check and an
    // activation would zero the counter. An empty box pays the item's maximum instead.
    std::int32_t amount = Data()->crystalsInMoneyBox;
    if (amount == 0) amount = bankItem->maxCurrency;
    if (amount == 0) {
        Core::Debug::LogError("AutoBuyBankItemForPendingPurchase: coinsToGive moneyBox is 0");
        return bankItem->drop;
    }
    OnBought(Now);
    return CreateCrystalsDrop(amount);
}

DropDataList MoneyBoxSpecialOfferController::CreateCrystalsDrop(std::int32_t amount) {
    DropData drop;
    drop.id = CURRENCY_DROP;
    drop.data.currency = std::vector<DropData::Currency>{{HARD_CURRENCY, amount}};
    return {drop};
}

bool MoneyBoxSpecialOfferController::TestDataIsConsistent(std::int32_t timeStamp) {
    return BaseSpecialOfferController::TestDataIsConsistent(timeStamp) && _bankItem && Data()->bankId == _bankItem->id;
}

void MoneyBoxSpecialOfferController::ResetDataConsistency() {
    // This override drops the buy and show counts but does not itself touch the crystal counters,
    // which ActivatePrepared zeroes.
    BaseSpecialOfferController::ResetDataConsistency();
    Data()->boughtBankItems.clear();
    Data()->boughtMarketItems.clear();
}

}  // namespace Quorlin::Game
