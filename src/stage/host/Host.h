#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/host/FrameCosts.h"
#include "stage/host/HostSettings.h"

namespace Quorlin::Stage {

class Display;
struct Bitmap;

/// The frame loop: owns the display and runs frames in the order the stage expects:
/// time, input and clicks, Update, LateUpdate, drawing, end of frame. Window events become
/// pause, focus, quit and resize. One host at a time.
class Host {
public:
    /// The most game time one frame steps, in seconds: a stall does not throw the game further forward.
    static constexpr float kLongestDelta = 0.1f;

    explicit Host(HostSettings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The running host, or null.
    static Host* Current();
    /// Begins what the window of a host with these settings needs that can begin before the host
    /// is made: off screen, the GL driver's own start on a thread (Gl::BeginDriverLoad). The
    /// game's program and the start's measure call it first.
    static void Prepare(const HostSettings& settings);

    /// Runs frames until the game quits.
    void Run();
    /// Runs one frame; false once the game has quit.
    bool Frame();
    bool IsQuitting() const { return _quitting; }
    /// Frames run again after a quit: a driver that starts the game anew in the same process.
    void ForgetQuit() { _quitting = false; }

    /// Work to run in the next frame right after platform events are read, before clicks
    /// are delivered: the driver injects its fingers and keys here.
    void AfterInput(std::function<void()> work);

    /// Work run every frame before Update, after input: higher folders deliver their answers
    /// here (the device's HTTP client), so they arrive on this thread.
    void AddPump(std::function<void()> pump);

    /// Draws a frame now and returns its picture (in stepped mode drawing happens only here).
    Bitmap TakePicture();

    /// Resizes the window (and the drawing surface); a resize event follows in the next frame.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const;
    void SetSafeInsets(glm::vec4 insets);
    glm::vec4 SafeInsets() const { return _settings.safeInsets; }
    const HostSettings& Settings() const { return _settings; }
    Display& GetDisplay() { return *_display; }
    /// Draw calls of the last drawn frame.
    int LastDrawCalls() const { return _lastDrawCalls; }
    /// What the last frame's phases cost (zeros unless the settings ask for `timeFrames`).
    const FrameCosts& LastFrameCosts() const { return _costs; }

private:
    bool DrawsEveryFrame() const;
    /// Adds the thread's processor time since the last mark to `phase`, and the part of it inside
    /// GL calls (with `timeFrames`).
    void Charge(FrameCosts::Phase FrameCosts::*phase);
    void ApplySize(glm::ivec2 size);
    float NextDelta();
    void ReadInput();
    void HandleAppEvents();
    void DeliverPointers();
    void DeliverTyping();
    void Draw();
    void Pace();

    HostSettings _settings;
    std::unique_ptr<Display> _display;
    std::vector<std::function<void()>> _afterInput;
    std::vector<std::function<void()>> _pumps;
    double _lastTicks = 0.0;
    double _frameStart = 0.0;
    bool _quitting = false;
    int _lastDrawCalls = 0;
    FrameCosts _costs;
    double _costMark = 0.0;
    double _glMark = 0.0;
    bool _countsGlTime = false;  ///< this host turned the count of GL time on (timeFrames)
};

}  // namespace Quorlin::Stage
