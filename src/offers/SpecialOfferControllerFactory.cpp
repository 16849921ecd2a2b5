/*
 * Maps a bank type to the controller class that runs its offer and hands the saved entry over to
 * it. The switch is the whole mapping: a type either has a case or ends in the exception.
 * SpecialOffersController calls it from CreateOffer for both the offers made at start and those
 * added later.
 */
#include "offers/SpecialOfferControllerFactory.h"

#include <stdexcept>
#include <string>

#include "base/Enum.h"
#include "base/text/Format.h"
#include "library/records/shop/BankType.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/DecorPlusNpcSkinSpecialOfferController.h"
#include "offers/DoubleSpecialOfferWithSkinController.h"
#include "offers/FirstPaySpecialOfferController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/NpcSkinConversionForAdsSpecialOfferController.h"
#include "offers/NpcSkinConversionSpecialOfferController.h"
#include "offers/SimpleSpecialOfferController.h"
#include "offers/SubscriptionOfferController.h"
#include "offers/WithImageSpecialOfferController.h"

namespace Quorlin::Game {

// Callers may use the result without a null check, since a type with no case throws instead of
// returning empty. A new case alone does not make the game create the offer at start: the type
// must also be listed in SpecialOffersController::SupportedOfferTypes.
Core::Shared<BaseSpecialOfferController> SpecialOfferControllerFactory::CreateSpecialOfferController(
    BankType offerType, Core::Shared<Save::SpecialOfferItem> offerData) {
    using Core::MakeShared;
    switch (offerType) {
        case BankType::Conversion:
        case BankType::ConversionEvent:
            // Both types share one class, so the type is passed on to tell the two offers apart.
            return MakeShared<FirstPaySpecialOfferController>(offerType, std::move(offerData));
        case BankType::MoneyBox:
            return MakeShared<MoneyBoxSpecialOfferController>(offerType, std::move(offerData));
        case BankType::WithImage:
        case BankType::WithImageEvent:
            return MakeShared<WithImageSpecialOfferController>(offerType, std::move(offerData));
        case BankType::SimpleOffer:
            return MakeShared<SimpleSpecialOfferController>(offerType, std::move(offerData));
        case BankType::NpcSkinConversion:
            return MakeShared<NpcSkinConversionSpecialOfferController>(offerType, std::move(offerData));
        case BankType::DecorPlusNpcSkin:
            return MakeShared<DecorPlusNpcSkinSpecialOfferController>(offerType, std::move(offerData));
        case BankType::SubscriptionDisposable:
            return MakeShared<SubscriptionOfferController>(BankType::SubscriptionDisposable, std::move(offerData));
        case BankType::DoubleSpecialOfferWithSkin:
            return MakeShared<DoubleSpecialOfferWithSkinController>(offerType, std::move(offerData));
        case BankType::NpcSkinConversionAds:
            return MakeShared<NpcSkinConversionForAdsSpecialOfferController>(offerType, std::move(offerData));
        case BankType::AFK:
            return MakeShared<AfkSpecialOfferController>(offerType, std::move(offerData));
        // Leaves the switch for the throw below, so a value without a case cannot run off the end
        // of the function.
        default:
            break;
    }
    throw std::invalid_argument(
        Core::Format("can't create offer controller for type: {0}", std::string(Core::EnumName(offerType))));
}

}  // namespace Quorlin::Game
