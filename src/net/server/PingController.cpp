/*
 * Keeps an estimate of the server's time. OnSystemGet anchors it on the time an answer brought,
 * Update adds counted device seconds frame by frame, and the read methods combine the two.
 * Initialize has to run first: it follows the request controller's answers and starts the routine
 * that pings when the estimate has moved far enough without a fresh answer. The interval, the
 * initialized flag and the routine handle are static, so they outlive an instance, and Dispose
 * puts them back for the next one.
 */
#include "net/server/PingController.h"

#include <algorithm>

#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "net/server/GameRequestController.h"
#include "net/server/game/PingRequest.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

Core::Shared<PingController>& PingControllerSlot() {
    static Core::Shared<PingController> instance;
    return instance;
}

Core::Shared<ControlClient> PingControl() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

}  // namespace

Core::Ref<PingController> PingController::Instance() {
    if (!PingControllerSlot()) PingControllerSlot() = Core::MakeShared<PingController>();
    return PingControllerSlot();
}

void PingController::Initialize() {
    if (_isInitialized) return;
    // Set before the routine starts below, because PingRoutine loops while this flag is true and
    // would end at its first test otherwise.
    _isInitialized = true;
    if (auto control = PingControl(); control && control->pingSyncTime > 0) _syncTime = control->pingSyncTime;
    _approximateServerTime = 0;
    _lastServerTimeSyncTimestamp = 0;
    _clientDelta = 0;
    _lastReceivedServerTime = 0;
    if (auto controller = GameRequestController::Instance()) {
        _requestController = controller;
        controller->OnSystemGet.Add(this, &PingController::OnSystemGet);
    }
    _syncCoroutine = Core::Juggler::StartCoroutine(PingRoutine());
}

// Leaves the frame hub and the request controller too: a disposed clock must not tick on.
void PingController::Dispose() {
    if (_syncCoroutine) Core::Juggler::StopCoroutine(*_syncCoroutine);
    _syncCoroutine.reset();
    if (_addedOnUpdateHandler) Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _addedOnUpdateHandler = false;
    if (_requestController) _requestController->OnSystemGet.RemoveAll(this);
    _requestController = {};
    _isInitialized = false;
    _syncTime = DefaultSyncTime;
    // Comes last because the slot may hold the last reference to this object; no member may be
    // touched after it.
    if (PingControllerSlot().Get() == this) PingControllerSlot().Reset();
}

void PingController::OnSystemGet(const SystemData& system) {
    // A zero time means the answer brought none, so the anchor and the counted seconds stay as
    // they are.
    if (system.time == 0) return;
    _lastServerTimeSyncTimestamp = GameClockSeconds();
    _clientDelta = 0;
    _lastReceivedServerTime = system.time;
    if (!_addedOnUpdateHandler) {
        Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
        _addedOnUpdateHandler = true;
    }
}

// Each change of the game clock's second adds at most one step, whatever the device clock did.
void PingController::Update() {
    const auto now = GameClockSeconds();
    // Unsigned on purpose of the min below: with a step of 1, a clock moved from 100 to 4000 adds
    // 1, and one set back from 100 to 90 wraps to a huge value and adds 1 too.
    const std::uint64_t elapsed = now - _lastServerTimeSyncTimestamp;
    if (elapsed == 0) return;
    auto control = PingControl();
    // The cast drops fractions: 2.5 gives a step of 2, while 0.5 or a negative value gives 0 and
    // falls to the default.
    std::uint64_t step = control ? static_cast<std::uint64_t>(std::max(0.0f, control->maxTimeDelta)) : 0;
    if (step == 0) step = DEFAULT_TIME_DELTA_VALUE;
    _clientDelta += std::min(step, elapsed);
    _lastServerTimeSyncTimestamp = GameClockSeconds();
}

std::uint64_t PingController::ApproximateServerTimeMs() {
    if (_lastReceivedServerTime == 0) return 0;
    // The offset is in seconds and may be negative, the server time in milliseconds: 1000000 with
    // 5 counted and a hack of -2 gives 1003000.
    const auto offset = static_cast<std::int64_t>(_clientDelta) + TimeHackSeconds();
    _approximateServerTime = _lastReceivedServerTime + static_cast<std::uint64_t>(offset * 1000);
    return _approximateServerTime;
}

std::int32_t PingController::ApproximateServerTimeSec() {
    return static_cast<std::int32_t>(ApproximateServerTimeMs() / 1000);
}

std::uint64_t PingController::GetTimeStamp(bool inSeconds) {
    if (_lastReceivedServerTime != 0) return inSeconds ? ApproximateServerTimeMs() / 1000 : ApproximateServerTimeMs();
    const auto clock = GameClockSeconds();
    return inSeconds ? clock : clock * 1000;
}

Core::Routine PingController::PingRoutine() {
    while (_isInitialized) {
        const auto approximate = ApproximateServerTimeMs();
        if (Core::InternetChecker::IsConnectionAvailable() &&
            (approximate == 0 || approximate - _lastReceivedServerTime >= static_cast<std::uint64_t>(_syncTime) * 1000))
            Server::PingRequest::Send();
        co_await Core::WaitRealSeconds{static_cast<float>(_syncTime)};
    }
}

std::uint64_t PingController::GameClockSeconds() {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(Utils::TimeUtil::GetTimestamp()));
}

std::int64_t PingController::TimeHackSeconds() {
    auto player = Player::Instance();
    const auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    return data ? data->timeHack : 0;
}

}  // namespace Quorlin::Game
