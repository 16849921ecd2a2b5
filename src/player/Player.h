#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Engines {
class FinishMechFinishReason;
}

namespace Quorlin::Game {

using Core::Callback;
using Core::MakeShared;
using Core::Ref;
using Core::Shared;

namespace Save {
class PlayerData;
class BillingItem;
class BillingCallbackData;
class PendingPayment;
enum class EPaymentState : std::int32_t;
}  // namespace Save

class PlayerGameSettings;
class SettingsController;
class PlayerSubcontroller;
class LiveController;
class QuestController;
class LevelController;
class NeedsController;
class MoneyController;
class PriceController;
class DropController;
class BackgroundController;
class DailyBonusController;
class DecorController;
class NpcController;
class SkinsForAdsController;
class BoostsController;
class BattlePassController;
class BattlePass;
class RateUsController;
class GameAdsController;
class SpecialOffersController;
class EventsController;
class MysteryCaseEventController;
class WheelOfFortuneEventController;
namespace PlayerController::Controllers {
class TutorialController;
}
class Drops;
class QuestLibItem;
class BankLibItem;
struct PurchasedProductInfo;
class ResponseTargeting;
class TargetingEvaluator;

/// The one owner of the player's state for a session: the settings, the save document and the
/// feature controllers built over it. Changes are marked and written at most every 30 frames.
class Player : public Core::Object,
               public Core::ILateUpdateHandler,
               public Core::IPauseHandler,
               public Core::IQuitHandler {
public:
    enum class LibraryMode : std::int32_t { Undefined = 0, Main = 1, Ab = 2, Hack = 3 };

    static constexpr int SAVE_SKIP_FRAMES = 30;
    static constexpr std::string_view PLAYER_DATA_FIELD = "PlayerData";
    static constexpr std::string_view PLAYER_SETTINGS_FIELD = "PlayerSettings";
    static constexpr std::string_view HACKED_LIBVER_PLAYER_PREFS_KEY = "hackedLibver";
    static constexpr std::string_view HACKED_INITLIBVER_PLAYER_PREFS_KEY = "hackedInitLibver";
    /// Stored while a fresh document waits for its starting rewards, so that a restart before
    /// the finalization still grants them once.
    static constexpr std::string_view PLAYER_DATA_NEW_FIELD = "PlayerDataNew";

    /// Makes the one Player (the previous one must be disposed).
    static Shared<Player> Create();
    static Ref<Player> Instance();
    ~Player() override;

    /// Calls at once when initialised, else at the end of the finalization.
    static void HandleInitialize(Callback<void()> onInitialized);
    static bool IsInitialized();
    /// Raised after the document is loaded or made, and when the library mode changes.
    static Core::Event<> LibraryModeChangedEvent;

    // Life cycle, in the shell's order.
    Shared<Core::Process> CreateInitProcess();
    void SetPlayerSocialUid(Callback<void()> onDone);
    void SetServerLocale();
    Shared<Core::Process> CreateFinalizationProcess();
    void HoldTillNextFinalization();
    /// Writes a pending change first, unless all data was removed; then detaches and disposes.
    void Dispose();
    /// Quit and pause: writes a pending change of an initialised player at once.
    void FlushPendingSave();

    // Saving.
    void SaveData();
    void TryProcessSave();
    void ForcedSave();
    /// Writes the document; true when the store's file now holds it.
    bool SavePlayerDataToLocal();
    void ProcessSaveSettings();
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    bool NeedFlushSave() const { return _needFlushSave; }
    /// Grows with every change of the document (its marks and replacements), so that an upload
    /// can tell whether the document changed after it was sent.
    std::uint64_t ChangeCount() const { return _changeCount; }
    void NoteChange() { ++_changeCount; }

    // Controllers (empty until built).
    Ref<SettingsController> Settings() const;
    Ref<LiveController> Lives() const;
    Ref<QuestController> Quests() const;
    Ref<LevelController> Levels() const;
    Ref<NeedsController> Needs() const;
    Ref<MoneyController> Money() const;
    Ref<PriceController> Price() const;
    Ref<DropController> Drop() const;
    Ref<BackgroundController> Background() const;
    Ref<DailyBonusController> DailyBonus() const;
    Ref<DecorController> Decor() const;
    Ref<NpcController> Npc() const;
    Ref<SkinsForAdsController> SkinsForAds() const;
    Ref<BoostsController> Boosts() const;
    Ref<PlayerController::Controllers::TutorialController> Tutorial() const;
    Ref<Game::BattlePassController> BattlePassController() const;
    /// The current passes of the battle-pass controller, or none.
    Ref<BattlePass> RegularBattlePass() const;
    Ref<BattlePass> ShortBattlePass() const;
    Ref<RateUsController> RateUs() const;
    /// The advertising policy; empty until the set-up built it.
    Ref<GameAdsController> Ads() const;
    Ref<SpecialOffersController> SpecialOffers() const;
    Ref<EventsController> Events() const;
    /// The timed events, none before the events controller exists.
    Ref<MysteryCaseEventController> MysteryCaseEvent() const;
    Ref<WheelOfFortuneEventController> WheelOfFortuneEvent() const;

    // Levels.
    bool CanStartLevel() const;
    void StartLevel();
    void AbortLevel();
    /// Undoes StartLevel for a level that could not be loaded: the reserved life comes back, the
    /// level is no longer marked as playing and the battle passes forget the try.
    void CancelLevelStart();
    void TryAbortLastPlayingLevel();

    // Quests.
    std::int32_t TryCompleteQuest(const Shared<QuestLibItem>& quest);
    std::int32_t PayAndProcessQuest(const Shared<QuestLibItem>& quest);
    void ExecuteLastQuestProcess();
    void ClearQuests();

    void PickupDailyBonus(const Drops& drops, float fromX, float fromY, Callback<void()> onDone, bool animated);
    void SyncControllersFakeDatas();

    // Small setters (each saves).
    void SetPrivacyPolicyAccept();
    void SetIDFARequested();
    void SetAvatar(std::int32_t avatarType, std::int32_t avatarLibItemId);
    void SetAvatarNickname(const std::string& nickname);
    void SetAfConversionData(const std::string& adset, const std::string& campaign, const std::string& attribution);
    void SaveStarterVideoWatchingState();
    void SetRef(const std::string& value);
    void SetFirebaseToken(const std::string& value);

    // Developer tools.
    void SetLevel(std::uint32_t levelOrder);
    void RemoveAllData();
    void AddTimeHack(std::int32_t seconds);

    // Purchases.
    void NotifyCompleteBilling(const Shared<BankLibItem>& bank, const PurchasedProductInfo& product);
    void AddBilling(const Save::BillingItem& item);
    /// Stores the payment in the document and in the purchasing service (one shared object) and
    /// writes the save at once.
    void SetPendingPayment(const Shared<Save::PendingPayment>& payment);
    void SetPendingPayment(const Save::PendingPayment& payment);
    void SetPendingPaymentState(Save::EPaymentState state);
    void ClearPendingPayment(std::int32_t bankId);
    void AddBillingCallbackData(const Save::BillingCallbackData& report);
    void RemoveBillingCallbackData(const std::vector<Save::BillingCallbackData>& answered);
    void TryMergeDeprecatedBillingData();

    // Library mode.
    LibraryMode GetCurrentLibraryMode() const;
    std::string GetCurrentLibver() const;
    std::string GetInitLibver() const;
    void SetLibraryMode(LibraryMode mode, const std::string& libver, std::int32_t abId = 0,
                        const std::string& abTrack = {}, const std::string& abName = {});
    void SetMainLibraryMode();
    void SetAbLibraryMode(std::int32_t abId, const std::string& libver, const std::string& track,
                          const std::string& name);
    void SetHackLibraryMode(const std::string& libver);

    // Offer level ranges.
    bool CheckAndUpdateLevelShowRange(const Shared<BankLibItem>& bank);
    void CheckAndAddNewLevelRangeDataForOldOffer(const Shared<BankLibItem>& bank);
    std::int32_t GetLevelShowRangeItemLimitShows(std::int32_t bankId) const;
    void AddShowToLevelShowRangeItem(std::int32_t bankId);

    /// Whether the player passes a server targeting list (an empty one passes).
    bool CheckTargeting(const std::vector<ResponseTargeting>& targeting);
    bool CheckTargeting(const std::vector<Shared<ResponseTargeting>>& targeting);
    TargetingEvaluator& Targeting();

    // The document.
    const Shared<Save::PlayerData>& GetData() const { return _localData; }
    /// Replaces the document and marks it changed. A document taken from elsewhere is not new.
    void SetData(Shared<Save::PlayerData> data);
    bool IsPlayerDataHasConflicts(const Shared<Save::PlayerData>& local, const Shared<Save::PlayerData>& server) const;
    Shared<Save::PlayerData> ResolvePlayerDataConflicts(const Shared<Save::PlayerData>& local,
                                                        const Shared<Save::PlayerData>& server) const;
    void UnreserveLife(bool win);
    bool NeedPayForQuest(const Shared<QuestLibItem>& quest) const;
    void ResumeQuest(const Shared<QuestLibItem>& quest);
    void ResumeCurrentQuest();
    bool IsPlayerCreated() const;
    bool IsNewData() const { return _isNewData; }
    bool IsAdmin() const;
    std::string PlayerId() const;
    std::string FirebaseToken() const;
    std::string AfAdset() const;
    std::string AfCampaign() const;
    std::string AfAttribution() const;
    std::string GetRef() const;
    bool IDFARequested() const;

    std::string AdvertisingId;
    std::int32_t CurrentNpcId = 0;
    /// The finish reason of the last level round (one of the engine's reasons); none before a round ended.
    const Engines::FinishMechFinishReason* RoundFinishReason = nullptr;
    bool FailedLastLevelInSession() const;

private:
    Player();
    void InitSettings();
    void InitLocalData();
    void MakeNewData();
    /// Tells the store that the grants now on disk are delivered.
    void ConfirmWrittenGrants();
    Shared<Core::Process> CreateSubcontrollersSetupProcess();
    template <class T>
    void SetUp(Shared<T>& controller, bool watched);
    void RequestTrackingAuthorization(Callback<void()> done);
    void RequestConsentInformation(Callback<void()> done);
    void SetupAdsController();
    void CompleteInitialization();
    void ClearInitializedCallbacks();
    void UnsubscribeControllers();
    void MigrateData();
    void ValidateData();
    void AttachListeners();
    void DetachListeners();
    void DisposeControllers();
    void GrantStartingRewards();
    void OnChanged_Id(std::uint32_t id);
    void OnChanged_MobileId(const std::string& id);
    void OnLanguageChanged();
    void OnControllerChanged();
    void GenerateHash();

    Shared<Save::PlayerData> _localData;
    Shared<PlayerGameSettings> _gameSettings;
    Shared<SettingsController> _settings;
    Shared<TargetingEvaluator> _targeting;
    Shared<LiveController> _lives;
    Shared<QuestController> _quests;
    Shared<LevelController> _levels;
    Shared<NeedsController> _needs;
    Shared<MoneyController> _money;
    Shared<PriceController> _price;
    Shared<DropController> _drop;
    Shared<BackgroundController> _background;
    Shared<DailyBonusController> _dailyBonus;
    Shared<DecorController> _decor;
    Shared<NpcController> _npc;
    Shared<SkinsForAdsController> _skinsForAds;
    Shared<BoostsController> _boosts;
    Shared<PlayerController::Controllers::TutorialController> _tutorial;
    Shared<Game::BattlePassController> _battlePassController;
    Shared<RateUsController> _rateUs;
    Shared<GameAdsController> _ads;
    Shared<SpecialOffersController> _specialOffers;
    Shared<EventsController> _events;
    /// Every built controller in set-up order, and those whose changes mark the document.
    std::vector<Shared<PlayerSubcontroller>> _controllers;
    std::vector<Shared<PlayerSubcontroller>> _watchedControllers;
    bool _needFlushSave = false;
    /// Store products whose grant is in the document but not yet on disk: the store is told to
    /// complete them after the next write that succeeds, never before.
    std::vector<std::string> _unconfirmedGrants;
    std::uint64_t _changeCount = 0;
    int _framesSkiped = 0;
    bool _isNewData = false;
    bool _dataRemoved = false;
    bool _listenersAttached = false;
    Callback<void()> _lastQuestProcess;
    bool _lastQuestProcessRunning = false;
    bool _createSubcontrollersComplete = false;
    bool _isUserConsentObtained = false;
};

}  // namespace Quorlin::Game
