/*
 * Starts the two synchronisation calls and passes their outcome on: the read ends in OnGetData,
 * the upload in the caller's callback. When Send yields no process, failure is reported at once,
 * before the sending method returns.
 */
#include "net/server/methods/SyncGetDataRequest.h"
#include "net/server/methods/SyncSetDataRequest.h"
#include "net/server/transport/RequestSendProcess.h"
#include "player/SyncManager.h"

namespace Quorlin::Game {

// The two server calls of the synchronisation, apart from its rules.

void SyncManager::SendGetData(bool force) {
    auto process = SyncGetDataRequest::Send();
    if (!process) {
        // Same path as a failed answer, with no game and session 0.
        OnGetData(force, false, {}, 0);
        return;
    }
    process->Handle(Callback<void(RequestResult<SyncGetDataResponse>)>(
        this, [this, force](const RequestResult<SyncGetDataResponse>& result) {
            OnGetData(force, result.isSuccess, result.data.game, static_cast<std::int32_t>(result.data.sessionId));
        }));
}

void SyncManager::SendSetData(Callback<void(bool)> onDone) {
    auto process = SyncSetDataRequest::Send();
    if (!process) {
        onDone(false);
        return;
    }
    process->Handle(Callback<void(RequestResult<SyncSetDataResponse>)>(
        this, [onDone](const RequestResult<SyncSetDataResponse>& result) { onDone(result.isSuccess); }));
}

}  // namespace Quorlin::Game
