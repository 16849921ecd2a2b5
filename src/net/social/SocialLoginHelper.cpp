/*
 * Takes the player through social sign-in as a chain of callbacks. Login needs a connection and
 * then a server session, OnSessionReady asks the single service directly or opens the chooser
 * window, and OnServiceLogin judges the outcome and restarts the game on success. The static
 * platform list decides which services take part, so Init or SetAvailablePlatforms must fill it
 * before start-up or login can find one. Windows and the restart are reached through ports that
 * may be unset; where a caller is waiting, it still gets its answer without them.
 */
#include "net/social/SocialLoginHelper.h"

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/ParallelProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "net/NetPorts.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/server/GameRequestController.h"
#include "net/social/AppleSignInService.h"
#include "net/social/FacebookSocialService.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

// Empty when there is no library, so callers have to treat a missing record as "switched off".
Core::Shared<ControlClient> SocialControl() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

// The caller hears false on both paths: through the window's callback, or at once when no window
// port is set, so the login chain cannot stall here.
void OpenInternetAlert(Core::Callback<void(bool)> onDone) {
    auto fail = Core::Callback<void()>::Unowned([onDone] { onDone(false); });
    if (NetPorts::ServerWindows)
        NetPorts::ServerWindows->OpenInternetAlertWindow(fail, false);
    else
        fail();
}

void Restart() {
    if (PlayerPorts::Restart) PlayerPorts::Restart->SoftRestart(true);
}

}  // namespace

bool SocialLoginHelper::Facebook() {
    auto control = SocialControl();
    return control && control->fbAuthorizeButtonsEnabled;
}

bool SocialLoginHelper::FacebookOnly() {
    return _availablePlatforms.size() == 1 && _availablePlatforms[0] == ESocialService::Facebook;
}

ESocialService SocialLoginHelper::LoggedService() {
    // List order decides when several services are logged in: with Facebook listed before Apple
    // and both logged in, the answer is Facebook. A service without an instance is passed over.
    for (const auto service : _availablePlatforms)
        if (auto instance = GetInstance(service); instance && instance->IsLoggedIn()) return service;
    return ESocialService::None;
}

void SocialLoginHelper::Init(bool facebookEnabled) {
    // Cleared first, so a repeated Init does not list Facebook twice.
    _availablePlatforms.clear();
    if (facebookEnabled) _availablePlatforms.push_back(ESocialService::Facebook);
}

void SocialLoginHelper::InitSocialServices(Core::Callback<void()> onDone) {
    auto all = Core::MakeShared<Core::ParallelProcess>();
    for (const auto service : _availablePlatforms) {
        auto instance = GetInstance(service);
        // A listed service without an instance adds no action, so the process does not wait for
        // it.
        if (!instance) continue;
        all->AddAsyncAction(
            Core::Callback<void(Core::ProcessDone)>::Unowned([service, instance](Core::ProcessDone done) {
                if (service != ESocialService::Facebook) return instance->Initialize(std::move(done));
                // The SDK's own event logging follows the control record once it is up.
                instance->Initialize(Core::Callback<void()>::Unowned([done] {
                    auto control = SocialControl();
                    // A missing control record gives false, which switches the logging off instead
                    // of leaving the SDK's current setting. `done` comes after this call, so the
                    // process counts Facebook as started once the flag is set.
                    Device::SocialSignInSdk::Current()->SetAutoLogAppEventsEnabled(
                        control && control->facebook.setAutoLogAppEventsEnabled);
                    done();
                }));
            }));
    }
    all->Execute(std::move(onDone));
}

