/*
 * Chooses the advert network for the player, starts it and keeps its consent setting current.
 * ReloadData supplies the saved advert state and has to run before Init, which otherwise registers
 * only the consent listener. Init then picks a mediator by targeting and StartNetwork configures
 * it. The started flag tells later reloads and consent answers whether a network is in use, and
 * Dispose resets it.
 */
#include "monetization/ads/policy/GameAdsController.h"

#include "framework/config/GameConfig.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/AdGameData.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "monetization/ads/networks/GameAdCoroutineHandler.h"
#include "monetization/ads/networks/GameAdDataFactory.h"
#include "monetization/ads/networks/GameAdFactory.h"
#include "monetization/ads/networks/GameAdLogHandler.h"
#include "monetization/ads/networks/GameAdMediatorFactory.h"
#include "monetization/ads/networks/GameAdNetworkChecker.h"
#include "net/analytics/AnalyticsPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/AdsData.h"

namespace Quorlin::Game {

namespace {

Shared<ControlClient> AdsControl() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Shared<ControlClient>();
}

// Empty while there is no player or no settings, so a network can still be started without an id.
std::string MobileId() {
    auto player = Player::Instance();
    if (!player) return {};
    auto settings = player->Settings();
    return settings ? settings->MobileId() : std::string();
}

}  // namespace

std::string GameAdsController::AppLovinSdkKey() {
    return Core::GameConfig::Instance().GetString(AppLovinSdkKeySetting);
}

GameAdsController::GameAdsController(bool isUserConsentObtained)
    : _adsController(MakeShared<Game::AdsController>()),
      _adMediatorFactory(MakeShared<GameAdMediatorFactory>()),
      _adFactory(MakeShared<GameAdFactory>()),
      _adCoroutineHandler(MakeShared<GameAdCoroutineHandler>()),
      _adNetworkChecker(MakeShared<GameAdNetworkChecker>()),
      _adLogHandler(MakeShared<GameAdLogHandler>()),
      _isUserConsentObtained(isUserConsentObtained) {}

GameAdsController::~GameAdsController() = default;

void GameAdsController::ReloadData(const Shared<Save::PlayerData>& data) {
    if (!data) return;
    // The new entry is put into the document itself, so changes made through _adsSaveData land in
    // the data that belongs to the player.
    if (!data->adsData) data->adsData = MakeShared<Save::AdsData>();
    _adsSaveData = data->adsData;
    // A document adopted from the server while adverts run may lack places; without their entries
    // its shows would go uncounted, past the daily limit and the cooldown.
    if (_networkStarted) CreatePlaceEntries();
}

void GameAdsController::Clear() {
    OnClosedAlertWindow.Clear();
    OnShowCountsReset.Clear();
}

void GameAdsController::Init() {
    // A later answer of the consent form goes to the network in use. It is heard also while
    // adverts are off for the player, so that a network started by a later set-up gets the answer.
    ConsentInformation::OnConsentChanged.Remove(this, &GameAdsController::ApplyUserConsent);
    // Together with the removal above this keeps a single registration when Init runs more than
    // once.
    ConsentInformation::OnConsentChanged.Add(this, &GameAdsController::ApplyUserConsent);
    // Leaving here still keeps the consent listener, so answers are remembered for a later Init.
    if (!AdsEnabled() || !_adsSaveData) return;
    AdsEventExecutor::Initialize();
    CreatePlaceEntries();
    CheckDay();
    const EAdMediator mediator = ChooseMediator();
    // ApplyUserConsent looks up the privacy options through this value, so it has to name the
    // network that is about to start.
    AnalyticsPorts::CurrentMediator = mediator;
    StartNetwork(mediator);
}

void GameAdsController::Dispose() {
    CancelMidnightReset();
    ConsentInformation::OnConsentChanged.Remove(this, &GameAdsController::ApplyUserConsent);
    _adsController->Dispose();
    // From here on a reload creates no place entries and a consent answer is only stored, until
    // StartNetwork runs again.
    _networkStarted = false;
    Clear();
}

// Adverts count as disabled while the control data or the player is missing.
bool GameAdsController::AdsEnabled() {
    auto control = AdsControl();
    auto player = Player::Instance();
    if (!control || !player) return false;
    return player->CheckTargeting(control->ads.enabledTargeting);
}

bool GameAdsController::IsAdsInitialized() const { return _adsController->IsAdsInitialized(); }

std::int32_t GameAdsController::StartLevelBoostId() const {
    return _adsSaveData ? _adsSaveData->startLevelBoostId : -1;
}

// Both the -1 returned without save data and a stored 0 count as not assigned; ids from 1 up are
// real boosts.
bool GameAdsController::IsStartBoostAssigned() const { return StartLevelBoostId() > 0; }

EAdMediator GameAdsController::CurrentMediator() { return AnalyticsPorts::CurrentMediator; }

// The secondary mediator needs a positive targeting match; missing control data or a missing
// player leads to the main one.
EAdMediator GameAdsController::ChooseMediator() const {
    auto control = AdsControl();
    auto player = Player::Instance();
    if (control && player && player->CheckTargeting(control->ads.secondaryMediatorTargeting))
        return GetSecondaryAdsMediator();
    return GetMainAdsMediator();
}

void GameAdsController::StartNetwork(EAdMediator mediator) {
    auto data = MakeShared<AdGameData>();
    data->AdUnitIdData = GameAdDataFactory::GetUnitIdData(mediator);
    data->AdTestDevicesData = GameAdDataFactory::GetTestDevicesData(mediator);
    data->AdCooldownData = GameAdDataFactory::GetCooldownData(mediator);
    // Has to precede InitAdsApi: an adapter may start loading inside that call, as YandexMobileApi
    // does, and its ads read their unit ids from this data.
    Game::AdsController::SetGameData(data);
    // Consent is handed over before the network starts, so the first requests are already made
    // under it. A mediator may have no privacy options, hence the check.
    if (auto privacy = GameAdDataFactory::GetPrivacyOptions(mediator)) privacy->SetUserConsent(_isUserConsentObtained);
    auto service = MakeShared<AdService>(mediator, _adMediatorFactory, _adFactory);
    service->SetHandlers(_adCoroutineHandler, _adNetworkChecker, _adLogHandler);
    _adsController->InitAdsApi(service, AppLovinSdkKey(), MobileId());
    _networkStarted = true;
}

void GameAdsController::ApplyUserConsent(bool consent) {
    // Stored even when no network runs, because StartNetwork passes the stored answer on. A
    // refusal given while adverts are off therefore reaches a network started later.
    _isUserConsentObtained = consent;
    if (!_networkStarted) return;
    if (auto privacy = GameAdDataFactory::GetPrivacyOptions(CurrentMediator())) privacy->SetUserConsent(consent);
}

void GameAdsController::SetStartLevelBoost(std::int32_t boostId) {
    // Without save data the boost is dropped and no change is announced, so StartLevelBoostId
    // stays at -1.
    if (!_adsSaveData) return;
    _adsSaveData->startLevelBoostId = boostId;
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
