#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"

namespace Quorlin::Game::Testing {

/// The sample offers' bank ids.
namespace SampleBank {
constexpr int MoneyBox = 5;
constexpr int Comeback = 4000;
constexpr int EmmaSummer = 4010;  // three skins
constexpr int EmmaBun = 4011;
constexpr int EmmaLipsForAds = 4020;
}  // namespace SampleBank

/// What the offers tests rely on of one offer record: from which level it targets the player, how
/// long it runs, its cooldowns and limits. The records keep their rewards and art from the sample
/// library; tuning the shipped offers changes no test.
struct TestOffer {
    int bankId;
    int fromLevel;
    int duration;
    int cdTimeout;  ///< after an unbought run
    int cdShop;     ///< after a purchase
    int limitShop;
    int limitShow;
    int sequence;
    int minCurrency = 0;
    int maxCurrency = 0;
};

/// The offers come in at levels 1, 2, 4 and 6 (the bun at 30), so a player at level 10 meets all of them.
inline constexpr TestOffer TestOffers[] = {
    {SampleBank::MoneyBox, 1, 172800, 86400, 86400, 0, 0, 1, 100, 300},
    {SampleBank::Comeback, 2, 600, 300, 3600, 3, 0, 2},
    {SampleBank::EmmaSummer, 4, 86400, 43200, 86400, 1, 3, 3},
    {SampleBank::EmmaBun, 30, 86400, 43200, 86400, 1, 3, 3},
    {SampleBank::EmmaLipsForAds, 6, 43200, 21600, 86400, 1, 2, 4},
};
inline constexpr std::int32_t TestOfferSlots = 2;
inline constexpr std::int32_t TestMoneyBoxCrystalsForLevel = 20;

/// Gives the loaded library's offer records (and the control record's offer settings) the tests'
/// values. Called before the player starts, so that no targeting answer of the old records is kept.
inline void UseTestOffers() {
    auto library = BankLibrary::Instance();
    for (const auto& offer : TestOffers) {
        auto record = library->GetItem(offer.bankId);
        auto fromLevel = Core::MakeShared<ResponseTargeting>();
        fromLevel->data.level.min = offer.fromLevel;
        fromLevel->data.level.max = 9999;
        record->targeting = {fromLevel};
        record->showRanges.clear();
        record->duration = offer.duration;
        record->cdTimeout = offer.cdTimeout;
        record->cdShop = offer.cdShop;
        record->limitShop = offer.limitShop;
        record->limitShow = offer.limitShow;
        record->sequence = offer.sequence;
        record->countDays = 0;
        record->minCurrency = offer.minCurrency;
        record->maxCurrency = offer.maxCurrency;
    }
    auto& control = *ControlLibrary::Instance()->Client();
    control.maxSlotsOffer = TestOfferSlots;
    control.moneyBoxCrystallsForLevel = TestMoneyBoxCrystalsForLevel;
}

}  // namespace Quorlin::Game::Testing
