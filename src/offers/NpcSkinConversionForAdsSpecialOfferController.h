#pragma once

#include <cstdint>

#include "offers/NpcSkinConversionSpecialOfferController.h"

namespace Quorlin::Game {

/// The character-skin offer paid for with a rewarded advert: ready to show only while an advert
/// of its place can be shown, asked again at most every CHECK_ADS_DELAY seconds.
class NpcSkinConversionForAdsSpecialOfferController : public NpcSkinConversionSpecialOfferController {
public:
    static constexpr std::int32_t CHECK_ADS_DELAY = 10;

    using NpcSkinConversionSpecialOfferController::NpcSkinConversionSpecialOfferController;

    bool IsAdsOffer() const override { return true; }
    bool IsReadyToShow(std::int32_t timeStamp) override;
    DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) override;

private:
    bool _canShowAd = false;
    std::int32_t _lastTimeStamp = 0;
};

}  // namespace Quorlin::Game
