/*
 * Pays prices on two sets of values, the real ones and the fake ones that the HUD displays,
 * through the money and lives controllers. An instant payment lowers both sets together. An
 * animated one lowers the real set at once and opens a transaction; PayPricePart then lowers the
 * displayed set as parts land and closes the transaction when nothing of its price is left. Init
 * has to run before a check or a payment, since these go straight to the two controllers.
 */
#include "player/controllers/PriceController.h"

#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"

namespace Quorlin::Game {

PriceController::PriceController() = default;
PriceController::~PriceController() = default;

void PriceController::Clear() {
    _moneyController.Reset();
    _livesController.Reset();
    _transactions.Clear();
}

void PriceController::Init() {
    auto player = Player::Instance();
    _moneyController = player->Money();
    _livesController = player->Lives();
}

bool PriceController::CheckCanPayPrice(const Price& price) const {
    bool canPay = true;
    for (const auto& item : price.moneyPriceItems)
        if (!_moneyController->HasEnough(*item)) canPay = false;
    if (price.lives && _livesController->Count() < price.lives->value) canPay = false;
    return canPay;
}

void PriceController::PayInstantPrice(const Price& price) {
    PayFakePrice(price);
    PayRealPrice(price);
}

void PriceController::PayFakePrice(const Price& price) {
    // The change methods take a delta, so an item of value 50 is passed as -50.
    for (const auto& item : price.moneyPriceItems) _moneyController->ChangeFakeMoneyData(item->id, -item->value);
    if (price.lives) _livesController->ChangeFakeLivesData(-price.lives->value, false);
}

void PriceController::PayRealPrice(const Price& price) {
    for (const auto& item : price.moneyPriceItems) _moneyController->ChangeRealMoneyData(item->id, -item->value);
    if (price.lives) _livesController->ChangeRealLivesData(-price.lives->value, false);
}

std::int32_t PriceController::PayAnimatedPrice(const Price& price) {
    PayRealPrice(price);
    return GetTransactionId(price);
}

std::int32_t PriceController::GetTransactionId(const Price& price) {
    // Earlier flights land first, so their transactions are settled before a new one opens.
    if (auto flights = PlayerPorts::RewardFlights) flights->CompleteRunningFlights();
    // The transaction gets its own clone, because landing parts are deducted from it while the
    // caller's price stays whole.
    return _transactions.Open(price.Clone())->ID();
}

void PriceController::PayPricePart(const PriceItem& part, std::int32_t transactionId) {
    auto transaction = _transactions.Find(transactionId);
    // The displayed values are lowered even when the id matches no open transaction; only the
    // deduction and closing below need one.
    PayPriceItem(part);
    if (!transaction) return;
    transaction->DeductPart(part);
    if (transaction->IsCompleted()) CloseTransaction(transaction);
}

void PriceController::PayPriceItem(const PriceItem& part) {
    if (part.type == PriceItem::LIVES)
        _livesController->ChangeFakeLivesData(-part.value, false);
    else if (part.type == PriceItem::CURRENCY)
        _moneyController->ChangeFakeMoneyData(part.id, -part.value);
}

void PriceController::CloseTransaction(const Shared<PriceTransaction>& transaction) {
    if (!_transactions.Close(transaction)) return;
    if (auto player = Player::Instance()) player->SyncControllersFakeDatas();
}

void PriceController::ShowCantPayPrice(const Price& price, Core::Callback<void()> /*onDone*/) {
    // Hard currency is tested first, so a player short of both gets the bank alone. A shortage of
    // lives opens nothing here.
    if (!_moneyController->HasEnough(MoneyController::HARD_ID, price.GetHard())) {
        if (auto bank = PlayerPorts::BankWindow) bank->OpenBankWindow(false, {}, {}, {}, false);
        return;
    }
    if (!_moneyController->HasEnough(MoneyController::SOFT_ID, price.GetSoft())) {
        if (auto overlays = PlayerPorts::HudOverlays) overlays->ShowMetaTutorialOverlay(false, {});
    }
}

}  // namespace Quorlin::Game
