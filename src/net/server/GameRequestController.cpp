/*
 * Opens the game's server session and holds requests back until it is ready. PerformSend hands a
 * request to Gate, which runs the init step and, for a returning player, the authorize step before
 * letting the request go. Callers that arrive while a step is in flight wait in its list and share
 * its answer. Failures are counted in _currentFailedRequests, which both steps share and which a
 * later attempt uses up by skipping the step once. PerformInit has to run before requests are
 * sent, since it publishes the instance and decides whether the player is new.
 */
#include "net/server/GameRequestController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "device/UrlOpener.h"
#include "framework/Debug.h"
#include "framework/config/GameConfig.h"
#include "framework/game/TimeUtilPorts.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ConfigurationData.h"
#include "net/NetPorts.h"
#include "net/server/game/RequestUrlBuilder.h"
#include "net/server/libraryswitch/LibrarySwitchController.h"
#include "net/server/methods/AuthorizeRequest.h"
#include "net/server/methods/InitConnectionRequest.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/transport/AuthData.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/save/PlayerData.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

Core::Ref<GameRequestController>& CurrentGameRequestController() {
    static Core::Ref<GameRequestController> instance;
    return instance;
}

Ref<SettingsController> PlayerSettings() {
    auto player = Player::Instance();
    return player ? player->Settings() : Ref<SettingsController>();
}

// A library that throws is logged and gives an empty version, so the init request still goes out.
std::string MainLibver() {
    try {
        return ConfigurationData::Instance().Library().MainLibver();
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("GameRequestController: ") + error.what());
        return {};
    }
}

// Values that go into every address and authvars text as they are.
bool IsSafeSession(const GameData& game) {
    // The host and process id become single parts of an address and get the stricter check; the
    // static URL may contain slashes.
    return AuthData::IsSafeAddressPart(game.apiUrl) && AuthData::IsSafeAddressPart(game.pid) &&
           AuthData::IsSafeValue(game.staticUrl) && AuthData::IsSafeValue(game.authvars.platformId) &&
           AuthData::IsSafeValue(game.authvars.locale);
}

void CallAll(std::vector<Core::Callback<void(bool)>>& waiters, bool success) {
    // The list is moved out first because a waiter may start the step again and add to the member
    // list, which would invalidate a loop running over it.
    auto calls = std::move(waiters);
    waiters.clear();
    for (auto& call : calls) call(success);
}

}  // namespace

GameRequestController::GameRequestController(std::string projectName, std::string playerId, std::string preferredLocale,
                                             std::string initialServerUrl, const std::string& /*referrer*/)
    : RequestController(std::move(projectName), Core::GameConfig::Instance().GetString(SERVER_KEY_SETTING),
                        std::move(playerId), Core::OperatingSystem::ExternalPlatformName(),
                        AuthData::BareHost(std::move(initialServerUrl))) {
    // Set in the body because the builder needs the auth data that the base constructor creates.
    SetUrlBuilder(Core::MakeShared<Server::RequestUrlBuilder>(AuthDataPtr(), Logger()));
    GetAuthData().locale = std::move(preferredLocale);
}

GameRequestController::~GameRequestController() = default;

Core::Ref<GameRequestController> GameRequestController::Instance() { return CurrentGameRequestController(); }

void GameRequestController::PerformInit(Core::Callback<void()> onDone) {
    CurrentGameRequestController() = Core::Ref<GameRequestController>(this);
    // This must be read before the init answer arrives: ApplyInitAnswer fills platformId, after
    // which a new player would look like a returning one.
    _isNewUser = GetAuthData().platformId.empty();
    InstallClockPort();
    onDone();
}

