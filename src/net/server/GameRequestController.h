#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "net/server/methods/AbTestingItemData.h"
#include "net/server/methods/AuthorizeResponse.h"
#include "net/server/methods/InitConnectionResponse.h"
#include "net/server/methods/InitControlData.h"
#include "net/server/methods/LibraryData.h"
#include "net/server/methods/ResponseReward.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Game {

/// The game's one client of its server: every request waits at the gate until the session is
/// open ("initV3", then "authorize" for a known player); the init answer's addresses, window
/// texts, version gates, A/B list and library addresses are kept for the session. Only one
/// session request is in flight at a time: requests that reach the closed gate meanwhile wait
/// for its answer.
class GameRequestController : public RequestController {
public:
    /// The setting that holds the request-signing key.
    static constexpr const char* SERVER_KEY_SETTING = "signingKey";
    static constexpr const char* ADMIN_TYPE = "admin";

    GameRequestController(std::string projectName, std::string playerId, std::string preferredLocale,
                          std::string initialServerUrl, const std::string& referrer = {});
    ~GameRequestController() override;

    static Core::Ref<GameRequestController> Instance();

    /// Serial process "GameRequestController.InitProcess" with the one step "TrySendInitRequest".
    Core::Shared<Core::SerialProcess> InitProcess();
    /// "TryCheckAppVersion", "TrySendAuthorizeRequest", and "Sync" for a new player.
    Core::Shared<Core::SerialProcess> InitContinueProcess();

    void TrySendInitRequest(Core::Callback<void(bool)> onDone);
    void TrySendInitRequest(Core::Callback<void()> onDone);
    /// Calls `onDone` only when the running game is recent enough.
    void TryCheckAppVersion(Core::Callback<void()> onDone);
    bool CheckAppVersion();
    /// a minus b at the first differing part; `errorOccured` when a part does not parse or the
    /// part counts differ (then 0).
    static int CompareAppVersions(const std::string& a, const std::string& b, bool& errorOccured);
    void TrySendAuthorizeRequest(Core::Callback<void()> onDone);
    /// The first upload of a new player's save.
    void Sync(Core::Callback<void()> onDone);
    /// The shared server-error action of every game request: the session-error window, whose
    /// button quits.
    static Core::Callback<void()> GetOnServerErrorAction();
    void RedirectToMarketAndQuitApplication();
    /// The A/B and content-library check of a start (LibrarySwitchController); `onDone` when the
    /// start may go on.
    void TryCheckAbTest(Core::Callback<void()> onDone);
    /// A trace hook for the session's progress lines; it writes nothing.
    static void LogBlack(const std::string& message);

    void Dispose() override;

    const InitControlData* InitResponseControl() const { return _hasInitControl ? &_initResponseControl : nullptr; }
    const std::vector<AbTestingItemData>& InitResponseAb() const { return _initResponseAb; }
    /// Whether the init answer carried an A/B list (an empty one counts).
    bool InitResponseHasAb() const { return _hasInitAb; }
    const Server::LibraryData& InitResponseMainLibrary() const { return _initResponseMainLibrary; }
    const Server::LibraryData& InitResponseCurrentLibrary() const { return _initResponseCurrentLibrary; }
    const Server::LibraryData& InitResponseNextLibrary() const { return _initResponseNextLibrary; }
    bool IsInitRequestDone() const { return _isInitRequestDone; }
    bool IsNewUser() const { return _isNewUser; }
    bool IsAuthorized() const { return _isAuthorized; }
    int CurrentFailedRequests() const { return _currentFailedRequests; }

    /// Server-side rewards of the authorise answer, taken one by one by the start popups.
    std::vector<ResponseReward> rewards;

    // Developer library overrides (the developer tools set them; the A/B check clears them).
    static inline bool enableLibraryHackModeOnUpdate = false;
    static inline bool disableLibraryHackModeOnUpdate = false;
    static inline std::string initLibverHackLibrary;
    static inline std::string targetLibraryHackLibver;

protected:
    void PerformInit(Core::Callback<void()> onDone) override;
    void PerformSend(const Core::Shared<BaseRequest>& request, Core::Callback<void()> onDone) override;

private:
    /// `sessionStepFailed`: the session step this request waited for failed, so it goes out
    /// without a session (and resets the failure count) instead of trying again.
    void Gate(const std::string& method, Core::Callback<void()> onDone, bool sessionStepFailed);
    void SendInitRequest();
    void ApplyInitAnswer(const RequestResult<InitConnectionResponse>& result);
    void TryAuthorize(Core::Callback<void(bool)> onDone);
    void OnInitAnswer(const RequestResult<InitConnectionResponse>& result);
    void OnAuthorizeAnswer(const RequestResult<AuthorizeResponse>& result);
    void FinishInit(bool success);
    void FinishAuthorize(bool success);
    void InstallClockPort();

    bool _isNewUser = false;
    bool _isAuthorized = false;
    int _currentFailedRequests = 0;
    bool _hasInitControl = false;
    InitControlData _initResponseControl;
    std::vector<AbTestingItemData> _initResponseAb;
    bool _hasInitAb = false;
    Server::LibraryData _initResponseMainLibrary;
    Server::LibraryData _initResponseCurrentLibrary;
    Server::LibraryData _initResponseNextLibrary;
    // One session request in flight; whoever reaches the closed gate meanwhile waits for it.
    bool _initInFlight = false;
    bool _authorizeInFlight = false;
    std::vector<Core::Callback<void(bool)>> _initWaiters;
    std::vector<Core::Callback<void(bool)>> _authorizeWaiters;
};

/// Makes a game method's request from `args` and sends it as every game method goes: with the
/// game's server-error action and the timeout action on; `isHighPriority` puts it at the head of the queue.
template <class R, class... Args>
auto SendGameRequest(bool isHighPriority, Args&&... args) {
    return Core::MakeShared<R>(std::forward<Args>(args)...)
        ->PerformSend(GameRequestController::GetOnServerErrorAction(), true, isHighPriority);
}

}  // namespace Quorlin::Game
