#include "player/SyncManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/rewards/Drops.h"
#include "net/server/GameRequestController.h"
#include "net/server/methods/ResponseGame.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/SettingsController.h"
#include "player/controllers/DropController.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game {
namespace {

Shared<SyncManager>& SyncInstance() {
    static Shared<SyncManager> instance;
    return instance;
}

/// Names a server copy by its writer, its time stamp and a digest of its document (64-bit FNV-1a
/// of its text), so that a later copy is never taken for an earlier one.
std::string ConflictKey(const ResponseGame& remote) {
    std::uint64_t digest = 14695981039346656037ull;
    if (remote.syncData)
        for (const unsigned char byte : remote.syncData->ToJson()) digest = (digest ^ byte) * 1099511628211ull;
    return remote.lastSyncDevice + "@" + std::to_string(remote.lastSyncStamp) + "@" + std::to_string(digest);
}

/// The purchases of `other` that `chosen` has no record of.
std::vector<Save::BillingItem> PurchasesMissingFrom(const Save::PlayerData& chosen, const Save::PlayerData& other) {
    std::vector<Save::BillingItem> missing;
    if (!chosen.billing || !other.billing) return missing;
    for (const auto& item : other.billing->items)
        if (!chosen.billing->Records(item)) missing.push_back(item);
    return missing;
}

/// Grants each purchase's bank goods into the Player's document.
void GrantCarriedPurchases(const std::vector<Save::BillingItem>& carried) {
    auto player = Player::Instance();
    auto banks = BankLibrary::Instance();
    for (const auto& item : carried) {
        auto bank = banks ? banks->GetItem(item.bankId) : Shared<BankLibItem>();
        if (!bank) {
            Core::Debug::LogError("SyncManager: the goods of bank " + std::to_string(item.bankId) +
                                  " are unknown; only its purchase record goes on");
            continue;
        }
        try {
            DropController::ApplyToDocument(Drops(bank->drop), player->GetData());
        } catch (const std::exception& error) {
            // A data fault of one bank record must not stop the answer: its record still goes on.
            Core::Debug::LogError("SyncManager: the goods of bank " + std::to_string(item.bankId) +
                                  " cannot be granted: " + error.what());
        }
    }
}

}  // namespace

SyncManager::SyncManager() {
    if (auto control = ControlLibrary::Instance()) {
        if (const auto& client = control->Client(); client && client->autoSyncTime > 0)
            _autoSyncTime = client->autoSyncTime;
    }
    if (auto player = Player::Instance()) _playerSettings = player->Settings();
}

Shared<SyncManager> SyncManager::Create() {
    if (SyncInstance()) throw std::logic_error("there must be only one SyncManager!");
    SyncInstance() = Shared<SyncManager>(std::shared_ptr<SyncManager>(new SyncManager()));
    return SyncInstance();
}

Ref<SyncManager> SyncManager::Instance() { return SyncInstance(); }

void SyncManager::DestroyInstance() {
    if (auto& instance = SyncInstance()) {
        instance->Dispose();
        instance.Reset();
    }
}

void SyncManager::Activate() {
    if (_isActive) return;
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Add(this, &SyncManager::OnOnlineChanged);
    _isActive = true;
    StartTimer();
}

void SyncManager::Dispose() {
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Remove(this, &SyncManager::OnOnlineChanged);
    StopTimer();
    _isActive = false;
}

void SyncManager::StartTimer() {
    // One timer, and only while periodic sync is on: an update that ends after Dispose, or a
    // second Activate, starts none.
    if (_timer || !_isActive) return;
    _timer = Core::Juggler::StartCoroutine(TimerRoutine());
}

void SyncManager::StopTimer() {
    if (!_timer) return;
    Core::Juggler::StopCoroutine(*_timer);
    _timer.reset();
}

Core::Routine SyncManager::TimerRoutine() {
    co_await Core::WaitRealSeconds{static_cast<float>(_autoSyncTime)};
    _timer.reset();
    Update(false, Callback<void(bool)>(this, [this](bool) { StartTimer(); }));
}

void SyncManager::OnOnlineChanged(bool online) {
    if (online) Update(false, {});
}

