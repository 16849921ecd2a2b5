#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

enum class ESocialService;

/// What the server link and the social login need of the views, one small interface per need.
/// The shell implements them and the app hands them to NetPorts; a port that is not set is
/// skipped where the game can go on without it (a button action then runs at once).
/// Restarts and the developer overlay go through PlayerPorts::Restart.

/// The windows of the server session.
class IServerWindowPort {
public:
    virtual ~IServerWindowPort() = default;
    /// A one-button alert; `onButton` runs on the button (the store redirect and quit).
    virtual void OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                           const std::string& buttonText, Core::Callback<void()> onButton,
                                           bool queued) = 0;
    /// The session-error alert with texts from the UI texts; its button quits.
    virtual void OpenSessionErrorWindow(Core::Callback<void()> onButton, bool queued) = 0;
    /// A declinable confirm window; closing it counts as cancel.
    virtual void OpenLibraryUpdateWindow(const std::string& title, const std::string& description,
                                         const std::string& confirmLabel, const std::string& cancelLabel,
                                         Core::Callback<void()> onCancel, Core::Callback<void()> onConfirm, bool queued,
                                         bool swapButtonColours) = 0;
    /// The no-internet alert.
    virtual void OpenInternetAlertWindow(Core::Callback<void()> onButton, bool queued) = 0;
};

/// The social sign-in windows and the busy overlay around a login.
class ISocialWindowPort {
public:
    virtual ~ISocialWindowPort() = default;
    /// Lists the services; the choice starts that service's login with `onLogin` as its callback.
    virtual void OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onLogin, bool queued) = 0;
    virtual void OpenSocialLoginErrorWindow(Core::Callback<void()> onButton, bool queued) = 0;
    /// The one-time login reward; `onClose` runs when it closes.
    virtual void OpenSocialLoginRewardWindow(ESocialService service, bool showCurrencyPanel,
                                             Core::Callback<void()> onClose, bool queued) = 0;
    virtual void ShowLoadingOverlay() = 0;
    virtual void HideLoadingOverlay() = 0;
};

/// The application itself.
class IApplicationPort {
public:
    virtual ~IApplicationPort() = default;
    virtual void Quit() = 0;
    /// Shows the development-server mark on the loading screen.
    virtual void ShowDevServerMark() = 0;
};

/// The ports the app wires; each may be empty.
class NetPorts {
public:
    static Core::Shared<IServerWindowPort> ServerWindows;
    static Core::Shared<ISocialWindowPort> SocialWindows;
    static Core::Shared<IApplicationPort> Application;

    /// Empties every port (tests, quit).
    static void Reset();
};

}  // namespace Quorlin::Game
