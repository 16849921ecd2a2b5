/*
 * Loads the player's settings and save document, tracks changes to them and writes them back
 * through the game's storage. The init process reads the settings, then the document, or makes a
 * new one. Document changes pass through SaveData, which only marks them; LateUpdate, a pause, a
 * quit, Dispose or ForcedSave leads to the actual write. Settings take a separate path and are
 * written as soon as their controller reports a change. GameStorageController must be initialised
 * before loading starts, and the single Player and its waiting callbacks live in a static session.
 */
#include "player/Player.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "base/fields/Json.h"
#include "device/KeyValueStore.h"
#include "events/timed/EventsController.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtilPorts.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/process/SerialProcess.h"
#include "framework/storage/ReadResult.h"
#include "framework/util/TimeUtil.h"
#include "monetization/purchasing/PurchasingService.h"
#include "offers/SpecialOffersController.h"
#include "player/GameStorage.h"
#include "player/GameStorageController.h"
#include "player/PlayerGameSettings.h"
#include "player/PlayerPorts.h"
#include "player/PlayerSubcontroller.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/TargetingEvaluator.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game {
namespace {

constexpr float InitSettingsWeight = 50;
constexpr float InitLocalDataWeight = 100;
constexpr std::int32_t FirstSessionId = 1;

// Kept outside Player so that HandleInitialize can queue callbacks before any Player exists.
struct PlayerSession {
    Shared<Player> player;
    bool isInitialized = false;
    std::vector<Callback<void()>> onInitialized;
};

PlayerSession& Session() {
    static PlayerSession session;
    return session;
}

/// The text stored under a key, or none (a missing entry and one that cannot be deciphered alike).
std::string ReadEntry(std::string_view key, bool secure) {
    // The callback writes into this local by reference, so the function relies on the store
    // answering before Load or LoadSecure returns.
    std::string text;
    auto onRead = Core::IStorage::OnRead::Unowned([&text](const Core::ReadResult& result) {
        if (result.IsSuccess() && result.Data()) text = *result.Data();
    });
    auto& storage = GameStorageController::LocalStorage();
    if (secure)
        storage.LoadSecure(key, std::move(onRead));
    else
        storage.Load(key, std::move(onRead));
    return text;
}

}  // namespace

Core::Event<> Player::LibraryModeChangedEvent;

Player::Player() : _targeting(MakeShared<TargetingEvaluator>()) {}

Player::~Player() = default;

Shared<Player> Player::Create() {
    // The slot is freed by Dispose; dropping the caller's handle is not enough, since the session
    // holds one too.
    if (Session().player) throw std::logic_error("there must be only one Player!");
    auto player = Shared<Player>(std::shared_ptr<Player>(new Player()));
    Session().player = player;
    return player;
}

Ref<Player> Player::Instance() { return Session().player; }

void Player::HandleInitialize(Callback<void()> onInitialized) {
    if (Session().isInitialized)
        onInitialized();
    else
        Session().onInitialized.push_back(std::move(onInitialized));
}

bool Player::IsInitialized() { return Session().isInitialized; }

// The flag is set and the list moved out before the first call. A callback that itself calls
// HandleInitialize therefore runs its argument at once and cannot change the list being walked.
void Player::CompleteInitialization() {
    auto& session = Session();
    session.isInitialized = true;
    auto waiting = std::move(session.onInitialized);
    session.onInitialized.clear();
    for (auto& callback : waiting) callback();
}

void Player::ClearInitializedCallbacks() { Session().onInitialized.clear(); }

Shared<Core::Process> Player::CreateInitProcess() {
    auto process = MakeShared<Core::SerialProcess>(false, "Player.CreateInitProcess");
    process
        ->AddAsyncAction(Callback<void(Core::ProcessDone)>(this,
                                                           [this](Core::ProcessDone done) {
                                                               InitSettings();
                                                               done();
                                                           }))
        ->SetDebugTag("InitSettings")
        .SetWeight(InitSettingsWeight);
    // Has to follow InitSettings: loading or making the document reads and sets the hash through
    // _settings.
    process
        ->AddAsyncAction(Callback<void(Core::ProcessDone)>(this,
                                                           [this](Core::ProcessDone done) {
                                                               InitLocalData();
                                                               done();
                                                           }))
        ->SetDebugTag("InitLocalData")
        .SetWeight(InitLocalDataWeight);
    // The hook for developer overrides of the loaded state; nothing overrides it in play.
    process->AddSyncAction(Callback<void()>(this, [] {}));
    return process;
}