void SyncManager::UpdateData(Callback<void()> onDone, bool force) {
    Update(force, Callback<void(bool)>::Unowned([onDone](bool) { onDone(); }));
}

void SyncManager::Update(bool force, Callback<void(bool)> onDone) {
    if (_isUpdating) {
        _syncCallbacks.push_back(std::move(onDone));
        return;
    }
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        onDone(false);
        return;
    }
    if (!_playerSettings || !_playerSettings->IsDirty()) {
        onDone(true);
        return;
    }
    if (!_isActive && !force) {
        onDone(false);
        return;
    }
    _isUpdating = true;
    _syncCallbacks.push_back(std::move(onDone));
    SendGetData(force);
}

void SyncManager::OnGetData(bool force, bool success, const Shared<ResponseGame>& remote,
                            std::int32_t serverSessionId) {
    if (!success || !remote) {
        EndUpdate(false);
        return;
    }
    if (!_isActive && !force) {
        EndUpdate(true);
        return;
    }
    auto onEnd = Callback<void(bool)>(this, &SyncManager::EndUpdate);
    if (remote->lastSyncStamp == 0 && remote->lastSyncDevice.empty())
        Sync(std::move(onEnd));
    else
        Merge(remote, std::move(onEnd), serverSessionId, false);
}

void SyncManager::EndUpdate(bool result) {
    _isUpdating = false;
    auto waiting = std::move(_syncCallbacks);
    _syncCallbacks.clear();
    for (auto& callback : waiting) callback(result);
}

void SyncManager::Merge(const Shared<ResponseGame>& remote, Callback<void(bool)> onDone, std::int32_t, bool) {
    auto player = Player::Instance();
    if (!player || !_playerSettings || !remote) {
        onDone(false);
        return;
    }
    const bool sameDevice = remote->lastSyncDevice.empty() || remote->lastSyncDevice == _playerSettings->Hash();
    if (sameDevice) {
        MergePlayerData(remote->syncData);
        if (_playerSettings->IsDirty())
            Sync(std::move(onDone));
        else
            onDone(true);
        return;
    }
    // A copy without a document cannot replace anything: the local progress stays.
    if (!remote->syncData) {
        onDone(false);
        return;
    }
    // The player has answered this very copy already (a stop came before the answer's upload
    // ended): the stored document holds the answer, and goes up as it would have.
    if (_playerSettings->IsDirty() && _playerSettings->AnsweredConflict() == ConflictKey(*remote)) {
        MergePlayerData(remote->syncData);
        Sync(std::move(onDone));
        return;
    }
    if (_playerSettings->IsDirty()) {
        _versionControlData = remote;
        onDone(true);
        return;
    }
    Adopt(remote);
    Sync(std::move(onDone));
}

void SyncManager::Adopt(const Shared<ResponseGame>& remote) {
    auto player = Player::Instance();
    // The old document stays alive here (and with any controller that still holds a part of it).
    const Shared<Save::PlayerData> previous = player->GetData();
    const Shared<Save::PlayerData> adopted = remote->syncData;
    if (previous) {
        // Purchase reports and the payment under way belong to this device and are not yet on
        // the server: they go on with the adopted progress.
        adopted->billing->pendingItems = previous->billing->pendingItems;
        adopted->billing->pendingPayment = previous->billing->pendingPayment;
    }
    player->SetData(adopted);
    MergePlayerData(previous);
}

void SyncManager::Sync(Callback<void(bool)> onDone) {
    auto player = Player::Instance();
    if (!Core::InternetChecker::IsConnectionAvailable() || !player || !player->GetData()) {
        onDone(false);
        return;
    }
    // The document is stored before it goes out: once the server has it, a kill must not leave an
    // older one on the disk, marked as sent.
    player->TryProcessSave();
    const std::uint64_t sentChange = player->ChangeCount();
    SendSetData(Callback<void(bool)>(this, [this, onDone, sentChange](bool success) {
        auto current = Player::Instance();
        if (success) {
            // Changes made after the document went out keep it marked as unsent.
            const bool unchanged = current && current->ChangeCount() == sentChange;
            if (_playerSettings && !_playerSettings->MobileId().empty() && unchanged)
                _playerSettings->SetIsDirty(false);
            // The server's copy is this device's now: no answered copy is left to recognise.
            if (_playerSettings) _playerSettings->SetAnsweredConflict({});
        } else if (_playerSettings) {
            _playerSettings->SetIsDirty(true);
        }
        onDone(success);
    }));
}

