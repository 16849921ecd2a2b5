/*
 * Binds the client tuning record, nested record by nested record, and looks up the display name of
 * a language. The outer Bind lists the nested records as fields, and each of them lists its own
 * members in its own Bind. A member missing from these lists would keep its zero, false or empty
 * default, so a new field needs an entry here as well as in the header.
 */
#include "library/core/ControlClient.h"

#include "framework/Debug.h"

#include "library/records/ResponseTargeting.h"
#include "library/rewards/DropData.h"
#include "library/rewards/PriceData.h"

namespace Quorlin::Game {

// The header only forward-declares PriceData, DropData and ResponseTargeting; the includes above
// complete those types for the lists bound here.
void ControlClient::LivesControls::Bind(Core::Fields& fields) { FIELDS(fields, max, autoIncrementTime, price); }
void ControlClient::HideableObjectConst::Bind(Core::Fields& fields) { FIELDS(fields, fadeInTime, fadeOutTime); }
void ControlClient::CameraControls::Bind(Core::Fields& fields) {
    FIELDS(fields, zoomMin, zoomMax, zoomInit, dampenFactor);
}
void ControlClient::BoostsMinLevel::Bind(Core::Fields& fields) {
    FIELDS(fields, glove, maul, hammer, bees, fireworksAndBomb, spinner);
}
// Turns and coins use the same four member names but are separate records, so a change to one does
// not carry over to the other.
void ControlClient::MagicTimeBoostCostTurns::Bind(Core::Fields& fields) { FIELDS(fields, bomb, bee, rocket, spinner); }
void ControlClient::MagicTimeBoostCostCoins::Bind(Core::Fields& fields) { FIELDS(fields, bomb, bee, rocket, spinner); }
void ControlClient::NotificationControls::Bind(Core::Fields& fields) { FIELDS(fields, lineDuration, scheduleRange); }
void ControlClient::LanguagesControls::Bind(Core::Fields& fields) { FIELDS(fields, key, value); }
void ControlClient::LivesForAds::Bind(Core::Fields& fields) { FIELDS(fields, trigger, limit); }
void ControlClient::RateUsControls::Bind(Core::Fields& fields) {
    FIELDS(fields, revoteSupported, interval, sessionInterval, showsLimit);
}
void ControlClient::TutorialControls::Bind(Core::Fields& fields) { FIELDS(fields, timeout); }
void ControlClient::FacebookControls::Bind(Core::Fields& fields) { FIELDS(fields, setAutoLogAppEventsEnabled); }
void ControlClient::EnableNotesPermission::Bind(Core::Fields& fields) {
    FIELDS(fields, maxPermissionsCount, newPermissionCoolDown);
}
void ControlClient::FriendsFeedPanel::Bind(Core::Fields& fields) { FIELDS(fields, hideOnLevels); }
void ControlClient::PostboxControls::Bind(Core::Fields& fields) {
    FIELDS(fields, postboxLimit, showCountInSession, postboxLvl);
}
void ControlClient::AdConversion::Bind(Core::Fields& fields) { FIELDS(fields, platforms, decorSkinCoef, npcSkinCoef); }
// The transition type is bound as a plain number and cast by StateTransition, so 2 reads as
// AfterLose and a missing key, 0, as AfterAnything. The cast checks no range; a number above 3
// matches no enumerator.
void ControlClient::RandomSpecialOfferReminder::Bind(Core::Fields& fields) {
    FIELDS(fields, showCountInSession, howOftenToShow, stateTransitionType);
}
// With the record absent both reward switches are false, which is the case where authorisation is
// requested directly at start.
void ControlClient::IDFA::Bind(Core::Fields& fields) {
    FIELDS(fields, rewardEnabled, showLevel, noRewardWindowEnabled);
}
// A missing key leaves its list empty, and a targeting check passes an empty set, so leaving out a
// list opens that switch to everyone instead of closing it.
void ControlClient::Ads::Bind(Core::Fields& fields) {
    FIELDS(fields, enabledTargeting, secondaryMediatorTargeting, loadAdFailedCooldown);
}
void ControlClient::AdmobData::Bind(Core::Fields& fields) {
    FIELDS(fields, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner, testDevices);
}
// Unlike the other two networks, this record has no test device list.
void ControlClient::ApplovinData::Bind(Core::Fields& fields) {
    FIELDS(fields, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner);
}
void ControlClient::YandexMobileData::Bind(Core::Fields& fields) {
    FIELDS(fields, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner, testDevices);
}
void ControlClient::LevelWinAdvReward::Bind(Core::Fields& fields) { FIELDS(fields, first, second, third); }
void ControlClient::SyslogControls::Bind(Core::Fields& fields) { FIELDS(fields, appLogsLimit, requestsLogsLimit); }

// The three calls together cover the fields in the header's declaration order, which makes a
// forgotten field easy to spot when comparing the two.
void ControlClient::Bind(Core::Fields& fields) {
    FIELDS(fields, beginCameraMovementThreshold, decorDetectTime, decorActivationTime, decorMoveThreshold,
           cutsceneRewindSpeed, magicTimeSkipLevel, initialDrops, lives, hideableObjectConst, camera, lastLevel,
           levelDrop, lastChapter, boostsMinLevel, fbReward, magicTimeBoostCostTurns, magicTimeBoostCostCoins,
           netMarketRevenue, groupLink, groupFbId, notification, charAutoInteractionRange, languages, failsForHint,
           linksFromRateWindow, mobileAdsTestDevices, chaptersInBuild, privacyPolicyEnabled, pauseLimit,
           buyTurnsWindowEnabled, maxJsonItemCountForSend, skinPanelTargeting, livesForAdsOnFail, kibanaSyncTime,
           chaptersCountForReloading);
    // Zero has a meaning for several of these, so a missing key is a setting too: forceReloadLimit
    // at 0 turns the reload off, and autoSyncTime and pingSyncTime at 0 keep their users' own
    // defaults.
    FIELDS(fields, chaptersCountBeforeEnd, bundlesCacheExpiration, bundlesManualDeleteEnabled, rateUs, tutorial,
           seedVariations, recommendedSeedsEnabled, facebook, dailyBonusWindowBundle, enableNotesPermission,
           fbAuthorizeButtonsEnabled, logCurrency, forceReloadLimit, levelsInBuild, levelsCountForUpdate,
           randomSpecialOfferReminder, delayOfCloseLevelAd, friendsFeedPanel, postbox, autoSyncTime, pingSyncTime,
           popupsEnabled, questReminderIcoScale, okPrepareAdCooldown, afActivationLevelEvent, idfa, initIAPLimit,
           initIAPDelay, m3BoardShakingEnabled, m3EnlargedTilesEnabled, firstLevelAutoStart, adConversion, useAppQuit,
           mapPanelTargeting, retryLevelImporterLimit);
    // Likewise, a missing maxTimeDelta is 0 and counts as 1.
    FIELDS(fields, m3SwapDuration, m3GravityMaxVel, m3GravityAcc, m3JetFlightDurCoef1, m3JetFlightDurCoef2,
           m3JetFlightMaxTotalDur1, m3JetFlightMaxTotalDur2, m3JetFlightMinRadius, m3JetFlightMaxRadius, maxTimeDelta,
           maxSlotsOffer, ads, admob, applovin, yandexmobile, starterVideoEnabled, defaultDecorZoom,
           syslogMaxSizeOfAppendLines, moneyBoxCrystallsForLevel, battlePassPurchasedEffects,
           battlePassPurchasedLifesCount, battlePassOutOfTurnsTurnsAdd, locationsEnabled, showMapQuestId,
           levelWinAdvReward, syslog, autoPlayOnComplete, showVirality, antiAliasing, privacyButtonEnabled,
           skipBoostsForHard, barExtraSlotFeatureEnabled, consentTestDevices);
}

// Codes are compared exactly, case included, and the first matching entry wins. With one entry
// "en" for "English", "en" gives "English", while "EN" is logged and comes back as "EN". An entry
// with an empty value gives an empty name, not the code.
std::string ControlClient::GetLanguageName(const std::string& code) const {
    for (const auto& language : languages)
        if (language.key == code) return language.value;
    // Nothing remembers a failed lookup, so each further call with the same code searches and logs
    // again.
    QZ_LOG("Settings 'client.language' with key '" + code + "' not find.");
    return code;
}

}  // namespace Quorlin::Game