// The game clock's cached server time asks for pings through this port; it answers as unset once
// the controller is gone.
void GameRequestController::InstallClockPort() {
    using Done = Core::Callback<void(bool, std::uint64_t)>;
    Utils::TimeUtilPorts::Current().sendPing = Core::Callback<void(Done, Core::Callback<void()>)>(
        this, [this](const Done& done, Core::Callback<void()> onServerError) {
            auto process = PingRequest::Send(std::move(onServerError));
            // No process means no answer will come, so the clock is told at once that the ping
            // failed.
            if (!process) return done(false, 0);
            process->Handle(Core::Callback<void(RequestResult<Response>)>(
                this, [done](const RequestResult<Response>& result) { done(result.isSuccess, result.system.time); }));
        });
}

void GameRequestController::Dispose() {
    // Clears the instance only if it is still this controller, so disposing an old one late does
    // not remove its successor.
    if (CurrentGameRequestController().Raw() == this) CurrentGameRequestController() = {};
    _initWaiters.clear();
    _authorizeWaiters.clear();
    RequestController::Dispose();
}

void GameRequestController::PerformSend(const Core::Shared<BaseRequest>& request, Core::Callback<void()> onDone) {
    Gate(request->Method(), std::move(onDone), false);
}

void GameRequestController::Gate(const std::string& method, Core::Callback<void()> onDone, bool sessionStepFailed) {
    // Offline requests and pings go straight on, with no session step and no change to the failure
    // count.
    if (!Core::InternetChecker::IsConnectionAvailable() || method == PingRequest::method) return onDone();
    // The flag stops a loop. When a step fails, the first waiter resets the failure count to 0,
    // and a failed start never raises it; without the flag the next waiter would see 0 and start
    // the step again. Init requests are let through because they would otherwise wait for their
    // own answer.
    if (_currentFailedRequests <= 0 && !sessionStepFailed && method != InitConnectionRequest::method) {
        auto again = [this, method, onDone](bool success) { Gate(method, onDone, !success); };
        // Gate runs again after each step, so a returning player's first request passes through
        // here three times: it waits for init, then for authorization, then goes out.
        if (!_isInitRequestDone) return TrySendInitRequest(Core::Callback<void(bool)>(this, again));
        if (method != AuthorizeRequest::method && !_isNewUser && !_isAuthorized)
            return TryAuthorize(Core::Callback<void(bool)>(this, again));
    }
    // A failure lets one request past the steps. With the count at 1, this request goes out and
    // sets it to 0, and the next one tries the missing step again.
    if (_currentFailedRequests > 0) _currentFailedRequests = 0;
    onDone();
}

Core::Shared<Core::SerialProcess> GameRequestController::InitProcess() {
    auto process = Core::MakeShared<Core::SerialProcess>(true, "GameRequestController.InitProcess");
    // The step finishes whether or not init succeeded, so a failed init does not hold up the
    // process.
    process
        ->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this](Core::ProcessDone done) { TrySendInitRequest(std::move(done)); }))
        ->SetDebugTag("TrySendInitRequest");
    return process;
}

Core::Shared<Core::SerialProcess> GameRequestController::InitContinueProcess() {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "GameRequestController.InitContinueProcess");
    // The version check is added first because an outdated app never finishes it, which keeps the
    // later steps from starting.
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameRequestController::TryCheckAppVersion))
        ->SetDebugTag("TryCheckAppVersion");
    process
        ->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameRequestController::TrySendAuthorizeRequest))
        ->SetDebugTag("TrySendAuthorizeRequest");
    // Read when the process is built, not when it runs. A new player has nothing to authorize and
    // syncs instead.
    if (_isNewUser)
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameRequestController::Sync))
            ->SetDebugTag("Sync");
    return process;
}

void GameRequestController::TrySendInitRequest(Core::Callback<void()> onDone) {
    TrySendInitRequest(Core::Callback<void(bool)>(this, [onDone](bool) { onDone(); }));
}

