#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorlin::Game {

/// The global engine settings of the start, and the app-wide handlers switched on with them.
class AppGlobalSetupTool {
public:
    static constexpr float kAspectWidth = 16;
    static constexpr float kAspectHeight = 9;
    static void GlobalSetup();
    static void GlobalDeSetup();
};

/// Pause and resume: notifications, the session-return event, the refresh of the server time,
/// and the soft restart after a long absence.
class AppPauseHelper {
public:
    static constexpr std::int32_t DEFAULT_PAUSE_LIMIT = 300;
    static void OnAppPause(bool paused);
    /// Forgets the stamp, as a new process (tests, a fresh start).
    static void Reset();
};

/// The shutdown on quit: handlers off, the player, the HUD and the windows disposed, the error
/// reports stored.
class AppQuitHelper {
public:
    static void OnAppQuit();
};

/// Tells the player once per run that storage is full: the platform's alert before the UI
/// bundle is open, the game's own window afterwards, whose button quits.
class AppDiskFullHelper {
public:
    static constexpr const char* kTitle = "Not enough space";
    static constexpr const char* kDescription = "Clear up some space and restart the game.";
    static constexpr const char* kButton = "Try again";
    static void Activate();
    static void Deactivate();
    static void OnDiskFull();
    static bool DiskFullErrorOccured();
    static void Reset();
};

/// Reports the online state to the crash reports' metadata.
class AppOnlineStatusHelper {
public:
    static constexpr const char* kMetadataKey = "isInternetAvailable";
    static void Activate();
    static void Deactivate();
    static void OnChanged_OnlineStatus(bool isConnect);
};

/// Shows the fatal-error overlay when the server link fails fatally.
class AppRequestControllerFatalErrorHelper {
public:
    static void Activate();
    static void Deactivate();
    static void OnRequestControllerFatalError(int errorCode);
};

/// A picture of the screen taken once the frame has been drawn, encoded as PNG, with the text of
/// this run's error reports beside it.
class AppScreenShotHelper {
public:
    struct Screenshot {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> png;
        std::string errorMessages;
    };
    /// Starts the capture on the frame hub; it completes at the end of the current frame. Without
    /// an open display there is no frame to read and nothing is captured.
    static void TakeScreenshot();
    /// The last completed capture, or none.
    static const std::optional<Screenshot>& LastScreenshot();
    static void Reset();
};

}  // namespace Quorlin::Game
