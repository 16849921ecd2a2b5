#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "net/analytics/ads/EAdMediator.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "player/PlayerSubcontroller.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

namespace Save {
class AdsData;
class AdsInfo;
}  // namespace Save

enum class EAdsPlace;
struct ShowAdResult;
struct PaidAdResult;
class AdsController;
class AdvTargetingLibItem;
class Drops;
class DropData;
class GameAdMediatorFactory;
class GameAdFactory;
class GameAdCoroutineHandler;
class GameAdNetworkChecker;
class GameAdLogHandler;

/// The developer overlay's advert modes; None in play.
enum class AdsSwitcherStateType : std::int32_t { None = 0, SkipAds = 1, AlwaysSuccess = 2, NoAds = 3 };

/// The game's advertising policy: per ad place it decides from the designers' records whether an
/// advert may be offered and shown now, counts the shows of the day in the save document, resets
/// them at midnight, logs every result and hands out the reward of the place. It owns the ads
/// layer and starts the chosen network at Init. Main thread only.
class GameAdsController : public PlayerSubcontroller {
public:
    using ShowAdCallback = Core::Callback<void(ShowAdResult)>;

    /// The setting that holds the mediation platform's SDK key (86 letters and digits), handed to
    /// the network adapter at start.
    static constexpr const char* AppLovinSdkKeySetting = "adMediationSdkKey";
    static std::string AppLovinSdkKey();
    /// The tag of the midnight reset's delayed call.
    static constexpr const char* DelayedResetTag = "AdsController::DelayedResetShowCountCall";
    static constexpr std::int32_t SecondsPerDay = 86400;

    explicit GameAdsController(bool isUserConsentObtained);
    ~GameAdsController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    /// Drops every handler of OnClosedAlertWindow and OnShowCountsReset.
    void Clear() override;
    /// Listens to the consent form's answers; then, only when adverts are enabled for the player:
    /// entries per place, the daily check with its one midnight timer, and the chosen network starts.
    void Init() override;
    /// Ends the ads layer and the midnight timer, then Clear.
    void Dispose() override;

    /// False until the control record and the player exist; then the player passes
    /// `ads.enabledTargeting`.
    static bool AdsEnabled();
    bool IsAdsInitialized() const;
    /// The saved boost id of a start-level advert, -1 without save data.
    std::int32_t StartLevelBoostId() const;
    bool IsStartBoostAssigned() const;
    const Shared<Game::AdsController>& GetAdsController() const { return _adsController; }

    /// Whether the place's advert may ever be offered (adverts enabled and the place has a record).
    bool CanShowAdsEver(EAdsPlace place, bool log = false) const;
    /// Whether the place's advert may be shown right now.
    bool CanShowAdsNow(EAdsPlace place, bool log = false) const;
    /// Shows the place's advert. `onCompletedShowAd` hears Started when it opens and exactly one
    /// final result: Watched, Skipped or Failed (also when the show is refused, and in the
    /// developer modes). A Failed or Skipped show is given back to the day's count. `adDrops` is
    /// the reward shown to the player (copied, only logged; may be null); `logPlaceOverride`
    /// replaces the place's name in analytics.
    void ShowAd(EAdsPlace place, const Drops* adDrops, ShowAdCallback onCompletedShowAd,
                std::optional<std::string> logPlaceOverride = {});

    /// The reward of the place's record, or none without a record or a reward.
    static std::optional<Drops> GetDrops(EAdsPlace place);
    /// The reward records of the place's record; empty without one.
    static std::vector<DropData> GetDrop(EAdsPlace place);
    static EAdType GetAdTypeByPlace(EAdsPlace place);

    std::int32_t GetShowsCount(EAdsPlace place) const;
    static std::int32_t GetMaxShows(EAdsPlace place);
    bool IsMaxShowsReached(EAdsPlace place) const;
    bool IsCooldownPassed(EAdsPlace place) const;
    bool IsAdLoaded(EAdsPlace place, bool log = false) const;
    static Shared<AdvTargetingLibItem> GetLibItem(EAdsPlace place);
    static bool CheckTargeting(EAdsPlace place);

    void SetStartLevelBoost(std::int32_t boostId);
    void AddShowCount(EAdsPlace place, std::int32_t count);
    void ReserveShowCount(EAdsPlace place);
    void UnReserveShowCount(EAdsPlace place);
    void ResetShowCount(EAdsPlace place);
    void ResetAllShowCounts();
    void SetLastShowTimestamp(EAdsPlace place);
    /// (Re)schedules the one midnight reset at the next midnight UTC of the game clock.
    void DelayedResetShowCountCall();
    /// After the developer tools moved the game clock: the midnight reset is scheduled anew.
    void TimeHackDelayedResetShowCounts();
    void HideBanner(EAdsPlace place);

    static EAdMediator GetMainAdsMediator() { return EAdMediator::AdMob; }
    static EAdMediator GetSecondaryAdsMediator() { return EAdMediator::YandexMobile; }
    /// The network chosen at the last Init.
    static EAdMediator CurrentMediator();

    /// Hands the user's consent to the network in use (the consent form was answered again).
    void ApplyUserConsent(bool consent);

    /// Only the developer overlay sets it.
    AdsSwitcherStateType SwitcherState = AdsSwitcherStateType::None;

    /// The no-ads window opened by the policy has closed (also raised at once without a window).
    static inline Core::Event<> OnClosedAlertWindow;
    /// All show counts were reset.
    static inline Core::Event<> OnShowCountsReset;

private:
    /// One requested show and what its results need.
    struct Show;

    Shared<Save::AdsInfo> FindInfo(EAdsPlace place) const;
    void CreatePlaceEntries();
    void CheckDay();
    EAdMediator ChooseMediator() const;
    void StartNetwork(EAdMediator mediator);
    /// Hands `result` to the show's results in the next frame, as the network would.
    void DeliverLater(const Shared<Show>& show, EAdStatus status);
    void OnShowResult(const Shared<Show>& show, ShowAdResult result);
    void OnPaidResult(const Shared<Show>& show, const PaidAdResult& paid);
    void OpenNoAdsWindow(EAdsPlace place, const std::optional<std::string>& logPlaceOverride);
    void CancelMidnightReset();

    Shared<Game::AdsController> _adsController;
    Shared<GameAdMediatorFactory> _adMediatorFactory;
    Shared<GameAdFactory> _adFactory;
    Shared<GameAdCoroutineHandler> _adCoroutineHandler;
    Shared<GameAdNetworkChecker> _adNetworkChecker;
    Shared<GameAdLogHandler> _adLogHandler;
    bool _isUserConsentObtained = false;
    /// The network was started by an Init (adverts are enabled for the player).
    bool _networkStarted = false;
    Shared<Save::AdsData> _adsSaveData;
    /// The one pending midnight reset; replaced, never added to.
    Stage::Tween _midnightReset;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::AdsSwitcherStateType, None, SkipAds, AlwaysSuccess, NoAds);
