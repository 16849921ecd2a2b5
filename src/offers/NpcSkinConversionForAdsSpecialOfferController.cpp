/*
 * Adds an advert check on top of the parent offer's readiness and caches the answer, which a
 * pending purchase discards.
 */
#include "offers/NpcSkinConversionForAdsSpecialOfferController.h"

#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"

namespace Quorlin::Game {

bool NpcSkinConversionForAdsSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) {
    if (!NpcSkinConversionSpecialOfferController::IsReadyToShow(timeStamp)) return false;
    const std::int32_t t = Resolve(timeStamp);
    // Zero means not asked yet. After an answer at second 100, a call at 110 reuses it and one at
    // 111 asks again.
    if (_lastTimeStamp == 0 || t - _lastTimeStamp > CHECK_ADS_DELAY) {
        auto player = Player::Instance();
        auto ads = player ? player->Ads() : Ref<GameAdsController>();
        _canShowAd = ads && ads->CanShowAdsNow(EAdsPlace::Npc_skin_ads, true);
        _lastTimeStamp = t;
    }
    return _canShowAd;
}

DropDataList NpcSkinConversionForAdsSpecialOfferController::AutoBuyBankItemForPendingPurchase(
    const Core::Shared<BankLibItem>& bankItem) {
    // Clearing the stamp makes the next check that passes the parent's test ask again.
    _lastTimeStamp = 0;
    return NpcSkinConversionSpecialOfferController::AutoBuyBankItemForPendingPurchase(bankItem);
}

}  // namespace Quorlin::Game
