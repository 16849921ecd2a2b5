/*
 * Carries out what the App component passes on: set-up, pause and resume, quit and screenshots.
 * GlobalSetup starts the frame hub and subscribes three static handlers under one shared owner
 * object; GlobalDeSetup, reached from the quit or from App::OnDestroy when no quit came, removes
 * them by that same owner. The state lives in file-level variables and so outlasts a scene, which
 * is why ForgetPreviousStart clears the pause stamp and the disk-full flag before a new start.
 * Objects reached through Instance are looked up at each use and tested for null, so a pause or
 * quit may arrive before they exist.
 */
#include "app/AppHelpers.h"

#include "device/sdks/CrashReportSdk.h"
#include "device/sdks/StoreSdk.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/app/AppContent.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/platform/alert/AlertDialog.h"
#include "framework/screen/Letterbox.h"
#include "framework/screen/ScreenWatcher.h"
#include "framework/storage/UniversalFile.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/notifications/NotificationService.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/SessionsData.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/assets/GameAssetsController.h"
#include "net/errors/DebugLogger.h"
#include "net/server/GameRequestController.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/input/Input.h"
#include "stage/render/Display.h"

namespace Quorlin::Game {

namespace {

std::int64_t pauseEnterStamp = -1;  // -1: not read yet
bool diskFullErrorOccured = false;

// A plain owner for the static handlers' subscriptions.
class HelperOwner : public Core::Object {};
// Made on first use and then the same object for the whole process. Add and RemoveAll must both be
// given this pointer, since it is the key by which a Deactivate finds what its Activate
// subscribed.
Core::Shared<HelperOwner>& Owner() {
    static auto owner = Core::MakeShared<HelperOwner>();
    return owner;
}

// Empty while there is no control library, or when the library has no client; callers then fall
// back to their own defaults.
Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

// Holds no value until a capture completes; a capture that finds no open display leaves the
// earlier picture in place.
std::optional<AppScreenShotHelper::Screenshot> lastScreenshot;

// Waits for the end of the frame so that the pixels read are those of the finished picture. The
// shot is filled completely in a local and moved over last, so LastScreenshot never shows a
// half-made one.
Core::Routine CaptureAtEndOfFrame() {
    co_await Core::WaitEndOfFrame{};
    auto* display = Stage::Display::Current();
    if (!display || !display->IsOpen()) co_return;
    const auto picture = display->ReadPixels();
    AppScreenShotHelper::Screenshot shot;
    shot.width = picture.width;
    shot.height = picture.height;
    shot.png = Stage::Display::EncodePng(picture);
    if (auto logger = Debugging::DebugLogger::Instance()) shot.errorMessages = logger->ErrorMessagesBuiltString();
    lastScreenshot = std::move(shot);
}

void QuitApplication() { Stage::Input::RequestQuit(); }

}  // namespace

void AppGlobalSetupTool::GlobalSetup() {
    // The stage keeps no stack traces of plain lines, syncs to the display by itself and has no
    // upload budget or tween safe mode to set: the hub's start and the handlers remain.
    Core::Juggler::Execute();
    Core::Letterbox::SetAspectRatio(kAspectWidth, kAspectHeight);
    AppOnlineStatusHelper::Activate();
    AppDiskFullHelper::Activate();
    AppRequestControllerFatalErrorHelper::Activate();
}

// Undoes the handlers in the reverse order of GlobalSetup. The online helper finds its monitor
// through AppContent, so this must run before AppContent::Reset, as App::OnDestroy does.
void AppGlobalSetupTool::GlobalDeSetup() {
    AppRequestControllerFatalErrorHelper::Deactivate();
    AppDiskFullHelper::Deactivate();
    AppOnlineStatusHelper::Deactivate();
}

void AppPauseHelper::Reset() { pauseEnterStamp = -1; }

// A pause stores the stamp and a resume measures from it. The resume leaves the stamp unchanged,
// so a second resume without a pause between them measures from the same pause again.
void AppPauseHelper::OnAppPause(bool paused) {
    QZ_LOG_FORMAT("App OnApplicationPause: {0}", paused);
    Utils::TimeUtil::ResetCachedServerTime();
    const std::int64_t now = Utils::TimeUtil::GetTimestamp();
    // A resume that comes before any pause has no stamp to measure from; taking the present moment
    // makes the elapsed time 0 instead of a huge value counted from -1.
    if (pauseEnterStamp < 0) pauseEnterStamp = now;
    auto notifications = NotificationService::Instance();
    if (paused) {
        pauseEnterStamp = now;
        if (notifications) notifications->RunNotificationsLines();
        return;
    }
    const std::int64_t elapsed = now - pauseEnterStamp;
    auto control = Control();
    // Without a control client the pause limit is 300 and the reload limit 0, which switches the
    // restart off.
    const std::int64_t limit = control ? control->pauseLimit : DEFAULT_PAUSE_LIMIT;
    const std::int64_t reloadLimit = control ? control->forceReloadLimit : 0;
    auto player = Player::Instance();
    // The limit itself already counts: with the default, an absence of 300 logs the return and 299
    // does not. The reload test below is strict: with a limit of 600, 600 does not restart and 601
    // does.
    if (elapsed >= limit && pauseEnterStamp != 0 && player) {
        if (player->GetData()) GameAnalyticsController::LogEvent(SessionsData("return", EBroadcastChannel::Default));
        if (auto bonus = player->DailyBonus()) bonus->SetServerTime();
    }
    if (notifications) notifications->CancelNotificationsLines();
    if (reloadLimit != 0 && elapsed > reloadLimit)
        if (auto screens = ScreenManager::Instance()) screens->DoSoftRestart(true, true);
}

// The quitting flag goes up before anything is taken down, so code run by the disposals can
// already see it. The handlers go next, so that none of them is called while the player, HUD and
// windows are being disposed.
void AppQuitHelper::OnAppQuit() {
    QZ_LOG("App OnApplicationQuit");
    Core::AppQuitUtil::isAppQuitting = true;
    AppGlobalSetupTool::GlobalDeSetup();
    if (auto watcher = Core::ScreenWatcher::Instance()) watcher->Dispose();
    if (auto player = Player::Instance()) {
        // A change waits up to 30 frames for its write: it is written now, before the player
        // goes (the level's playing flag is kept as it is).
        player->FlushPendingSave();
        player->Dispose();
    }
    if (auto ui = GameUIController::Instance()) {
        ui->Deactivate();
        ui->Dispose();
    }
    if (auto windows = WindowManager::Instance()) windows->Dispose();
    // The logger comes last, so errors logged during the disposals above are still there to be
    // saved.
    if (auto logger = Debugging::DebugLogger::Instance()) {
        logger->DeactivateAutoSync();
        logger->SaveErrors();
    }
}

// A write may fail on another thread: the notice is shown from the main thread.
void AppDiskFullHelper::Activate() {
    Core::UniversalFile::OnDiskFull.Add(Owner().Get(), [] {
        Core::Juggler::EnqueueInMainThread(Core::Callback<void()>::Unowned(&AppDiskFullHelper::OnDiskFull));
    });
}

void AppDiskFullHelper::Deactivate() { Core::UniversalFile::OnDiskFull.RemoveAll(Owner().Get()); }

bool AppDiskFullHelper::DiskFullErrorOccured() { return diskFullErrorOccured; }

void AppDiskFullHelper::Reset() { diskFullErrorOccured = false; }

void AppDiskFullHelper::OnDiskFull() {
    // The flag is raised before any window opens, so further failed writes, which may come in
    // numbers, add no second notice until Reset.
    if (diskFullErrorOccured) return;
    diskFullErrorOccured = true;
    auto assets = GameAssetsController::Instance();
    // The game's own window needs the main UI assets; until they are there, the platform alert is
    // shown with the built-in texts.
    if (!assets || !assets->MainUi()) {
        Core::AlertDialog::Show(kTitle, kDescription, kButton);
        return;
    }
    std::string title = kTitle, description = kDescription, button = kButton;
    auto controller = GameRequestController::Instance();
    // The built-in texts stay unless the server's init response has brought its own.
    if (const auto* control = controller ? controller->InitResponseControl() : nullptr) {
        title = control->window.diskFull.title;
        description = control->window.diskFull.description;
        button = control->window.diskFull.okBtn;
    }
    GameWindowManager::OpenDiskFullAlert(Core::Callback<void()>::Unowned(&QuitApplication), title, description, button,
                                         true);
}

void AppOnlineStatusHelper::Activate() {
    auto* content = Core::AppContent::Instance();
    if (content && content->OnlineMonitor)
        content->OnlineMonitor->OnInternetStatusChanged.Add(Owner().Get(),
                                                            [](bool online) { OnChanged_OnlineStatus(online); });
    // The event reports changes only, so the present state is sent once by hand; this also happens
    // when there is no monitor to subscribe to.
    OnChanged_OnlineStatus(Core::InternetChecker::IsConnectionAvailable());
}

void AppOnlineStatusHelper::Deactivate() {
    auto* content = Core::AppContent::Instance();
    if (content && content->OnlineMonitor) content->OnlineMonitor->OnInternetStatusChanged.RemoveAll(Owner().Get());
}

void AppOnlineStatusHelper::OnChanged_OnlineStatus(bool isConnect) {
    const std::string value = isConnect ? "True" : "False";
    if (auto crashReports = Device::CrashReportSdk::Current()) crashReports->SetCustomKey(kMetadataKey, value);
    FirebaseAnalyticsService::SetUserMetadata(kMetadataKey, value);
}

void AppRequestControllerFatalErrorHelper::Activate() {
    RequestController::OnGetFatalError().Add(Owner().Get(), [](int code) { OnRequestControllerFatalError(code); });
}

void AppRequestControllerFatalErrorHelper::Deactivate() {
    RequestController::OnGetFatalError().RemoveAll(Owner().Get());
}

void AppRequestControllerFatalErrorHelper::OnRequestControllerFatalError(int errorCode) {
    GameWindowManager::OpenFatalErrorWindow(errorCode, {}, false);
}

void AppScreenShotHelper::TakeScreenshot() { Core::Juggler::StartCoroutine(CaptureAtEndOfFrame()); }

const std::optional<AppScreenShotHelper::Screenshot>& AppScreenShotHelper::LastScreenshot() { return lastScreenshot; }

void AppScreenShotHelper::Reset() { lastScreenshot.reset(); }

}  // namespace Quorlin::Game