void GameRequestController::TrySendInitRequest(Core::Callback<void(bool)> onDone) {
    if (!Core::InternetChecker::IsConnectionAvailable()) return onDone(false);
    if (_isInitRequestDone) return onDone(true);
    // Joins the request already on its way, so several callers cause one request.
    if (_initInFlight) return _initWaiters.push_back(std::move(onDone));
    // After a failure, one call is answered with false without sending. With the count at 1, this
    // call resets it to 0 and the next call sends.
    if (_currentFailedRequests > 0) {
        _currentFailedRequests = 0;
        return onDone(false);
    }
    // Queued before sending, since a request that cannot start calls the waiters at once.
    _initWaiters.push_back(std::move(onDone));
    SendInitRequest();
}

void GameRequestController::SendInitRequest() {
    // Normally the first and third versions are equal: with library A and a player on B, the
    // request carries A, B, A. ApplyInitAnswer reads the returned libraries by position as main,
    // current and next, so the order matters.
    const std::string initLibver = enableLibraryHackModeOnUpdate ? initLibverHackLibrary : MainLibver();
    auto player = Player::Instance();
    const std::string currentLibver = player ? player->GetCurrentLibver() : initLibver;
    const std::string nextLibver = enableLibraryHackModeOnUpdate ? targetLibraryHackLibver : initLibver;
    LogBlack("# init RQ: initLibver=" + initLibver + ", currentLibver=" + currentLibver + ", nextLibver=" + nextLibver);
    // Set before Send, so a caller that arrives during it waits instead of starting a second
    // request.
    _initInFlight = true;
    auto process = InitConnectionRequest::Send(initLibver, {initLibver, currentLibver, nextLibver});
    // A request that could not start is not counted as a failure, so the next call may send again
    // at once.
    if (!process) return FinishInit(false);
    process->Handle(Core::Callback<void(RequestResult<InitConnectionResponse>)>(
        this, [this](const RequestResult<InitConnectionResponse>& result) { OnInitAnswer(result); }));
}

void GameRequestController::OnInitAnswer(const RequestResult<InitConnectionResponse>& result) {
    if (result.error && !result.error->Code.empty())
        Core::Debug::LogError("Init request error: " + result.error->Message);
    // A successful answer with disallowed characters is treated as a failure, and none of its
    // values are applied.
    if (result.isSuccess && !IsSafeSession(result.data.game)) {
        Core::Debug::LogError("Init request error: the answer's addresses or ids hold characters that are not allowed");
    } else if (result.isSuccess) {
        ApplyInitAnswer(result);
        return FinishInit(true);
    }
    _currentFailedRequests += 1;
    FinishInit(false);
}

void GameRequestController::ApplyInitAnswer(const RequestResult<InitConnectionResponse>& result) {
    _currentFailedRequests = 0;
    // Set before the waiters run, because Gate checks it when they call back.
    _isInitRequestDone = true;
    const auto& answer = result.data;
    auto& auth = GetAuthData();
    auth.apiUrl = answer.game.apiUrl;
    auth.staticUrl = answer.game.staticUrl;
    auth.pid = answer.game.pid;
    auth.platformId = answer.game.authvars.platformId;
    auth.locale = answer.game.authvars.locale;
    auto settings = PlayerSettings();
    if (settings) settings->SetId(answer.game.userId);
    auto player = Player::Instance();
    auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    const auto serverTime = static_cast<std::int64_t>(result.system.time);
    // Zero stands for a time that is not known; then neither field changes.
    if (data && data->lastTimeSeen > 0 && serverTime > 0) {
        // Counts whole days and drops the remainder: a gap of 36 hours is 129,600,000 ms and gives
        // 1. It has to come before lastTimeSeen is overwritten, or the gap would be 0.
        data->daysGone = static_cast<std::int32_t>((serverTime - data->lastTimeSeen) / kMillisecondsPerDay);
        data->lastTimeSeen = serverTime;
    }
    // Once the mobile id is set, later answers change neither it nor the registration time.
    if (settings && settings->MobileId().empty()) {
        settings->SetMobileId(answer.game.authvars.platformId);
        if (data) data->registerStamp = Stage::Time::UtcMilliseconds();
    }
    // These are facts of the session, not progress: marking the save unsent here would make every
    // start keep another device's copy as a conflict. They are written with the next save.
    _initResponseAb = answer.abTesting;
    _hasInitAb = answer.hasAbTesting;
    _initResponseControl = answer.initControl;
    // Lets CheckAppVersion use the control data; until then that check passes.
    _hasInitControl = true;
    // Read by position; a shorter list leaves the missing entries empty.
    const auto& list = answer.libraryList;
    _initResponseMainLibrary = list.size() > 0 ? list[0] : Server::LibraryData{};
    _initResponseCurrentLibrary = list.size() > 1 ? list[1] : Server::LibraryData{};
    _initResponseNextLibrary = list.size() > 2 ? list[2] : Server::LibraryData{};
    LogBlack("# init response: mainLibrary url=" + _initResponseMainLibrary.url);
}