void Player::InitSettings() {
    const std::string text = ReadEntry(PLAYER_SETTINGS_FIELD, false);
    Shared<PlayerGameSettings> settings;
    if (!text.empty()) {
        // Parsed into a separate object, so text that fails halfway leaves no partly filled
        // settings; the defaults are used instead.
        auto parsed = MakeShared<PlayerGameSettings>();
        std::string error;
        if (Core::Json::FromJson(text, *parsed, &error))
            settings = parsed;
        else
            Core::Debug::LogError("player settings parsing failed!");
    }
    _gameSettings = settings ? settings : MakeShared<PlayerGameSettings>();
    _settings = MakeShared<SettingsController>(_gameSettings);
    // Settings do not wait for the frame counter: this handler writes them straight away.
    _settings->OnChanged.Add(this, &Player::ProcessSaveSettings);
    _settings->OnIdChanged.Add(this, &Player::OnChanged_Id);
    _settings->OnMobileIdChanged.Add(this, &Player::OnChanged_MobileId);
}

void Player::InitLocalData() {
    const std::string text = ReadEntry(PLAYER_DATA_FIELD, true);
    if (text.empty()) {
        MakeNewData();
    } else {
        std::string error;
        auto data = Save::PlayerData::FromJson(text, &error);
        // The stored entry stays as it is: nothing is written while there is no document.
        if (!data) throw std::runtime_error("player data parsing failed!");
        _localData = data;
        // The steps from here on need _localData in place, including IsAdmin below, which answers
        // false without a document.
        _localData->billing->RoundItems();
        // Wraps in 32 bits: a count stored at the maximum (a damaged or edited save) must not
        // overflow.
        _localData->sessionId = static_cast<std::int32_t>(static_cast<std::uint32_t>(_localData->sessionId) + 1u);
        // A fresh document stored before its starting rewards were granted is still new.
        _isNewData = GameStorageController::Prefs().HasKey(PLAYER_DATA_NEW_FIELD);
        // Settings lost beside a kept document: the server must not take this device for any other.
        if (_settings->Hash().empty()) GenerateHash();
        if (IsAdmin() && PlayerPorts::Restart) PlayerPorts::Restart->ShowDeveloperOverlay();
    }
    // The callback captures this Player, which is why Dispose clears it. It gives no value while
    // there is no document.
    Utils::TimeUtilPorts::Current().timeHack = Callback<std::optional<int>()>(this, [this]() -> std::optional<int> {
        return _localData ? std::optional<int>(_localData->timeHack) : std::nullopt;
    });
    LibraryModeChangedEvent.Raise();
}

void Player::MakeNewData() {
    _isNewData = true;
    _localData = MakeShared<Save::PlayerData>();
    _localData->LoadInitialState(FirstSessionId);
    auto& prefs = GameStorageController::Prefs();
    // Marked as new before the document's first write, so a restart between that write and the
    // starting rewards still finds the mark. SaveData below only requests the write, which comes
    // with a later TryProcessSave.
    prefs.SetBool(PLAYER_DATA_NEW_FIELD, true);
    _settings->SetIsDirty(true);
    GenerateHash();
    SaveData();
}

void Player::GenerateHash() {
    // The server tells devices apart by this text alone: two phones of one model that make their
    // documents in the same second must not be taken for one, or each would overwrite the other's
    // progress as its own. A random tail keeps them apart (drawn outside the game's seeded source).
    std::random_device entropy;
    // Eight hexadecimal digits and the terminating zero: a draw of 0x1f gives "0000001f".
    char tail[9];
    std::snprintf(tail, sizeof tail, "%08x", static_cast<unsigned>(entropy()));
    std::string hash = Core::OperatingSystem::DeviceModel() + "-" +
                       std::to_string(Core::Utils::TimeUtil::GetTimestampInMilliseconds() / 1000) + "-" + tail;
    // Removes plus signs that the device model may bring in. Model "A+" at 1700000000500 ms with
    // the tail above becomes "A-1700000000-0000001f".
    std::erase(hash, '+');
    _settings->SetHash(hash);
}

void Player::SetPlayerSocialUid(Callback<void()> onDone) { onDone(); }

// Saving.

void Player::SaveData() {
    if (!_localData) return;
    NoteChange();
    _localData->stamp = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    if (_settings) _settings->SetIsDirty(true);
    _needFlushSave = true;
}

void Player::LateUpdate() {
    // The counter climbs from 0 to 29 over 29 calls; the 30th resets it and tries the save. A
    // change therefore waits at most 30 calls.
    if (_framesSkiped < SAVE_SKIP_FRAMES - 1) {
        ++_framesSkiped;
        return;
    }
    _framesSkiped = 0;
    TryProcessSave();
}

void Player::TryProcessSave() {
    if (!_needFlushSave) return;
    _needFlushSave = false;
    _targeting->ResetCache();
    SavePlayerDataToLocal();
}

// SaveData raises the flag that TryProcessSave checks, so the document is written now, whatever
// the frame counter says.
void Player::ForcedSave() {
    SaveData();
    TryProcessSave();
}

