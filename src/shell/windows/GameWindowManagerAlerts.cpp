// The openers of the alerts: internet, session, version and disk alerts, the fatal-error overlay
// and the invisible blocking window.
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "library/core/LocaleLibrary.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WindowTexts.h"
#include "stage/scene/Node.h"
#include "tutorial/TutorialController.h"
#include "ui/overlays/FatalErrorOverlay.h"
#include "ui/windows/dialogs/AlertWindow.h"
#include "ui/windows/dialogs/EmptyWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
namespace {

Core::Ref<FatalErrorOverlay> SceneFatalErrorOverlay() {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->FatalErrorOverlay) return {};
    return content->FatalErrorOverlay->GetComponent<FatalErrorOverlay>();
}

/// Whether windows can be made now: the main bundle's factory has finished its preload (it opens
/// again at every restart), a window manager stands and the texts are read.
bool WindowsReady() {
    auto factory = GameWindowManager::MainUiFactory();
    auto locale = LocaleLibrary::Instance();
    return factory && factory->AssetsPreloaded() && WindowManager::Instance() && locale && locale->Locale();
}

}  // namespace

void GameWindowManager::OpenAlert(Core::Callback<void()> callback, bool useQueue) {
    if (WindowsReady()) {
        OpenInternetAlertWindow(std::move(callback), useQueue);
    } else if (SceneFatalErrorOverlay()) {
        OpenFatalErrorWindow(0, std::move(callback), false);
    } else {
        Core::Debug::LogError("cant show alert");
        if (callback) callback();
    }
}

void GameWindowManager::OpenFatalErrorWindow(int errorCode, Core::Callback<void()> onOkClick, bool /*useQueue*/) {
    if (auto overlay = SceneFatalErrorOverlay()) overlay->Show(errorCode, std::move(onOkClick));
}

Core::Ref<InternetAlertWindow> GameWindowManager::OpenInternetAlertWindow(Core::Callback<void()> callback,
                                                                          bool useQueue) {
    auto window = LoadMainUiWindow<InternetAlertWindow>("InternetAlertWindow");
    if (!window) return {};
    window->Load(std::move(callback));
    return Core::RefCast<InternetAlertWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<AlertWindow> GameWindowManager::OpenSessionErrorWindow(Core::Callback<void()> okClick, bool useQueue) {
    // Its button is the only way on: a tutorial step's dimming and input lock would hold it.
    if (auto tutorial = Tutorial::TutorialController::Instance()) tutorial->GiveWay();
    // Told during a start, before windows can be made: the scene's overlay stands in, as for an alert.
    if (!WindowsReady() && SceneFatalErrorOverlay()) {
        OpenFatalErrorWindow(0, std::move(okClick), false);
        return {};
    }
    auto window = LoadMainUiWindow<AlertWindow>("AlertWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().sessionErrorWindow;
    window->ShowAfterClose = false;
    window->Load(texts.title, texts.description, texts.okBtn, std::move(okClick), {}, true, {}, true);
    return Core::RefCast<AlertWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<AlertWindow> GameWindowManager::OpenWebSessionErrorWindow(Core::Callback<void()> okClick, bool useQueue) {
    auto window = LoadMainUiWindow<AlertWindow>("AlertWindow");
    if (!window) return {};
    // A browser build would keep the alert up (ShowAfterClose) and block every other close; this
    // game has none, so the alert is the one that nothing but its button closes.
    const auto& texts = WindowTexts().sessionErrorWindow;
    window->ShowAfterClose = false;
    window->Load(texts.title, texts.description, texts.okBtn, std::move(okClick), {}, false, {}, false);
    return Core::RefCast<AlertWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<AlertWindow> GameWindowManager::OpenAppVersionErrorWindow(const std::string& title,
                                                                    const std::string& description,
                                                                    const std::string& okLabel,
                                                                    Core::Callback<void()> okClick, bool useQueue) {
    auto window = LoadMainUiWindow<AlertWindow>("AlertWindow");
    if (!window) return {};
    window->ShowAfterClose = false;
    window->Load(title, description, okLabel, std::move(okClick), {}, false, {}, false);
    return Core::RefCast<AlertWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<AlertWindow> GameWindowManager::OpenDiskFullAlert(Core::Callback<void()> okClick, const std::string& title,
                                                            const std::string& description, const std::string& okLabel,
                                                            bool useQueue) {
    auto window = LoadMainUiWindow<AlertWindow>("AlertWindow");
    if (!window) return {};
    window->ShowAfterClose = false;
    window->Load(title, description, okLabel, std::move(okClick), {}, false, {}, false);
    return Core::RefCast<AlertWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<EmptyWindow> GameWindowManager::OpenEmptyWindow() {
    auto window = LoadMainUiWindow<EmptyWindow>("EmptyWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<EmptyWindow>(OpenLoaded(window, false));
}

}  // namespace Quorlin::Game
