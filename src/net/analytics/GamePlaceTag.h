/*
 * Holds the place texts as compile-time constants, so that callers in different parts of the game
 * write the same value for the same place. The text, not the constant's name, is what ends up in a
 * record, and the two differ for several tags. AdsData turns its place into lower case before
 * storing it, so a tag can look different there. The battle pass records do not take a tag: they
 * fill their place from the log name of the pass type.
 */
#pragma once

#include <string_view>

namespace Quorlin::Game {

/// The place tags that callers write into the place fields of analytics records and use as purchase
/// places.
namespace GamePlaceTag {

// Some constants share their name with one in GameEventName but not the text: StartLevel is
// start_level here and START_LEVEL there. Keep the namespace in front where both headers are used.
inline constexpr std::string_view StartLevel = "start_level";
inline constexpr std::string_view InsideLevel = "inside_level";
inline constexpr std::string_view FailLevel = "fail_level";
inline constexpr std::string_view MainLocation = "main_location";
inline constexpr std::string_view EventLocation = "event_location";
inline constexpr std::string_view LivesWindow = "lives_window";
inline constexpr std::string_view QuestWindow = "quest_window";
inline constexpr std::string_view AdviceLevel = "advice_level";
inline constexpr std::string_view RewardLevel = "reward_level";
inline constexpr std::string_view DailyBonus = "daily_bonus";
// This tag and the next four are an earlier place with bank_ in front: main_location gives
// bank_main_location.
inline constexpr std::string_view BankMainLocation = "bank_main_location";
inline constexpr std::string_view BankStartLevel = "bank_start_level";
inline constexpr std::string_view BankInsideLevel = "bank_inside_level";
inline constexpr std::string_view BankAdviceLevel = "bank_advice_level";
inline constexpr std::string_view BankFailLevel = "bank_fail_level";
inline constexpr std::string_view ChapterComplete = "chapter_complete";
inline constexpr std::string_view RangeComplete = "range_complete";
inline constexpr std::string_view RewardLetter = "reward_letter";
inline constexpr std::string_view BoostUse = "boost_use";
inline constexpr std::string_view FBAuth = "fb_auth";
// The spelling convertion is part of the recorded value; another spelling would count as a
// separate place.
inline constexpr std::string_view SpecialConvertion = "action_convertion";
inline constexpr std::string_view WithImageConvertion = "action_3_slots";
// The season variants add _season to the plain tag, so action_convertion and
// action_convertion_season stay distinct under an exact comparison but share a prefix.
inline constexpr std::string_view SpecialConvertionSeason = "action_convertion_season";
inline constexpr std::string_view WithImageConvertionSeason = "action_3_slots_season";
inline constexpr std::string_view SubscriptionOffer = "subscription_offer";
inline constexpr std::string_view LivesBuy = "lives_buy";
inline constexpr std::string_view LivesRestoreOffline = "lives_restore_offline";
inline constexpr std::string_view LivesRestoreOnline = "lives_restore_online";
inline constexpr std::string_view LivesSpent = "lives_spent";
inline constexpr std::string_view LivesRestoreAds = "lives_restore_ads";
inline constexpr std::string_view DailyBonusAds = "daily_bonus_ads";
inline constexpr std::string_view BankAds = "bank_ads";
inline constexpr std::string_view QuestComplete = "quest_complete";
// The recorded text is doggy_bank, so a search of the data for money_box finds nothing.
inline constexpr std::string_view MoneyBox = "doggy_bank";
inline constexpr std::string_view ReturnReward = "return";
inline constexpr std::string_view DecorPanel = "decor_panel";
inline constexpr std::string_view SkinWindow = "skin_window";
inline constexpr std::string_view FriendPanel = "friend_panel";
inline constexpr std::string_view MailWindow = "mail_window";
inline constexpr std::string_view Manual = "manual";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view Auto = "auto";
inline constexpr std::string_view First = "first";
inline constexpr std::string_view MainWindow = "main_window";
inline constexpr std::string_view FailAction = "fail_action";
inline constexpr std::string_view RestartLevel = "restart_level";
inline constexpr std::string_view FailAdvice = "fail_advice";
// The capital P survives only where the tag is stored unchanged; passed through AdsData it becomes
// restorepurchase_window.
inline constexpr std::string_view RestorePurchaseWindow = "restorePurchase_window";
inline constexpr std::string_view IDFA_WINDOW = "idfa_window";
inline constexpr std::string_view BUILDING = "building";
inline constexpr std::string_view NPC = "npc";
inline constexpr std::string_view LOCATION = "location";
inline constexpr std::string_view BattlePassFirstCloseWindow = "first_closed";
// Has the same text as First, so the two cannot be told apart by the place alone.
inline constexpr std::string_view BattlePassFirstOpenWindow = "first";
inline constexpr std::string_view BattlePassSessionStart = "session_start";
// The Short tags put bpw_ before the text of their counterpart, which keeps the two passes apart
// in the same field: session_start and bpw_session_start.
inline constexpr std::string_view BattlePassShortSessionStart = "bpw_session_start";
inline constexpr std::string_view BattlePassEventStart = "event_start";
inline constexpr std::string_view BattlePassShortEventStart = "bpw_event_start";
inline constexpr std::string_view BattlePassLevelAuto = "level_auto";
inline constexpr std::string_view BattlePassShortLevelAuto = "bpw_level_auto";
inline constexpr std::string_view BattlePassMainWindow = "meta";
inline constexpr std::string_view BattlePassShortMainWindow = "bpw_meta";
// The text is failed, distinct from fail_level and fail_action.
inline constexpr std::string_view BattlePassLevelFail = "failed";
inline constexpr std::string_view BattlePassShortLevelFail = "bpw_failed";
inline constexpr std::string_view MysteryCase = "mystery_case";
inline constexpr std::string_view WheelOfFortune = "wheel_of_fortune";
inline constexpr std::string_view BattlePassShortBank = "bpw_bank";
// Plain bank is the counterpart of bpw_bank; the other bank tags carry a suffix.
inline constexpr std::string_view BattlePassBank = "bank";

}  // namespace GamePlaceTag

}  // namespace Quorlin::Game
