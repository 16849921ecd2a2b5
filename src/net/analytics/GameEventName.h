/*
 * Gives each event name one compile-time constant, so that code which makes a record and code
 * which looks at its name can share the same text. GameServiceLogger compares a record's name with
 * a service's default events character by character, so a change of case or of one underscore
 * makes a different event. The constants are views of string literals, which last for the whole
 * run and need no start-up initialization. Being inline, they can be included from many sources
 * without clashing definitions.
 */
#pragma once

#include <string_view>

namespace Quorlin::Game {

/// The names of the analytics events, as the services receive them.
namespace GameEventName {

// Levels.
inline constexpr std::string_view StartLevel = "START_LEVEL";
inline constexpr std::string_view FailedLevel = "FAILED_LEVEL";
inline constexpr std::string_view CompleteLevel = "COMPLETE_LEVEL";
inline constexpr std::string_view BoostBuyLevel = "BOOST_BUY_LEVEL";
inline constexpr std::string_view BankBuyLevel = "BANK_BUY_LEVEL";
inline constexpr std::string_view BoostSpendLevel = "BOOST_SPEND_LEVEL";
// The text has two underscores after ADV, and both belong to the name: a copy typed with one would
// not compare equal.
inline constexpr std::string_view BoostForAdvSpendLevel = "BOOST_FOR_ADV__SPEND_LEVEL";

// Payments.
inline constexpr std::string_view StartLevelInApp = "START_LEVEL_IN_APP";
inline constexpr std::string_view InsideLevelInApp = "INSIDE_LEVEL_IN_APP";
inline constexpr std::string_view FailLevelInApp = "FAIL_LEVEL_IN_APP";
inline constexpr std::string_view MainLocationInApp = "MAIN_LOCATION_IN_APP";
inline constexpr std::string_view LivesWindowInApp = "LIVES_WINDOW_IN_APP";
inline constexpr std::string_view QuestWindowInApp = "QUEST_WINDOW_IN_APP";
inline constexpr std::string_view BattlePassInApp = "BATTLE_PASS_IN_APP";
// The Short names put SHORT after BATTLE_PASS, so a test for the prefix BATTLE_PASS matches both
// kinds; only the full text tells them apart.
inline constexpr std::string_view BattlePassShortInApp = "BATTLE_PASS_SHORT_IN_APP";
inline constexpr std::string_view MysteryCaseInApp = "MYSTERY_CASE_IN_APP";

// Meta.
inline constexpr std::string_view StartCutsceneMeta = "START_CUTSCENE_META";
inline constexpr std::string_view FinishCutsceneMeta = "FINISH_CUTSCENE_META";
inline constexpr std::string_view SyncProgressMeta = "SYNC_PROGRESS_META";
inline constexpr std::string_view OpenWindowMeta = "OPEN_WINDOW_META";
inline constexpr std::string_view CloseWindowMeta = "CLOSE_WINDOW_META";
inline constexpr std::string_view RateAppWindowMeta = "RATE_APP_WINDOW_META";
inline constexpr std::string_view RateUsWindowMeta = "RATE_US_WINDOW_META";
inline constexpr std::string_view ClickStartMeta = "CLICK_START_META";
// Two underscores stand before META here, as they do before SPEND in BoostForAdvSpendLevel.
inline constexpr std::string_view CheckInMeta = "CHECK_IN__META";
inline constexpr std::string_view OfferActivityMeta = "OFFER_ACTIVITY_META";
inline constexpr std::string_view IDFAOurWindowMeta = "IDFA_OUR_WINDOW_META";
inline constexpr std::string_view IDFAWindowMeta = "IDFA_WINDOW_META";
inline constexpr std::string_view DropChangedMeta = "DROP_CHANGED_META";
inline constexpr std::string_view DecorPanel = "DECOR_PANEL_META";
inline constexpr std::string_view Wardrobe = "WARDROBE_META";
inline constexpr std::string_view WardrobeOpen = "WARDROBE_OPEN_META";
// This name, ENTER_BANK and START_STEP lack the _META ending of their neighbours, so a test on
// that suffix would not collect the whole group.
inline constexpr std::string_view EnterLocation = "ENTER_LOCATION";
inline constexpr std::string_view EnterBank = "ENTER_BANK";
inline constexpr std::string_view Town = "TOWN_META";
inline constexpr std::string_view TownClick = "TOWN_CLICK_META";
inline constexpr std::string_view StartStep = "START_STEP";
inline constexpr std::string_view MysteryCaseEventData = "MYSTERY_CASE_EVENT_DATA";

// Battle pass.
inline constexpr std::string_view BattlePassGrandPrizeData = "BATTLE_PASS_GRAND_PRIZE_DATA";
inline constexpr std::string_view BattlePassShortGrandPrizeData = "BATTLE_PASS_SHORT_GRAND_PRIZE_DATA";
inline constexpr std::string_view BattlePassBoughtItem = "BATTLE_PASS_BOUGHT_ITEM_META";
// The battle pass record classes take the event name and the pass type as separate arguments and
// do not compare them, so the caller must pair a Short name with the matching type.
inline constexpr std::string_view BattlePassShortBoughtItem = "BATTLE_PASS_SHORT_BOUGHT_ITEM_META";
inline constexpr std::string_view BattlePassHint = "BATTLE_PASS_HINT_META";
inline constexpr std::string_view BattlePassShortHint = "BATTLE_PASS_SHORT_HINT_META";
inline constexpr std::string_view BattlePassDecorsPreview = "BATTLE_PASS_DECORS_PREVIEW_META";
inline constexpr std::string_view BattlePassShortDecorsPreview = "BATTLE_PASS_SHORT_DECORS_PREVIEW_META";

// Sessions, notifications and downloads.
inline constexpr std::string_view Sessions = "SESSIONS";
inline constexpr std::string_view SendNotification = "SEND_NOTIFICATION";
inline constexpr std::string_view ClickNotification = "CLICK_NOTIFICATION";
inline constexpr std::string_view DownloadsBundlesData = "DOWNLOADS_BUNDLES_DATA";

// Adverts; the last two name outgoing attribution events, not records.
inline constexpr std::string_view Ads = "ADS";
// The constant and its text differ: look for AD_PROMPT in the data received, not for AD_WATCHING.
inline constexpr std::string_view AdWatching = "AD_PROMPT";
inline constexpr std::string_view AdImpression = "AD_REWARD_IMPRESSION";
inline constexpr std::string_view MonetizationReward = "monetization_rewardImpr";
inline constexpr std::string_view PaidEventRevenue = "ad_revenue";

// Tutorial.
inline constexpr std::string_view WatchingVideo = "WATCHING_VIDEO";
inline constexpr std::string_view SkipVideo = "SKIP_VIDEO";
inline constexpr std::string_view StartTutorial = "START_TUTORIAL";
inline constexpr std::string_view CompleteTutorial = "COMPLETE_TUTORIAL";
// The text says FAIL, while the level event says FAILED, so one cannot be built from the other by
// swapping the last word.
inline constexpr std::string_view FailTutorial = "FAIL_TUTORIAL";

}  // namespace GameEventName

}  // namespace Quorlin::Game