void GameRequestController::FinishInit(bool success) {
    // Cleared before the waiters are called. One that retries would otherwise join a list with no
    // request left to answer it.
    _initInFlight = false;
    CallAll(_initWaiters, success);
}

void GameRequestController::TryCheckAbTest(Core::Callback<void()> onDone) {
    LibrarySwitchController::TryCheckAbTest(std::move(onDone));
}

void GameRequestController::TryCheckAppVersion(Core::Callback<void()> onDone) {
    // When the app is too old, onDone is never called, so the start stops at the window.
    if (CheckAppVersion()) onDone();
}

bool GameRequestController::CheckAppVersion() {
    if (!_hasInitControl) return true;
    bool error = false;
    const int compared =
        CompareAppVersions(Core::OperatingSystem::GameVersion(), _initResponseControl.appVersionV2, error);
    // Versions that cannot be compared let the player in. Only an older app is stopped: 1.4.0
    // against a required 1.5.0 gives -1.
    if (error || compared >= 0) return true;
    const auto& texts = _initResponseControl.window.appVersion;
    if (NetPorts::ServerWindows)
        NetPorts::ServerWindows->OpenAppVersionErrorWindow(
            texts.title, texts.description, texts.okBtn,
            Core::Callback<void()>(this, &GameRequestController::RedirectToMarketAndQuitApplication), true);
    return false;
}

