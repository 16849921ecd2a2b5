/*
 * Fixes the number and the name of each kind of bank pack. BankTypeLibItem casts its record id
 * straight to this enum, so renumbering an entry would make existing ids mean another kind.
 */
#pragma once

#include "base/Enum.h"

namespace Quorlin::Game {

/// The kinds of bank packs and special offers (15 and 19 are not used).
enum class BankType {
    None = 0,
    SimpleBank = 1,
    Bundle = 2,
    MostPopular = 3,
    BestPrice = 4,
    NotUsed5 = 5,
    Conversion = 6,
    MoneyBox = 7,
    NotUsed8 = 8,
    WithImage = 9,
    SimpleOffer = 10,
    ConversionEvent = 11,
    WithImageEvent = 12,
    NotUsed13 = 13,
    WithTurns = 14,
    // Written out because 15 is skipped; counting on from 14 would give 15.
    NpcSkinConversion = 16,
    DecorPlusNpcSkin = 17,
    BattlePass = 18,
    SubscriptionDisposable = 20,
    DoubleSpecialOfferWithSkin = 21,
    Newbie = 22,
    NpcSkinConversionAds = 23,
    AFK = 24,
};

}  // namespace Quorlin::Game

// Repeats the enumerators by name, so a new kind has to be added here as well.
ENUM_NAMES(Quorlin::Game::BankType, None, SimpleBank, Bundle, MostPopular, BestPrice, NotUsed5, Conversion, MoneyBox,
           NotUsed8, WithImage, SimpleOffer, ConversionEvent, WithImageEvent, NotUsed13, WithTurns, NpcSkinConversion,
           DecorPlusNpcSkin, BattlePass, SubscriptionDisposable, DoubleSpecialOfferWithSkin, Newbie,
           NpcSkinConversionAds, AFK);
