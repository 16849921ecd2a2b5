/*
 * Picks the next bank item for an offer that shows one at a time, and records its purchase. The
 * functions keep no state of their own: they work on the offer passed in and its saved entry. The
 * item list comes from ItemsOf, Prepare walks it when an offer is due to start, and AutoBuy goes
 * through OnBought so that both ways of buying leave the same record.
 */
#include "offers/SingleItemChoice.h"

#include <exception>

#include "framework/Debug.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "offers/BaseSpecialOfferController.h"
#include "player/Player.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {

using Save::SpecialOfferItem;

SingleItemChoice::BankItems SingleItemChoice::ItemsOf(BankType type) {
    auto bank = BankLibrary::Instance();
    return bank ? bank->GetItemsByType(type) : BankItems();
}

Core::Shared<BankLibItem> SingleItemChoice::FirstOf(BankType type) {
    auto items = ItemsOf(type);
    return items.empty() ? Core::Shared<BankLibItem>() : items.front();
}

Core::Shared<BankLibItem> SingleItemChoice::Prepare(BaseSpecialOfferController& offer, const BankItems& items) {
    auto player = Player::Instance();
    if (!player) return {};
    for (const auto& item : items) {
        try {
            // Targeting is tested first because the level check also updates the player's ranges,
            // which an item outside its targeting must not cause.
            if (!player->CheckTargeting(item->targeting)) continue;
            if (!player->CheckAndUpdateLevelShowRange(item)) continue;
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", item->id, error.what());
            // A targeting error costs only this item; the search goes on with the next.
            continue;
        }
        if (offer.CheckLimits(item, BaseSpecialOfferController::ECheckMode::Everything)) return item;
    }
    return {};
}

void SingleItemChoice::OnBought(BaseSpecialOfferController& offer, std::int32_t bankItemId, std::int32_t timeStamp) {
    auto& data = *offer._data;
    data.bankId = bankItemId;
    offer.SetCurrentMainBankItem(BaseSpecialOfferController::FindBankItem(bankItemId));
    const auto bought = SpecialOfferItem::ChangeItemBuyOrShowCount(data.boughtBankItems, bankItemId,
                                                                   SpecialOfferItem::CounterType::Buy, 1, true);
    SpecialOfferItem::ChangeItemFullBuyCount(data.boughtBankItems, bankItemId, bought, false);
    // The counters and the stamp are written before the save and the owner's check, so both work
    // from the finished purchase.
    data.beginBuyTime = offer.PurchaseStamp(timeStamp);
    offer.SaveState();
    offer.UpdateOwner();
}

DropDataList SingleItemChoice::AutoBuy(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& bankItem) {
    // With no item, nothing is recorded or granted.
    if (!bankItem) return {};
    OnBought(offer, bankItem->id, BaseSpecialOfferController::Now);
    return bankItem->drop;
}

}  // namespace Quorlin::Game
