/*
 * Answers requests made on the player by passing them to its controllers or by writing its save
 * data. The getters hand out the controllers that the finalization process builds, so they come
 * back empty before that, and the methods here test a controller before using it. A level try runs
 * from StartLevel, which marks the level, reserves a life and counts a battle-pass try, to
 * AbortLevel or CancelLevelStart, which settle those steps differently. The small setters share
 * one path: without save data they do nothing, otherwise they write and call SaveData at once.
 */
#include <string>

#include "engine/rules/finish/FinishMechFinishReason.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "events/timed/EventsController.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/util/TimeUtil.h"
#include "library/records/ResponseTargeting.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/rateus/RateUsController.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/server/GameRequestController.h"
#include "net/server/transport/AuthData.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/TargetingEvaluator.h"
#include "player/controllers/BackgroundController.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/NeedsController.h"
#include "player/controllers/PriceController.h"
#include "player/controllers/TutorialController.h"
#include "player/save/AvatarData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {

// The controllers.

Ref<LiveController> Player::Lives() const { return _lives; }
Ref<QuestController> Player::Quests() const { return _quests; }
Ref<LevelController> Player::Levels() const { return _levels; }
Ref<NeedsController> Player::Needs() const { return _needs; }
Ref<MoneyController> Player::Money() const { return _money; }
Ref<PriceController> Player::Price() const { return _price; }
Ref<DropController> Player::Drop() const { return _drop; }
Ref<BackgroundController> Player::Background() const { return _background; }
Ref<DailyBonusController> Player::DailyBonus() const { return _dailyBonus; }
Ref<DecorController> Player::Decor() const { return _decor; }
Ref<NpcController> Player::Npc() const { return _npc; }
Ref<SkinsForAdsController> Player::SkinsForAds() const { return _skinsForAds; }
Ref<BoostsController> Player::Boosts() const { return _boosts; }
Ref<PlayerController::Controllers::TutorialController> Player::Tutorial() const { return _tutorial; }
Ref<Game::BattlePassController> Player::BattlePassController() const { return _battlePassController; }
// Goes through the battle-pass controller, so the result is empty both before the controller
// exists and when it has no such pass. The loops over both passes therefore test each entry first.
Ref<BattlePass> Player::RegularBattlePass() const {
    return _battlePassController ? Ref<BattlePass>(_battlePassController->Regular()) : Ref<BattlePass>();
}
Ref<BattlePass> Player::ShortBattlePass() const {
    return _battlePassController ? Ref<BattlePass>(_battlePassController->Short()) : Ref<BattlePass>();
}
Ref<RateUsController> Player::RateUs() const { return _rateUs; }
Ref<GameAdsController> Player::Ads() const { return _ads; }
Ref<SpecialOffersController> Player::SpecialOffers() const { return _specialOffers; }
Ref<EventsController> Player::Events() const { return _events; }
// The timed events belong to the events controller; without it the answer is an empty Ref, not a
// failure.
Ref<MysteryCaseEventController> Player::MysteryCaseEvent() const {
    return _events ? _events->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
}
Ref<WheelOfFortuneEventController> Player::WheelOfFortuneEvent() const {
    return _events ? _events->WheelOfFortuneEvent() : Ref<WheelOfFortuneEventController>();
}

// The server session and the reporters.

void Player::SetServerLocale() {
    // Copies the locale from the session into the settings. OnLanguageChanged copies the other
    // way, and both do nothing when either side is absent.
    auto session = GameRequestController::Instance();
    if (session && _settings) _settings->SetLocale(session->GetAuthData().locale);
}

// AttachListeners subscribes this to the settings' language event, so the session's auth data
// follows the language the player picks.
void Player::OnLanguageChanged() {
    auto session = GameRequestController::Instance();
    if (session && _settings) session->GetAuthData().locale = _settings->Locale();
}

void Player::OnChanged_Id(std::uint32_t id) {
    // The id is reported twice, once as a user property and once as the analytics user id; both
    // take text, hence the conversion.
    FirebaseAnalyticsService::SetUserMetadata("data.id", std::to_string(id));
    FirebaseAnalyticsService::SetMetadata_UserId(std::to_string(id));
}

void Player::OnChanged_MobileId(const std::string& id) { FirebaseAnalyticsService::SetUserMetadata("data.pid", id); }

// Levels.

bool Player::CanStartLevel() const { return _lives && (_lives->IsInfinite() || _lives->Count() > 0); }

// Reserves a life instead of spending it; the later UnreserveLife call decides what becomes of it.
void Player::StartLevel() {
    if (_levels) _levels->SetPlayingLevel();
    if (_lives) _lives->ReserveLife();
    // A pass counts the try when the level starts, not when it ends, and an inactive pass is left
    // alone.
    for (const auto& pass : {RegularBattlePass(), ShortBattlePass()})
        if (pass && pass->IsActive()) pass->IncreaseTriesNumber();
}

// Ends a started level as a loss: the life is released with the flag for not winning, and the
// level finishes without a finish reason. The battle-pass try stays counted, unlike in
// CancelLevelStart.
void Player::AbortLevel() {
    if (_lives) _lives->UnreserveLife(false);
    if (_levels) _levels->FinishLevel(false, nullptr);
}

