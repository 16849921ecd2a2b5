/*
 * Gives each advert place a fixed number and lists the same places by name for `ENUM_NAMES`.
 * `AdvTargetingLibItem::Place` casts a record's integer `type` straight to this enum, so the
 * numbers are part of the data format.
 */
#pragma once

#include "base/Enum.h"

namespace Quorlin::Game {

/// The places where the game shows adverts. Ad-targeting records, ad analytics and the save's
/// per-place data are keyed by them.
enum class EAdsPlace {
    // Renumbering a place would make existing records point at another one. The numbering has
    // gaps, and a record with `type` 7 casts to a value that equals none of these names.
    None = 0,
    Bank = 1,
    Lives = 2,
    Lvl_start = 3,
    Daily = 4,
    LevelRestart = 5,
    OutOfTurns = 6,
    Action3Images = 9,
    Npc_skin = 12,
    FailLives = 13,
    LivesShowroom = 15,
    Victory_window = 16,
    Curtains_interstitial = 17,
    Curtains_interstitial_start = 18,
    Curtains_interstitial_restart = 19,
    Curtains_interstitial_win = 20,
    Curtains_interstitial_lose = 21,
    ExtraMovesOnFailBuy = 22,
    Mystery_Case = 23,
    Npc_skin_ads = 24,
    Skins_panel = 25,
    LevelRestartBanner = 28,
    Quest_window = 29,
    Battlepass_step_ads = 30,
    WinMiniGame = 31,
    TwoBoostOffers = 32,
    BarExtraSlot = 33,
    WhellOfFortune = 34,
    WhellOfFortuneSpin = 35,
    MainBanner = 36,
};

}  // namespace Quorlin::Game

// Keep this list in step with the enum: a new place has to be added in both.
ENUM_NAMES(Quorlin::Game::EAdsPlace, None, Bank, Lives, Lvl_start, Daily, LevelRestart, OutOfTurns, Action3Images,
           Npc_skin, FailLives, LivesShowroom, Victory_window, Curtains_interstitial, Curtains_interstitial_start,
           Curtains_interstitial_restart, Curtains_interstitial_win, Curtains_interstitial_lose, ExtraMovesOnFailBuy,
           Mystery_Case, Npc_skin_ads, Skins_panel, LevelRestartBanner, Quest_window, Battlepass_step_ads, WinMiniGame,
           TwoBoostOffers, BarExtraSlot, WhellOfFortune, WhellOfFortuneSpin, MainBanner);
