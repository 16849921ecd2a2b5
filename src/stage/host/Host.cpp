/*
 * Runs the stage's frame loop over one display and ties the process-wide World, Input, EventSystem
 * and Renderer state together. A frame steps the clock, gathers platform and injected input, turns
 * window events into world calls, passes fingers and typing on, then updates, draws and waits.
 * Input's per-frame lists carry data between these steps, so gathering has to come before anything
 * that reads them. An exception in a guarded phase is logged and the next phase still runs. A quit
 * ends its frame before any update.
 */
#include "stage/host/Host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "base/Log.h"
#include "stage/assets/Assets.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/host/FramePacing.h"
#include "stage/input/Input.h"
#include "stage/input/PlatformInput.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/Renderer.h"
#include "stage/render/gl/GlDriverLoad.h"
#include "stage/render/gl/GlTime.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage {
namespace {

// Set near the end of the constructor, so a host whose window fails to open leaves it null and
// another can be tried.
Host* current = nullptr;

// Refresh rate of the first display; 0 when unknown.
int DisplayRate() {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
}

// A steady clock: setting the system time cannot make a delta or a wait jump. Only differences
// between two readings mean anything.
double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Runs one phase of the frame; an exception is logged and the frame goes on.
template <class F>
void Guarded(const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        Core::Log::Error("{}: {}", phase, error.what());
    } catch (...) {
        Core::Log::Error("{}: unknown exception", phase);
    }
}

}  // namespace