// Takes a start back as if it had not happened. The life is released with the same flag as after a
// win, and the level is cancelled, not finished as a loss.
void Player::CancelLevelStart() {
    if (_lives) _lives->UnreserveLife(true);
    if (_levels) _levels->CancelPlayingLevel();
    // Undoes the increase made in StartLevel: a count of 3 becomes 4 on start and 3 again here.
    // The test above zero keeps the count from dropping below 0.
    for (const auto& pass : {RegularBattlePass(), ShortBattlePass()})
        if (pass && pass->IsActive() && pass->TriesNumber() > 0) pass->SetTriesNumber(pass->TriesNumber() - 1);
}

// Runs during finalization to close a level that is still marked as playing from before; it counts
// as a loss.
void Player::TryAbortLastPlayingLevel() {
    if (_levels && _levels->IsPlayingLevel()) AbortLevel();
}

void Player::UnreserveLife(bool win) {
    if (_lives) _lives->UnreserveLife(win);
}

// With no finish reason there is no failed round to speak of, so the answer is false.
bool Player::FailedLastLevelInSession() const { return RoundFinishReason && !RoundFinishReason->IsVictory(); }

// Only the money controller takes part.
void Player::SyncControllersFakeDatas() {
    if (_money) _money->SyncDatas();
}

// Quests.

void Player::ClearQuests() {
    if (!_localData) return;
    // A reference, so the clearing below changes the save data itself and not a copy.
    auto& quests = *_localData->quests;
    quests.completedQuests.clear();
    quests.completedChapters.clear();
    quests.currentQuests.clear();
    quests.lastCompletedQuestId = 0;
    quests.currentChapterOrder = 0;
    // The chapter id is reset to -1 while the chapter order and the last quest id go back to 0.
    quests.currentChapterId = -1;
    // Decor items are cleared together with the quests, so quest progress and decoration restart
    // from the same point.
    _localData->decorData->decorItems.clear();
}

// Small setters.

void Player::SetPrivacyPolicyAccept() {
    if (!_localData) return;
    _localData->privacyAccept = true;
    SaveData();
}

// Called once the tracking question is answered, whatever the answer was. The stored mark is one
// of the inputs that decide whether to ask at a later start.
void Player::SetIDFARequested() {
    if (!_localData) return;
    _localData->idfaRequested = true;
    SaveData();
}

void Player::SetAvatar(std::int32_t avatarType, std::int32_t avatarLibItemId) {
    if (!_localData) return;
    _localData->avatarData->avatarType = static_cast<Save::EAvatarType>(avatarType);
    _localData->avatarData->avatarLibItemId = avatarLibItemId;
    SaveData();
}

void Player::SetAvatarNickname(const std::string& nickname) {
    if (!_localData) return;
    _localData->avatarData->nickname = nickname;
    SaveData();
}

void Player::SetAfConversionData(const std::string& adset, const std::string& campaign,
                                 const std::string& attribution) {
    // Logged before the data test, so the values show up in the log even when there is no save
    // data to hold them.
    QZ_LOG_FORMAT("SetAfConversionData adset={0} campaign={1} attribution={2}", adset, campaign, attribution);
    if (!_localData) return;
    _localData->afAdset = adset;
    _localData->afCampaign = campaign;
    _localData->afAttribution = attribution;
    SaveData();
}

void Player::SaveStarterVideoWatchingState() {
    if (!_localData) return;
    _localData->isStarterVideoWatched = true;
    SaveData();
}

void Player::SetRef(const std::string& value) {
    if (!_localData) return;
    _localData->ref = value;
    SaveData();
}

void Player::SetFirebaseToken(const std::string& value) {
    if (!_localData) return;
    _localData->firebaseNotificationToken = value;
    SaveData();
}

// Developer tools.

void Player::SetLevel(std::uint32_t levelOrder) {
    if (!_localData) return;
    auto& levels = *_localData->levels;
    levels.currentLevelOrder = levelOrder;
    // Both playing marks are dropped with the jump, so the new level order does not inherit a
    // level in progress.
    levels.isPlayingLevel = false;
    levels.isPlayingEventLevel = false;
    levels.playedRecommendedSeeds.clear();
    FirebaseAnalyticsService::SetUserMetadata("currentLevelOrder", std::to_string(levelOrder));
}

// Targeting.

bool Player::CheckTargeting(const std::vector<Shared<ResponseTargeting>>& targeting) {
    // No conditions means everyone matches; the evaluator and the clocks are not touched.
    if (targeting.empty()) return true;
    TargetingEvaluator::Inputs inputs;
    inputs.data = _localData.Get();
    inputs.settings = _settings.Get();
    // The evaluator gets two times in different units, UTC in milliseconds and the game clock in
    // seconds, so they must not be mixed.
    inputs.utcNowMilliseconds = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    inputs.gameClockSeconds = Utils::TimeUtil::GetTimestamp();
    return _targeting->Check(targeting, inputs);
}

// Copies every entry into a shared object and uses the overload above, so both forms follow the
// same rules, the empty list included.
bool Player::CheckTargeting(const std::vector<ResponseTargeting>& targeting) {
    std::vector<Shared<ResponseTargeting>> shared;
    shared.reserve(targeting.size());
    for (const auto& entry : targeting) shared.push_back(MakeShared<ResponseTargeting>(entry));
    return CheckTargeting(shared);
}

TargetingEvaluator& Player::Targeting() { return *_targeting; }

}  // namespace Quorlin::Game
