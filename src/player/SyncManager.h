#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"

namespace Quorlin::Stage {
struct RoutineTag;
}

namespace Quorlin::Game {

using Core::Callback;
using Core::MakeShared;
using Core::Ref;
using Core::Shared;

namespace Save {
class PlayerData;
}
class SettingsController;
class ResponseGame;

/// Keeps the server's copy of the save in step with the device's: uploads when this device
/// wrote last, adopts another device's copy when nothing is unsent, and keeps a conflict for the
/// player to resolve at the next loading run.
class SyncManager : public Core::Object {
public:
    static constexpr int DefaultAutoSyncSeconds = 30;

    /// Reads the period from the control record; call after the Player exists.
    static Shared<SyncManager> Create();
    static Ref<SyncManager> Instance();
    /// Ends the session's manager (the Player's disposal).
    static void DestroyInstance();

    /// Starts periodic sync and the reconnection update.
    void Activate();
    /// Stops both; an update in flight ends without starting a timer.
    void Dispose();
    bool IsActive() const { return _isActive; }
    bool IsUpdating() const { return _isUpdating; }
    int AutoSyncTime() const { return _autoSyncTime; }

    /// Reads the server copy when there are unsent changes, then merges or uploads.
    void UpdateData(Callback<void()> onDone = {}, bool force = false);
    /// Merges a server copy (also from the session's authorisation answer).
    void Merge(const Shared<ResponseGame>& remote, Callback<void(bool)> onDone, std::int32_t serverSessionId = 0,
               bool authorize = false);
    /// Uploads the local document now.
    void Sync(Callback<void(bool)> onDone);
    /// With a kept conflict, asks the player and answers true (restart) once done.
    void Finalize(Callback<void(bool)> onDone);
    /// Merges another document's account facts into the Player's document.
    void MergePlayerData(const Shared<Save::PlayerData>& other);

    const Shared<ResponseGame>& VersionControlData() const { return _versionControlData; }

private:
    SyncManager();
    void Update(bool force, Callback<void(bool)> onDone);
    void OnGetData(bool force, bool success, const Shared<ResponseGame>& remote, std::int32_t serverSessionId);
    void EndUpdate(bool result);
    void StartTimer();
    void StopTimer();
    Core::Routine TimerRoutine();
    void OnOnlineChanged(bool online);
    /// Replaces the Player's document by the server's, keeping the local account facts and the
    /// unsent purchase reports.
    void Adopt(const Shared<ResponseGame>& remote);
    /// Sends "sync.getData" and hands its answer to OnGetData.
    void SendGetData(bool force);
    /// Sends "sync.setData" with the Player's document.
    void SendSetData(Callback<void(bool)> onDone);

    /// One answer of the conflict window: the choice, the upload it starts and the closing.
    struct ConflictResolution {
        Callback<void(bool)> onDone;
        Shared<ResponseGame> server;
        bool chosen = false;
        bool uploadEnded = false;
        bool windowClosed = false;
        bool answered = false;
    };
    void OnConflictChoice(const Shared<ConflictResolution>& resolution, bool keepLocal);
    void FinishConflict(const Shared<ConflictResolution>& resolution);

    int _autoSyncTime = DefaultAutoSyncSeconds;
    std::optional<Core::Handle<Stage::RoutineTag>> _timer;
    Ref<SettingsController> _playerSettings;
    bool _isActive = false;
    bool _isUpdating = false;
    std::vector<Callback<void(bool)>> _syncCallbacks;
    Shared<ResponseGame> _versionControlData;
};

}  // namespace Quorlin::Game
