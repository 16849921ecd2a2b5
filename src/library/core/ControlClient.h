#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game {

class DropData;
class PriceData;
class ResponseTargeting;

/// Which returns to the main screen count for the special-offer reminder.
enum class EStateTransitionType { AfterAnything = 0, AfterWin = 1, AfterLose = 2, AfterEvents = 3 };

/// The client's tuning values of the control record. No field has a value of its own: a missing
/// key leaves 0, false, an empty text or list, and a nested record of such values.
class ControlClient {
public:
    /// maximum lives; seconds per restored life; `price` not read
    struct LivesControls {
        std::int32_t max = 0;
        std::int32_t autoIncrementTime = 0;
        std::vector<Core::Shared<PriceData>> price;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct HideableObjectConst {
        float fadeInTime = 0;
        float fadeOutTime = 0;
        void Bind(Core::Fields& fields);
    };

    /// only `zoomMax` is read: the camera size set when the location camera shows a decor preview
    struct CameraControls {
        float zoomMin = 0;
        float zoomMax = 0;
        float zoomInit = 0;
        float dampenFactor = 0;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct BoostsMinLevel {
        std::int32_t glove = 0;
        std::int32_t maul = 0;
        std::int32_t hammer = 0;
        std::int32_t bees = 0;
        std::int32_t fireworksAndBomb = 0;
        std::int32_t spinner = 0;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct MagicTimeBoostCostTurns {
        std::int32_t bomb = 0;
        std::int32_t bee = 0;
        std::int32_t rocket = 0;
        std::int32_t spinner = 0;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct MagicTimeBoostCostCoins {
        std::int32_t bomb = 0;
        std::int32_t bee = 0;
        std::int32_t rocket = 0;
        std::int32_t spinner = 0;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct NotificationControls {
        std::int32_t lineDuration = 0;
        std::vector<std::int32_t> scheduleRange;
        void Bind(Core::Fields& fields);
    };

    /// a language code and the name shown for it; a code without an entry logs "Settings 'client.language' with key '"
    /// + code + "' not find." and shows the code itself
    struct LanguagesControls {
        std::string key;
        std::string value;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct LivesForAds {
        std::int32_t trigger = 0;
        std::int32_t limit = 0;
        void Bind(Core::Fields& fields);
    };

    /// rate-us window: a version already rated may be rated again; seconds that must have passed since the last show;
    /// sessions that must have passed since the last show; shows of the store's own rating dialog (not positive counts
    /// as reached)
    struct RateUsControls {
        bool revoteSupported = false;
        std::int32_t interval = 0;
        std::int32_t sessionInterval = 0;
        std::int32_t showsLimit = 0;
        void Bind(Core::Fields& fields);
    };

    /// seconds after the start of a tutorial step before it times out (at least 0.5 s remain when a step resumes)
    struct TutorialControls {
        std::int32_t timeout = 0;
        void Bind(Core::Fields& fields);
    };

    /// passed to the social SDK's automatic app-event logging (false when the record is absent)
    struct FacebookControls {
        bool setAutoLogAppEventsEnabled = false;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct EnableNotesPermission {
        std::int32_t maxPermissionsCount = 0;
        std::int32_t newPermissionCoolDown = 0;
        void Bind(Core::Fields& fields);
    };

    /// not read
    struct FriendsFeedPanel {
        std::vector<Core::Shared<ResponseTargeting>> hideOnLevels;
        void Bind(Core::Fields& fields);
    };

    /// mail box: letters kept; automatic mail-window shows per session; `postboxLvl` not read
    struct PostboxControls {
        std::int32_t postboxLimit = 0;
        std::int32_t showCountInSession = 0;
        std::vector<Core::Shared<ResponseTargeting>> postboxLvl;
        void Bind(Core::Fields& fields);
    };

    /// when `platforms` is set, the price conversion `Price.ConverseNpcAd` turns a character-skin price into a
    /// hard-currency price of `npcSkinCoef`; no flow calls that conversion; `decorSkinCoef` not read
    struct AdConversion {
        bool platforms = false;
        std::int32_t decorSkinCoef = 0;
        std::int32_t npcSkinCoef = 0;
        void Bind(Core::Fields& fields);
    };

    /// reminder of special offers: reminders per session; every how many screen returns one is shown; which returns
    /// count
    struct RandomSpecialOfferReminder {
        std::int32_t showCountInSession = 0;
        std::int32_t howOftenToShow = 0;
        std::int32_t stateTransitionType = 0;
        EStateTransitionType StateTransition() const { return static_cast<EStateTransitionType>(stateTransitionType); }
        void Bind(Core::Fields& fields);
    };

    /// tracking-authorisation request on the phone platform that needs it: when both `rewardEnabled` and
    /// `noRewardWindowEnabled` are false the authorisation is requested directly at start; `showLevel` not read
    struct IDFA {
        bool rewardEnabled = false;
        std::int32_t showLevel = 0;
        bool noRewardWindowEnabled = false;
        void Bind(Core::Fields& fields);
    };

    /// ads are shown when `enabledTargeting` passes; the second mediator is used when `secondaryMediatorTargeting`
    /// passes; cool-down after a failed ad load
    struct Ads {
        std::vector<Core::Shared<ResponseTargeting>> enabledTargeting;
        std::vector<Core::Shared<ResponseTargeting>> secondaryMediatorTargeting;
        std::int32_t loadAdFailedCooldown = 0;
        void Bind(Core::Fields& fields);
    };

    /// ad unit identifiers per ad kind and test devices of the first ad network
    struct AdmobData {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
        std::vector<std::string> testDevices;
        void Bind(Core::Fields& fields);
    };

    /// ad unit identifiers of the second ad network
    struct ApplovinData {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
        void Bind(Core::Fields& fields);
    };

    /// ad unit identifiers and test devices of the third ad network
    struct YandexMobileData {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
        std::vector<std::string> testDevices;
        void Bind(Core::Fields& fields);
    };

    /// multipliers of the won crystals for the roulette's three sectors; the sector names "first", "second", "third"
    /// come from the roulette's animation
    struct LevelWinAdvReward {
        float first = 0;
        float second = 0;
        float third = 0;
        void Bind(Core::Fields& fields);
    };

    /// after the loading process's A/B and library-version check, a positive value replaces the line limit of the
    /// in-memory application log and of the in-memory request log respectively; 0 or less keeps the limit
    struct SyslogControls {
        std::int32_t appLogsLimit = 0;
        std::int32_t requestsLogsLimit = 0;
        void Bind(Core::Fields& fields);
    };

    float beginCameraMovementThreshold =
        0;                          ///< drag distance before the location camera starts moving (location scene)
    float decorDetectTime = 0;      ///< press time before a decor object under the finger is detected (location scene)
    float decorActivationTime = 0;  ///< press time before a detected decor object activates (location scene)
    float decorMoveThreshold = 0;   ///< finger movement that cancels a decor press (location scene)
    float cutsceneRewindSpeed = 0;  ///< speed factor of rewinding a story cutscene
    std::int32_t magicTimeSkipLevel = 0;               ///< not read
    std::vector<Core::Shared<DropData>> initialDrops;  ///< rewards granted to a new player's save
    LivesControls lives;                               ///< lives
    HideableObjectConst hideableObjectConst;           ///< not read
    CameraControls camera;                             ///< location camera zoom
    std::int32_t lastLevel = 0;  ///< order of the last playable level; a level beyond it opens the last-level window
                                 ///< instead of starting; also a targeting input
    std::vector<Core::Shared<DropData>>
        levelDrop;                  ///< reward of a won level, shown and granted by the level-win overlay
    std::int32_t lastChapter = 0;   ///< number of story chapters available; no quest of a chapter at or beyond it is
                                    ///< offered; bounds the background chapter downloads; also a targeting input
    BoostsMinLevel boostsMinLevel;  ///< not read
    std::vector<Core::Shared<DropData>> fbReward;     ///< reward of the social-login reward window
    MagicTimeBoostCostTurns magicTimeBoostCostTurns;  ///< not read
    MagicTimeBoostCostCoins magicTimeBoostCostCoins;  ///< not read
    float netMarketRevenue =
        0;  ///< share of a purchase's price that reaches the maker, applied to revenue in purchase analytics
    std::string
        groupLink;  ///< link of the players' group on the web, used by the last-level window when `groupFbId` is empty
    std::string
        groupFbId;  ///< identifier of the players' group on the social network (last-level window, group reward window)
    NotificationControls notification;                  ///< not read
    std::vector<std::string> charAutoInteractionRange;  ///< not read
    std::vector<LanguagesControls> languages;           ///< languages offered in the language window
    std::int32_t failsForHint = 0;                      ///< not read
    std::vector<std::string> linksFromRateWindow;       ///< not read
    std::vector<std::string> mobileAdsTestDevices;      ///< not read
    std::int32_t chaptersInBuild = 0;                   ///< not read
    bool privacyPolicyEnabled =
        false;  ///< the loading screen asks for the privacy-policy acceptance before play (unless `autoPlayOnComplete`)
    std::int32_t pauseLimit = 0;  ///< seconds in the background after which a return counts as a new session ("return"
                                  ///< analytics event, daily-bonus clock refresh); 300 when no control record is loaded
    bool buyTurnsWindowEnabled = false;        ///< not read
    std::int32_t maxJsonItemCountForSend = 0;  ///< number of events per batch of the own telemetry; 5 when not positive
    std::vector<Core::Shared<ResponseTargeting>> skinPanelTargeting;  ///< not read
    LivesForAds livesForAdsOnFail;                                    ///< not read
    std::int32_t kibanaSyncTime = 0;  ///< period of the error-report uploader's automatic sending
    std::int32_t chaptersCountForReloading =
        0;  ///< chapters ahead of the current one whose bundles the background downloads keep ready
    std::int32_t chaptersCountBeforeEnd =
        0;  ///< chapters before the last prepared one at which the next background download starts
    std::int32_t bundlesCacheExpiration =
        0;  ///< days a cached bundle may go without use before the cache may drop it; at least 30 days apply
    bool bundlesManualDeleteEnabled =
        false;              ///< after a data-set switch, also delete cached bundles that the new data set does not name
    RateUsControls rateUs;  ///< rate-us window
    TutorialControls tutorial;                    ///< tutorial
    std::int32_t seedVariations = 0;              ///< not read
    bool recommendedSeedsEnabled = false;         ///< not read
    FacebookControls facebook;                    ///< social SDK
    std::int32_t dailyBonusWindowBundle = 0;      ///< id of the bundle record holding the daily-bonus window
    EnableNotesPermission enableNotesPermission;  ///< not read
    bool fbAuthorizeButtonsEnabled = false;       ///< the social-network login buttons are offered
    bool logCurrency = false;                     ///< store prices are logged with their currency
    std::int32_t forceReloadLimit =
        0;  ///< seconds in the background after which the game soft-restarts with a library reload; 0 switches this off
    std::int32_t levelsInBuild = 0;                         ///< not read
    std::int32_t levelsCountForUpdate = 0;                  ///< not read
    RandomSpecialOfferReminder randomSpecialOfferReminder;  ///< reminder of special offers on the main screen
    std::int32_t delayOfCloseLevelAd =
        0;                              ///< seconds before the close button is shown on the ad transition after a level
    FriendsFeedPanel friendsFeedPanel;  ///< not read
    PostboxControls postbox;            ///< mail box
    std::int32_t autoSyncTime =
        0;  ///< period of the save's automatic synchronisation; not positive keeps the synchroniser's own default
    std::int32_t pingSyncTime = 0;    ///< period of the server clock's ping; not positive keeps the clock's own default
    bool popupsEnabled = false;       ///< not read
    float questReminderIcoScale = 0;  ///< size factor of the quest reminder icon
    std::int32_t okPrepareAdCooldown = 0;  ///< not read
    std::int32_t afActivationLevelEvent =
        0;  ///< level id whose completion sends the activation event to the attribution service; 1 when not positive
    IDFA idfa;                            ///< tracking-authorisation request
    std::int32_t initIAPLimit = 0;        ///< number of tries to initialise the store link
    float initIAPDelay = 0;               ///< delay between tries to initialise the store link
    bool m3BoardShakingEnabled = false;   ///< not read
    bool m3EnlargedTilesEnabled = false;  ///< not read
    bool firstLevelAutoStart = false;     ///< not read
    AdConversion adConversion;            ///< conversion of character-skin prices into hard currency
    bool useAppQuit = false;              ///< the back key on the main screen may quit the app
    std::vector<Core::Shared<ResponseTargeting>> mapPanelTargeting;  ///< not read
    std::int32_t retryLevelImporterLimit =
        0;                                 ///< number of tries to load a level's file before the level screen gives up
    std::int32_t m3SwapDuration = 0;       ///< not read
    float m3GravityMaxVel = 0;             ///< not read
    float m3GravityAcc = 0;                ///< not read
    std::int32_t m3JetFlightDurCoef1 = 0;  ///< not read
    std::int32_t m3JetFlightDurCoef2 = 0;  ///< not read
    std::int32_t m3JetFlightMaxTotalDur1 = 0;  ///< not read
    std::int32_t m3JetFlightMaxTotalDur2 = 0;  ///< not read
    float m3JetFlightMinRadius = 0;            ///< not read
    float m3JetFlightMaxRadius = 0;            ///< not read
    float maxTimeDelta = 0;  ///< largest step, in whole seconds, by which the server clock advances its client delta
                             ///< per update; 1 when below 1
    std::int32_t maxSlotsOffer = 0;    ///< number of special offers that may be active at once
    Ads ads;                           ///< ads switches
    AdmobData admob;                   ///< ad units of the first ad network
    ApplovinData applovin;             ///< ad units of the second ad network
    YandexMobileData yandexmobile;     ///< ad units of the third ad network
    bool starterVideoEnabled = false;  ///< the loading screen plays the intro video
    float defaultDecorZoom = 0;  ///< camera zoom used for a decor whose own zoom is not positive (location cutscenes)
    std::int32_t syslogMaxSizeOfAppendLines = 0;     ///< not read
    std::int32_t moneyBoxCrystallsForLevel = 0;      ///< crystals the money box gains per won level
    bool battlePassPurchasedEffects = false;         ///< a bought battle pass shows its purchase effects
    std::int32_t battlePassPurchasedLifesCount = 0;  ///< maximum lives while a bought battle pass is active
    std::int32_t battlePassOutOfTurnsTurnsAdd = 0;   ///< not read
    bool locationsEnabled = false;    ///< the game shows locations: the menu panel with the location button, and the
                                      ///< location screen after a chapter; otherwise the wardrobe takes their place
    std::int32_t showMapQuestId = 0;  ///< not read
    LevelWinAdvReward levelWinAdvReward;  ///< multipliers of the ad roulette after a won level
    SyslogControls syslog;                ///< line limits of the two in-memory logs
    bool autoPlayOnComplete = false;  ///< the loading screen starts play by itself when loading completes (skipping the
                                      ///< privacy question and the start button)
    bool showVirality = false;        ///< not read
    std::int32_t antiAliasing = 0;  ///< multisampling of the render textures used to draw characters into the interface
    bool privacyButtonEnabled = false;  ///< the settings window shows the privacy button
    std::vector<Core::Shared<ResponseTargeting>>
        skipBoostsForHard;                        ///< when passed, a boost tapped in a hard level is offered for an ad
    bool barExtraSlotFeatureEnabled = false;      ///< levels get the locked extra slot of the tile bar
    std::vector<std::string> consentTestDevices;  ///< device ids treated as test devices by the consent form

    void Bind(Core::Fields& fields);

    /// The name `languages` shows for a language code; a code without an entry is logged and
    /// shown as it is.
    std::string GetLanguageName(const std::string& code) const;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EStateTransitionType, AfterAnything, AfterWin, AfterLose, AfterEvents);