bool Player::SavePlayerDataToLocal() {
    // After the developer reset nothing of this session may bring the removed entries back.
    if (!_localData || _dataRemoved) return false;
    GameStorageController::LocalStorage().SaveSecure(PLAYER_DATA_FIELD, _localData->ToJson());
    auto& prefs = GameStorageController::Prefs();
    // The mark goes only after the rewarded document has been handed to the store. In the other
    // order, a stop in between could leave an unrewarded document that no longer counts as new.
    // The key check spares later saves the extra delete and flush.
    if (!_isNewData && prefs.HasKey(PLAYER_DATA_NEW_FIELD)) {
        prefs.DeleteKey(PLAYER_DATA_NEW_FIELD);
        prefs.Save();
    }
    // The document's store sits on these same prefs, so nothing unsaved here means the document
    // has reached the file. Otherwise the grants stay listed for a later write.
    const bool written = !prefs.HasUnsavedChanges();
    if (written) ConfirmWrittenGrants();
    return written;
}

void Player::ConfirmWrittenGrants() {
    auto service = PurchasingService::Instance();
    // The exchange empties the member before the loop starts, so a grant added during
    // FinishPendingPurchase joins the next batch and does not disturb this walk.
    for (const auto& storeId : std::exchange(_unconfirmedGrants, {}))
        if (service) service->FinishPendingPurchase(storeId);
}

void Player::ProcessSaveSettings() {
    if (!_gameSettings || _dataRemoved) return;
    GameStorageController::LocalStorage().Save(PLAYER_SETTINGS_FIELD, Core::Json::ToJson(*_gameSettings));
}

void Player::FlushPendingSave() {
    if (_needFlushSave) TryProcessSave();
}

void Player::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

void Player::OnApplicationQuit() { FlushPendingSave(); }

// The end of the session.

void Player::HoldTillNextFinalization() {
    if (_specialOffers) _specialOffers->Clear();
    if (_events) _events->Clear();
}

// The pending change is written first, while the document and controllers are still whole.
// Controllers are disposed only if their set-up finished.
void Player::Dispose() {
    FlushPendingSave();
    Session().isInitialized = false;
    DetachListeners();
    if (auto sync = SyncManager::Instance()) sync->Dispose();
    SyncManager::DestroyInstance();
    if (_createSubcontrollersComplete) DisposeControllers();
    Utils::TimeUtilPorts::Current().timeHack = {};
    // Left to the end because the session's handle may be the last one, in which case this line
    // destroys the object. The comparison keeps a different Player in the slot untouched.
    if (Session().player.Get() == this) Session().player.Reset();
}

void Player::RemoveAllData() {
    auto& storage = GameStorageController::LocalStorage();
    storage.Remove(PLAYER_DATA_FIELD);
    storage.Remove(PLAYER_SETTINGS_FIELD);
    auto& prefs = GameStorageController::Prefs();
    prefs.DeleteKey(PLAYER_DATA_NEW_FIELD);
    prefs.Save();
    // The document and settings stay in memory, so this flag makes both writers refuse them.
    // Clearing the flush request also leaves Dispose nothing to write.
    _dataRemoved = true;
    _needFlushSave = false;
}

// The document.

void Player::SetData(Shared<Save::PlayerData> data) {
    if (!data) return;
    _localData = std::move(data);
    // A document from elsewhere has had its starting rewards.
    _isNewData = false;
    // Built controllers take their parts of the new document; the old one lives on while any
    // caller still holds it.
    if (_createSubcontrollersComplete)
        for (const auto& controller : _controllers) controller->ReloadData(_localData);
    SaveData();
}

// True while there is no document or it is still new, so a returning player's loaded document
// gives false.
bool Player::IsPlayerCreated() const { return !_localData || _isNewData; }

bool Player::IsAdmin() const { return _localData && _localData->IsType(Save::PlayerData::Types::admin); }

bool Player::IsPlayerDataHasConflicts(const Shared<Save::PlayerData>&, const Shared<Save::PlayerData>&) const {
    return false;
}

// The local document wins whenever there is one, even if the server's is newer; the result is null
// only when both are.
Shared<Save::PlayerData> Player::ResolvePlayerDataConflicts(const Shared<Save::PlayerData>& local,
                                                            const Shared<Save::PlayerData>& server) const {
    return local ? local : server;
}

Ref<SettingsController> Player::Settings() const { return _settings; }

// Comes from the settings, so it can be read before the document is loaded. The getters below read
// the document and give an empty string or false until it exists.
std::string Player::PlayerId() const { return _settings ? _settings->PlayerId() : std::string(); }
std::string Player::FirebaseToken() const { return _localData ? _localData->firebaseNotificationToken : std::string(); }
std::string Player::AfAdset() const { return _localData ? _localData->afAdset : std::string(); }
std::string Player::AfCampaign() const { return _localData ? _localData->afCampaign : std::string(); }
std::string Player::AfAttribution() const { return _localData ? _localData->afAttribution : std::string(); }
std::string Player::GetRef() const { return _localData ? _localData->ref : std::string(); }
bool Player::IDFARequested() const { return _localData && _localData->idfaRequested; }

}  // namespace Quorlin::Game