Host::Host(HostSettings settings) : _settings(std::move(settings)), _display(std::make_unique<Display>()) {
    if (current) throw std::logic_error("one host at a time");
    // SDL reads this variable when its video part starts, so it is set before the display opens.
    // The final 0 keeps a driver already chosen in the environment.
    if (_settings.offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    PlatformInput::PrepareBeforeVideo();
    _display->Open(_settings.size.x, _settings.size.y, _settings.title, _settings.offscreen);
    _display->SetVsync(_settings.vsync && !_settings.stepped);
    // The size is read back from the display, and the camera, screen metrics and input all start
    // from that same value.
    _settings.size = _display->Size();
    Camera::SetScreenSize(_settings.size);
    ScreenMetrics::SetSize(_settings.size);
    SetSafeInsets(_settings.safeInsets);
    Input::InstallQuitSignals();
    Input::SetWindowSize(_settings.size);
    Time::SetTargetFrameRate(_settings.targetFrameRate);
    // A timed frame tells the GL driver's part of each phase from ours.
    if (_settings.timeFrames && !Gl::CallTime::Counting()) {
        Gl::CallTime::SetCounting(true);
        _countsGlTime = true;
    }
    current = this;
    // Taken last, so the time spent opening the window does not count towards the first frame's
    // delta.
    _lastTicks = Seconds();
}

Host::~Host() {
    if (current == this) current = nullptr;
    // Counting that was already on when this host was made is left on for whoever started it.
    if (_countsGlTime) Gl::CallTime::SetCounting(false);
    try {
        // Everything that holds video memory goes while the context is still there.
        World::Instance().Reset();
        Assets::Shutdown();
        Assets::UnloadAll();
        Renderer::Instance().Shutdown();
        _display->Close();
    } catch (const std::exception& error) {
        Core::Log::Error("closing the display: {}", error.what());
    } catch (...) {
        Core::Log::Error("closing the display: unknown exception");
    }
}

Host* Host::Current() { return current; }

void Host::Prepare(const HostSettings& settings) {
    if (settings.offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A window on screen is made through the desktop's own GL library, not EGL's devices.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // The variable is read back, not the setting: a driver named in the environment wins over
    // `offscreen`, in either direction.
    if (driver && std::string_view(driver) == "offscreen") Gl::BeginDriverLoad();
}

void Host::Run() {
    while (Frame()) {
    }
}

bool Host::Frame() {
    if (_quitting) return false;
    auto& world = World::Instance();
    _frameStart = Seconds();
    if (_settings.timeFrames) {
        _costs = {};
        // Both marks start here, so the first Charge covers everything since the frame began.
        _costMark = ThreadCpuMilliseconds();
        _glMark = Gl::CallTime::TotalMs();
    }
    Guarded("begin frame", [&] { world.BeginFrame(NextDelta()); });
    ReadInput();
    HandleAppEvents();
    // The frame that sees the quit stops here: no clicks, update, drawing or wait follow, and Run
    // ends.
    if (_quitting) return false;
    DeliverPointers();
    Charge(&FrameCosts::input);
    Guarded("assets", [] { Assets::Pump(); });
    // Pumps are guarded one by one, so a failing pump does not keep the later ones from running.
    for (auto& pump : _pumps) Guarded("pump", pump);
    Guarded("update", [&] { world.Update(); });
    Charge(&FrameCosts::update);
    Guarded("late update", [&] { world.LateUpdate(); });
    Charge(&FrameCosts::lateUpdate);
    if (DrawsEveryFrame()) Guarded("draw", [&] { Draw(); });
    Charge(&FrameCosts::draw);
    Guarded("end of frame", [&] { world.EndFrame(); });
    Charge(&FrameCosts::endOfFrame);
    // Real time in milliseconds, taken before Pace so that the sleep is not counted.
    if (_settings.timeFrames) _costs.wall = (Seconds() - _frameStart) * 1000.0;
    Pace();
    return !_quitting;
}

// Only a stepped host off screen skips drawing, and even that one draws with `drawSteppedFrames`.
// A stepped host with a window draws every frame.
bool Host::DrawsEveryFrame() const { return !_settings.stepped || !_settings.offscreen || _settings.drawSteppedFrames; }

// Bills everything since the previous call to the given member of FrameCosts, then moves both
// marks. A phase therefore has to be charged right after its work: with marks at 2 ms and readings
// of 5 and 9, the first phase gets 3 and the second 4.
void Host::Charge(FrameCosts::Phase FrameCosts::*phase) {
    if (!_settings.timeFrames) return;
    const double now = ThreadCpuMilliseconds(), gl = Gl::CallTime::TotalMs();
    (_costs.*phase).thread += now - _costMark;
    (_costs.*phase).gl += gl - _glMark;
    _costMark = now;
    _glMark = gl;
}

void Host::AddPump(std::function<void()> pump) { _pumps.push_back(std::move(pump)); }

void Host::AfterInput(std::function<void()> work) { _afterInput.push_back(std::move(work)); }

float Host::NextDelta() {
    if (_settings.stepped) return _settings.steppedDelta;
    double now = Seconds();
    float delta = static_cast<float>(now - _lastTicks);
    _lastTicks = now;
    // `_lastTicks` has already moved to now, so time cut off here is dropped, not caught up later:
    // after a stall of 0.4 s the game steps 0.1 s and the other 0.3 s are gone.
    return std::clamp(delta, 0.0f, kLongestDelta);
}

void Host::ReadInput() {
    // Clears the last frame's taps, keys, text and events, so it must run before the pump and the
    // injected work add new ones.
    Input::BeginFrame(Time::RealNow());
    Guarded("input", [] { PlatformInput::Pump(); });
    // The list is taken out before it runs. Work that calls AfterInput again lands in the emptied
    // member and waits for the next frame, and the loop's own list does not change under it.
    auto work = std::move(_afterInput);
    _afterInput.clear();
    for (auto& w : work) Guarded("injected input", w);
}

void Host::HandleAppEvents() {
    auto& world = World::Instance();
    for (const auto& event : Input::AppEvents()) {
        using Kind = AppEvent::Kind;
        switch (event.kind) {
            case Kind::Resize:
                ApplySize({event.width, event.height});
                break;
            case Kind::Pause:
                Guarded("pause", [&] { world.Pause(true); });
                break;
            case Kind::Resume:
                Guarded("resume", [&] { world.Pause(false); });
                break;
            case Kind::FocusGained:
                Guarded("focus", [&] { world.Focus(true); });
                break;
            case Kind::FocusLost:
                Guarded("focus", [&] { world.Focus(false); });
                break;
            case Kind::Quit:
                Guarded("quit", [&] { world.Quit(); });
                _quitting = true;
                break;
        }
    }
}

void Host::ApplySize(glm::ivec2 size) {
    // An empty size is ignored, so the display, camera and metrics keep the last usable one.
    if (size.x <= 0 || size.y <= 0) return;
    _settings.size = size;
    _display->OnResized(size.x, size.y);
    Camera::SetScreenSize(size);
    ScreenMetrics::SetSize(size);
    SetSafeInsets(_settings.safeInsets);
}

void Host::DeliverPointers() {
    auto& events = EventSystem::Instance();
    for (const auto& finger : Input::Fingers()) {
        // One finger can go down, move and lift within a single frame, so the three are sent in
        // that order. The press uses `start` because `position` may already have moved on.
        if (finger.down) events.PointerDown(finger.id, finger.start);
        if (finger.delta != glm::vec2(0.0f)) events.PointerMove(finger.id, finger.position);
        if (finger.up) events.PointerUp(finger.id, finger.position);
    }
    Guarded("pointer events", [&] { events.Process(); });
    DeliverTyping();
}

void Host::DeliverTyping() {
    // Checked after the pointer events are processed, since a click may change whether a field
    // wants text. Start and stop are called only when the two sides disagree.
    if (InputField::WantsTextInput() != Input::IsTextInputActive()) {
        if (InputField::WantsTextInput())
            Input::StartTextInput();
        else
            Input::StopTextInput();
    }
    if (!InputField::WantsTextInput()) return;
    Guarded("typing", [] {
        // Text goes in before the keys, so Enter submits what was typed in the same frame too.
        if (!Input::Text().empty()) InputField::FeedText(Input::Text());
        if (Input::KeyDown(Key::Backspace)) InputField::FeedBackspace();
        if (Input::KeyDown(Key::Enter)) InputField::FeedSubmit();
        if (Input::KeyDown(Key::Back)) InputField::FeedCancel();
    });
}

void Host::Draw() {
    Canvas::PrepareFrame();
    auto& renderer = Renderer::Instance();
    // A page met for the first time is decoded on a worker while the frames go on; a picture
    // (TakePicture) waits for every page it shows.
    renderer.RenderFrame(Renderer::Pages::Stream);
    _lastDrawCalls = renderer.LastStats().drawCalls;
    if (!_settings.offscreen) _display->Swap();
}

void Host::Pace() {
    // A stepped host with a window still waits for the target rate; only stepped frames off screen
    // run flat out.
    if (_settings.stepped && _settings.offscreen) return;
    // Game code may change the target at any time (Time::SetTargetFrameRate).
    double wait = FramePacing::Wait(_frameStart, Seconds(), Time::TargetFrameRate(), DisplayRate(),
                                    _settings.vsync && !_settings.stepped);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Renders afresh instead of reading the last frame, so it also works where frames are not drawn.
// Nothing is guarded here: an exception reaches the caller.
Bitmap Host::TakePicture() {
    Canvas::PrepareFrame();
    Renderer::Instance().RenderFrame();
    _lastDrawCalls = Renderer::Instance().LastStats().drawCalls;
    return _display->ReadPixels();
}

void Host::Resize(glm::ivec2 size) {
    _display->Resize(size.x, size.y);
    // Injected through AfterInput because Input::BeginFrame would clear an event added now before
    // HandleAppEvents saw it. Until that event is handled, Size() still gives the old size.
    AfterInput([size] { Input::InjectAppEvent({AppEvent::Kind::Resize, size.x, size.y}); });
}

glm::ivec2 Host::Size() const { return _settings.size; }

void Host::SetSafeInsets(glm::vec4 insets) {
    _settings.safeInsets = insets;
    ScreenMetrics::SetSafeInsets(insets.x, insets.y, insets.z, insets.w);
}

}  // namespace Quorlin::Stage
