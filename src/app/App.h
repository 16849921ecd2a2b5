#pragma once

#include <map>
#include <string>

#include "app/AppOptions.h"
#include "base/Ref.h"
#include "device/KeyValueStore.h"
#include "framework/app/AppContent.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Host;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ScreenManager;

/// The start settings: the shipped config/*.json with `--config FILE` (one flat JSON object) laid
/// over them; the same values as Core::GameConfig::Instance().
using ConfigValues = std::map<std::string, Device::KeyValueStore::Value, std::less<>>;
const ConfigValues& Config();

/// Sets the data folder, reads the config file, opens the shipped bundles and points the
/// stage's loaders at them. Throws std::runtime_error with a reason the player can act on.
void OpenContent(const AppOptions& options);

/// A root canvas, scaled from 1080 x 1920 (turned in landscape), with the camera that looks at it.
Core::Ref<Stage::Node> CreateCanvas();

/// Connects what the stage's host loop cannot reach by itself: the device's HTTP answers are
/// delivered every frame before Update.
void WireHost(Stage::Host& host);

/// The frame hub's node, made afresh (the boot scene starts it).
void CreateFrameHub();

/// The part of the start that needs no window (the shipped bundles opened, the first screens' pages
/// decoding): called before the host is made, it runs while the window and its GL context are made
/// (with the GL driver's own start begun by Host::Prepare), and the StartGame that follows takes it
/// up. StartGame without it does the same work itself.
void BeginStart(const AppOptions& options);

/// Brings the game to its first screen in the current world: the content opened, the ports
/// wired, then the boot scene, whose app object starts the screens and the loading.
void StartGame(const AppOptions& options);

/// The boot scene's app object: it fills the scene registry, makes the global set-up, starts the
/// screen manager (which opens the loading screen) and answers the application's pause, resume
/// and quit. On the desktop it also takes the keys that stand for what a phone does.
class App : public Stage::Component {
    STAGE_COMPONENT(App)

public:
    /// Set once the application quits; bundle callbacks that come later are ignored.
    static inline bool IsClosed = false;
    static inline bool IsClickBeen = false;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;
    /// Captures the screen once this frame has been drawn (AppScreenShotHelper).
    static void OnTakeScreenshot();

    const Core::AppContent& Content() const { return _content; }
    /// Set by the shell's start once the content is open (tests leave it off).
    static inline bool StartScreensOnStart = true;

private:
    void StartScreens();
    void HandleDesktopKeys();

    Core::AppContent _content;
    Core::Shared<ScreenManager> _screenManager;
    bool _started = false;
    bool _paused = false;
};

}  // namespace Quorlin::Game
