/*
 * Handles the purchase of a pass and the larger lives limit that may come with it. The bank item
 * is found through the content record, OnBought stores the purchase and its time, and the effect
 * methods set or restore the limit of the player's LiveController. A purchase left pending enters
 * through AutoBuyBankItemForPendingPurchase, which does both steps for the matching pass.
 */
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassPorts.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"

namespace Quorlin::Game {

bool BattlePass::IsPurchased() const { return _data && _data->IsPurchased; }

void BattlePass::SetIsPurchased(bool value) {
    _data->IsPurchased = value;
    WriteToSave();
}

// The return type needs Game:: because inside the class the plain name means this method. The
// result is empty without a record or a bank library.
Core::Shared<Game::BankLibItem> BattlePass::BankLibItem() const {
    const auto* record = Record();
    auto bank = BankLibrary::Instance();
    if (!record || !bank) return {};
    return bank->GetItem(record->priceUnlock);
}

void BattlePass::OnBought() {
    SetIsPurchased(true);
    SetBeginBuyTime(PingController::Instance()->ApproximateServerTimeSec());
}

Core::Ref<Core::Object> BattlePass::OpenBattlePassBuyWindow(bool queued, PurchaseCallback callback,
                                                            std::string_view openedFrom) {
    auto windows = BattlePassPorts::Windows;
    if (!windows) return {};
    return windows->OpenBattlePassBuyWindow(*this, queued, std::move(callback), openedFrom);
}

// The pass must have effects of its own and the client settings must switch them on; missing
// settings count as off.
bool BattlePass::IsPurchasedEffectsEnabled() const {
    auto control = ControlLibrary::Instance();
    return HasPurchaseEffects() && control && control->Client() && control->Client()->battlePassPurchasedEffects;
}

bool BattlePass::IsPurchasedEffectsActive() const { return IsPurchasedEffectsEnabled() && IsPurchased(); }

void BattlePass::EnablePurchasedEffects() {
    if (IsPurchasedEffectsEnabled()) ChangeLivesMaxCount();
}

// Does not ask IsPurchasedEffectsEnabled, so the default limit comes back even if the setting was
// switched off while the larger one applied.
void BattlePass::DisablePurchasedEffects() {
    if (!HasPurchaseEffects()) return;
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Ref<LiveController>();
    if (lives) lives->SetDefaultMaxLivesCount();
}

void BattlePass::ChangeLivesMaxCount() {
    auto control = ControlLibrary::Instance();
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Ref<LiveController>();
    if (!control || !control->Client() || !lives) return;
    const std::int32_t maxCount = control->Client()->battlePassPurchasedLifesCount;
    // A limit already in force ends the call, so repeating it does not run ChangeLiveDatas a
    // second time.
    if (maxCount == lives->GetCurrentLiveMaxValue()) return;
    lives->ChangeLivesMaxCount(maxCount);
    // CountToFull is read after the limit has changed, so it can reckon with the new one.
    lives->ChangeLiveDatas(lives->CountToFull(), true);
}

void BattlePass::AutoBuyBankItemForPendingPurchase(const Game::BankLibItem& bank) {
    auto own = BankLibItem();
    // The controller offers the item to both current passes, and only one whose own bank item has
    // the same id goes on.
    if (!own || own->id != bank.id) return;
    // A pass bought in the save that a stop then kept from confirming keeps its time of purchase.
    if (!IsPurchased()) OnBought();
    if (IsPurchasedEffectsEnabled()) ChangeLivesMaxCount();
}

}  // namespace Quorlin::Game
