/*
 * Finds the player's money box and works out what a won level adds to it. Begin reads and prepares
 * the numbers but does not credit the crystals; the overlays do that later.
 */
#include "offers/ui/moneybox/MoneyBoxLevelFill.h"

#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"

namespace Quorlin::Game {

Core::Shared<MoneyBoxSpecialOfferController> CurrentMoneyBox() {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto box = offers ? offers->GetOffer<MoneyBoxSpecialOfferController>(BankType::MoneyBox)
                      : Core::Ref<MoneyBoxSpecialOfferController>();
    // The plain reference is locked into a shared one, so that an overlay can hold the box until
    // it closes.
    return box ? box.Lock() : Core::Shared<MoneyBoxSpecialOfferController>();
}

MoneyBoxLevelFill MoneyBoxLevelFill::Begin(MoneyBoxSpecialOfferController& box) {
    MoneyBoxLevelFill fill;
    // The current main bank record wins, with the box's own record as the fallback; with neither,
    // both limits are zero.
    const auto& bank = box.CurrentMainBankItem() ? box.CurrentMainBankItem() : box.BankItem();
    fill.minCount = bank ? bank->minCurrency : 0;
    fill.maxCount = bank ? bank->maxCurrency : 0;
    fill.before = box.CollectedCrystalCount();
    box.SetPrevCollectedCoinCount(fill.before);
    fill.added = box.CrystalsForLevel();
    fill.after = fill.before + fill.added;
    return fill;
}

}  // namespace Quorlin::Game