void SocialLoginHelper::Login(Core::Callback<void(bool)> onDone) {
    if (!Core::InternetChecker::IsConnectionAvailable()) return OpenInternetAlert(std::move(onDone));
    if (NetPorts::SocialWindows) NetPorts::SocialWindows->ShowLoadingOverlay();
    auto controller = GameRequestController::Instance();
    // Even without a controller the path goes through OnSessionReady, because the loading overlay
    // shown above is hidden there.
    if (!controller) return OnSessionReady(false, std::move(onDone));
    controller->TrySendInitRequest(
        Core::Callback<void(bool)>::Unowned([onDone](bool success) { OnSessionReady(success, onDone); }));
}

void SocialLoginHelper::OnSessionReady(bool success, Core::Callback<void(bool)> onDone) {
    if (NetPorts::SocialWindows) NetPorts::SocialWindows->HideLoadingOverlay();
    if (!success) return OpenInternetAlert(std::move(onDone));
    auto answered = Core::Callback<void(ESocialService)>::Unowned(
        [onDone](ESocialService service) { OnServiceLogin(service, onDone); });
    // A single service needs no chooser. If it has no instance the answer is None, which
    // OnServiceLogin turns into a plain false.
    if (_availablePlatforms.size() == 1) {
        if (auto instance = GetInstance(_availablePlatforms[0])) return instance->Login(answered);
        return answered(ESocialService::None);
    }
    if (NetPorts::SocialWindows)
        NetPorts::SocialWindows->OpenSocialLoginWindow(answered, false);
    else
        answered(ESocialService::None);
}

void SocialLoginHelper::OnServiceLogin(ESocialService service, Core::Callback<void(bool)> onDone) {
    // None means that no service was picked or reachable: the caller gets false with no error
    // window and no analytics event.
    if (service == ESocialService::None) return onDone(false);
    // Success is read from the services' own state, not from the answer, so an answer naming a
    // service whose login failed falls through to the error path.
    if (LoggedService() != ESocialService::None) {
        // The caller is told before the restart is requested, while its callback still has
        // something to act on.
        onDone(true);
        return Restart();
    }
    if (service == ESocialService::Facebook) {
        const auto& result = FacebookSocialService::Instance()->LoginResult();
        // A cancelled login writes no error to the log, yet still sends the event and opens the
        // error window below.
        if (result && !result->cancelled) {
            Core::Debug::LogErrorFormat("FB LoginResult Error={0}", result->error);
            Core::Debug::LogErrorFormat("FB LoginResult RawResult={0}", result->rawResult);
        }
    }
    if (service == ESocialService::Apple || service == ESocialService::Facebook)
        GameAnalyticsController::LogEvent(
            CheckInMeta(service, "error", {}, GameEventName::CheckInMeta, EBroadcastChannel::Default));
    auto fail = Core::Callback<void()>::Unowned([onDone] { onDone(false); });
    if (NetPorts::SocialWindows)
        NetPorts::SocialWindows->OpenSocialLoginErrorWindow(fail, false);
    else
        fail();
}

void SocialLoginHelper::Logout() {
    const auto service = LoggedService();
    // With nobody logged in there is nothing to undo, so the game is not restarted.
    if (service == ESocialService::None) return;
    GetInstance(service)->Logout();
    Restart();
}

Core::Ref<SocialService> SocialLoginHelper::GetInstance(ESocialService service) {
    switch (service) {
        case ESocialService::Facebook:
            return FacebookSocialService::Instance();
        case ESocialService::Apple:
            return AppleSignInService::Instance();
        default:
            return {};
    }
}

void SocialLoginHelper::TryGiveLoginReward(Core::Callback<void()> onDone) {
    const auto service = LoggedService();
    auto player = Player::Instance();
    const auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    // The same fbRewardReceived flag is tested whichever service is logged in, so a reward marked
    // as received through one is not offered again through another. When a condition fails, onDone
    // runs at once; otherwise it is handed to the reward window.
    if (service == ESocialService::None || !data || data->fbRewardReceived || !NetPorts::SocialWindows) return onDone();
    NetPorts::SocialWindows->OpenSocialLoginRewardWindow(service, false, std::move(onDone), true);
}

}  // namespace Quorlin::Game
