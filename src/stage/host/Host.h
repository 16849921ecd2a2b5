#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/host/HostSettings.h"

namespace Quorlin::Stage {

/// An RGBA8 picture, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The frame loop: owns the display and runs frames in the order the stage expects:
/// time, input and clicks, Update, LateUpdate, drawing, end of frame. Window events become
/// pause, focus, quit and resize. One host at a time.
class Host {
public:
    explicit Host(HostSettings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The running host, or null.
    static Host* Current();

    /// Runs frames until the game quits.
    void Run();
    /// Runs one frame; false once the game has quit.
    bool Frame();
    bool IsQuitting() const { return _quitting; }

    /// Work to run in the next frame right after platform events are read, before clicks
    /// are delivered: the driver injects its fingers and keys here.
    void AfterInput(std::function<void()> work);

    /// Draws the next frame and returns its picture (in stepped mode drawing happens only here).
    Picture TakePicture();
    /// Writes a picture as PNG; false with a logged error when the file cannot be written.
    static bool WritePng(const Picture& picture, const std::string& path);

    /// Resizes the window (and the drawing surface); a resize event follows in the next frame.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const;
    void SetSafeInsets(glm::vec4 insets);
    glm::vec4 SafeInsets() const { return _settings.safeInsets; }
    const HostSettings& Settings() const { return _settings; }
    /// Draw calls of the last drawn frame.
    int LastDrawCalls() const { return _lastDrawCalls; }

private:
    float NextDelta();
    void ReadInput();
    void HandleAppEvents();
    void DeliverPointers();
    void Draw();
    void Pace();

    HostSettings _settings;
    // TODO(stage/render): std::unique_ptr<Display> _display, and GetDisplay().
    std::vector<std::function<void()>> _afterInput;
    double _lastTicks = 0.0;
    bool _quitting = false;
    bool _drawNext = false;
    int _lastDrawCalls = 0;
};

}  // namespace Quorlin::Stage