// Compares part by part as numbers, so 1.10.0 against 1.9.3 gives 1, where a text comparison would
// put 1.10.0 first. The result is negative when a is older. Versions with different part counts,
// such as 1.2 and 1.2.0, set the error flag and return 0.
int GameRequestController::CompareAppVersions(const std::string& a, const std::string& b, bool& errorOccured) {
    auto split = [](const std::string& text, std::vector<std::int32_t>& parts) {
        std::size_t start = 0;
        while (true) {
            const auto end = text.find('.', start);
            const auto part = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
            std::int32_t value = 0;
            const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
            // from_chars stops at the first character that is not part of a number, so the end
            // pointer is checked too: "3b" is refused, as are an empty part and a number too large
            // for 32 bits.
            if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return false;
            parts.push_back(value);
            if (end == std::string::npos) return true;
            start = end + 1;
        }
    };
    std::vector<std::int32_t> first, second;
    errorOccured = !split(a, first) || !split(b, second) || first.size() != second.size();
    if (errorOccured) return 0;
    // The difference of two 32-bit parts may not fit: it is taken wide and held to the int range.
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            return static_cast<int>(std::clamp<std::int64_t>(
                std::int64_t{first[i]} - second[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return 0;
}

void GameRequestController::TrySendAuthorizeRequest(Core::Callback<void()> onDone) {
    TryAuthorize(Core::Callback<void(bool)>(this, [onDone](bool) { onDone(); }));
}

void GameRequestController::TryAuthorize(Core::Callback<void(bool)> onDone) {
    // A new player counts as authorized without a request.
    if (_isNewUser) {
        _isAuthorized = true;
        return onDone(true);
    }
    if (!Core::InternetChecker::IsConnectionAvailable()) return onDone(false);
    if (_authorizeInFlight) return _authorizeWaiters.push_back(std::move(onDone));
    // The count is shared with init, so a failure there can also make this step answer false once.
    if (_currentFailedRequests > 0) {
        _currentFailedRequests = 0;
        return onDone(false);
    }
    _authorizeWaiters.push_back(std::move(onDone));
    _authorizeInFlight = true;
    auto process = AuthorizeRequest::Send();
    if (!process) return FinishAuthorize(false);
    process->Handle(Core::Callback<void(RequestResult<AuthorizeResponse>)>(
        this, [this](const RequestResult<AuthorizeResponse>& result) { OnAuthorizeAnswer(result); }));
}

void GameRequestController::OnAuthorizeAnswer(const RequestResult<AuthorizeResponse>& result) {
    if (result.error && !result.error->Code.empty())
        Core::Debug::LogError("Authorize request error: " + result.error->Message);
    if (!result.isSuccess) {
        _currentFailedRequests += 1;
        return FinishAuthorize(false);
    }
    _currentFailedRequests = 0;
    // Set before the merge starts, so a request sent during it passes Gate instead of joining
    // waiters that are released only when the merge ends.
    _isAuthorized = true;
    _isNewUser = false;
    const auto& user = result.data.user;
    if (auto settings = PlayerSettings()) {
        // An account without a saved game gets id 0.
        settings->SetId(user.game ? user.game->_id : 0);
        settings->Country = user.geoIp.country;
        settings->RegisterStamp = user.creation;
    }
    rewards = result.data.rewards;
    if (user.type == ADMIN_TYPE && PlayerPorts::Restart) PlayerPorts::Restart->ShowDeveloperOverlay();
    auto sync = SyncManager::Instance();
    if (!sync) return FinishAuthorize(true);
    // Waiters are released after the merge and are told of success whatever its result, because
    // the authorization itself succeeded. A missing game is passed as an empty one.
    sync->Merge(user.game ? user.game : Core::MakeShared<ResponseGame>(),
                Core::Callback<void(bool)>(this, [this](bool) { FinishAuthorize(true); }),
                static_cast<std::int32_t>(user.sessionId), true);
}

void GameRequestController::FinishAuthorize(bool success) {
    _authorizeInFlight = false;
    CallAll(_authorizeWaiters, success);
}

void GameRequestController::Sync(Core::Callback<void()> onDone) {
    auto sync = SyncManager::Instance();
    // The start goes on without a sync manager, and a failed sync does not stop it either.
    if (!sync) return onDone();
    sync->Sync(Core::Callback<void(bool)>(this, [onDone](bool) { onDone(); }));
}

Core::Callback<void()> GameRequestController::GetOnServerErrorAction() {
    // One shared action tied to no controller. It looks up the ports when it runs, so they may be
    // wired after it is first requested.
    static const auto action = Core::Callback<void()>::Unowned([] {
        if (!NetPorts::ServerWindows) return;
        NetPorts::ServerWindows->OpenSessionErrorWindow(Core::Callback<void()>::Unowned([] {
                                                            if (NetPorts::Application) NetPorts::Application->Quit();
                                                        }),
                                                        true);
    });
    return action;
}

// The store page is opened by the device's opener (http and https only, never through a shell).
void GameRequestController::RedirectToMarketAndQuitApplication() {
    const auto& url = _initResponseControl.marketUrl;
    // The page is opened before quitting, and the game quits even if the address is empty or
    // opening it fails.
    if (!url.empty() && !Device::UrlOpener::Open(url)) Core::Debug::LogError("the store page could not be opened");
    if (NetPorts::Application) NetPorts::Application->Quit();
}

void GameRequestController::LogBlack(const std::string& /*message*/) {}

}  // namespace Quorlin::Game
