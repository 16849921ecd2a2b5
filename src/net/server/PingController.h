#pragma once

#include <cstdint>
#include <optional>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "framework/Juggler.h"
#include "net/server/transport/SystemData.h"

namespace Quorlin::Game {

class RequestController;

/// The server clock: the last server time any answer brought, advanced by the seconds counted on
/// the device since, at most one step (`maxTimeDelta`) per counted second, so that moving the
/// device clock gains nothing. Pings when no answer brought the time for `pingSyncTime` seconds.
class PingController : public Core::Object, public Core::IUpdateHandler {
public:
    static constexpr int DefaultSyncTime = 30;
    static constexpr std::uint64_t DEFAULT_TIME_DELTA_VALUE = 1;

    /// The controller, created on first use.
    static Core::Ref<PingController> Instance();

    /// Once per instance: the interval from the control record, the clock reset, the answers of
    /// the request controller followed, and the ping routine started (its first pass at once).
    void Initialize();
    /// Stops the routine, leaves the frame hub and the request controller's event, and forgets
    /// the instance.
    void Dispose();

    void OnSystemGet(const SystemData& system);
    void Update() override;

    std::uint64_t ApproximateServerTimeMs();
    std::int32_t ApproximateServerTimeSec();
    std::uint64_t GetTimeStamp(bool inSeconds);
    /// The server time of the last answer that brought it; 0 before the first.
    std::uint64_t LastRequestStamp() const { return _lastReceivedServerTime; }

    static bool IsInitialized() { return _isInitialized; }
    static int SyncTime() { return _syncTime; }

private:
    Core::Routine PingRoutine();
    static std::uint64_t GameClockSeconds();
    static std::int64_t TimeHackSeconds();

    static inline bool _isInitialized = false;
    static inline int _syncTime = DefaultSyncTime;
    static inline std::optional<Core::JugglerRoutine> _syncCoroutine;

    std::uint64_t _lastReceivedServerTime = 0;
    std::uint64_t _lastServerTimeSyncTimestamp = 0;
    std::uint64_t _clientDelta = 0;
    std::uint64_t _approximateServerTime = 0;
    bool _addedOnUpdateHandler = false;
    Core::Ref<RequestController> _requestController;
};

}  // namespace Quorlin::Game