void SyncManager::Finalize(Callback<void(bool)> onDone) {
    auto window = PlayerPorts::VersionControlWindow;
    auto player = Player::Instance();
    if (!_versionControlData || !window || !player) {
        onDone(false);
        return;
    }
    auto resolution = MakeShared<ConflictResolution>();
    resolution->onDone = std::move(onDone);
    resolution->server = _versionControlData;
    auto session = GameRequestController::Instance();
    window->OpenVersionControlWindow(
        session ? session->InitResponseControl() : nullptr, player->GetData(), _versionControlData->syncData,
        Callback<void(bool)>(this, [this, resolution](bool keepLocal) { OnConflictChoice(resolution, keepLocal); }),
        Callback<void()>(this, [this, resolution] {
            resolution->windowClosed = true;
            FinishConflict(resolution);
        }));
}

void SyncManager::OnConflictChoice(const Shared<ConflictResolution>& resolution, bool keepLocal) {
    if (resolution->chosen) return;
    resolution->chosen = true;
    auto player = Player::Instance();
    if (!player) return;
    // Named before the choice changes it: taking the server's copy makes its document the local one.
    const std::string answered = ConflictKey(*resolution->server);
    const Shared<Save::PlayerData> local = player->GetData();
    const Shared<Save::PlayerData>& server = resolution->server->syncData;
    // What was bought on the side given up goes on with the chosen one, record and goods alike.
    const auto carried = keepLocal ? PurchasesMissingFrom(*local, *server) : PurchasesMissingFrom(*server, *local);
    if (keepLocal) {
        MergePlayerData(server);
    } else {
        Adopt(resolution->server);
    }
    GrantCarriedPurchases(carried);
    if (!keepLocal && _playerSettings) _playerSettings->SetIsDirty(false);
    player->SaveData();
    player->TryProcessSave();
    // Noted only once the answer is on the disk: a stop before that asks again.
    if (_playerSettings) _playerSettings->SetAnsweredConflict(answered);
    _versionControlData.Reset();
    Sync(Callback<void(bool)>(this, [this, resolution](bool) {
        resolution->uploadEnded = true;
        FinishConflict(resolution);
    }));
}

void SyncManager::FinishConflict(const Shared<ConflictResolution>& resolution) {
    if (resolution->answered || !resolution->windowClosed) return;
    if (!resolution->chosen) {
        // Closed without a choice: the conflict stays for the next loading run.
        resolution->answered = true;
        resolution->onDone(false);
        return;
    }
    if (!resolution->uploadEnded) return;
    resolution->answered = true;
    resolution->onDone(true);
}

void SyncManager::MergePlayerData(const Shared<Save::PlayerData>& other) {
    if (!other) return;
    auto player = Player::Instance();
    if (!player) {
        Core::Debug::LogError("SyncManager. MergePlayerData. Player.Instance = null");
        return;
    }
    const auto& data = player->GetData();
    if (!data) {
        Core::Debug::LogError("SyncManager. MergePlayerData. playerData = null");
        return;
    }
    if (data == other) return;
    if (!GameRequestController::Instance())
        Core::Debug::LogError("SyncManager. MergePlayerData. GameRequestController.Instance = null");
    data->fbRewardReceived = data->fbRewardReceived || other->fbRewardReceived;
    // The purchase list itself is never missing: a document always holds one, empty or not.
    if (other->billing)
        for (const auto& item : other->billing->items) player->AddBilling(item);
    else
        Core::Debug::LogError("SyncManager. MergePlayerData. remoteData.billing = null");
    data->sessionId = std::max(data->sessionId, other->sessionId);
    data->type = other->type;
}

}  // namespace Quorlin::Game
