/*
 * Gathers raw finger, wheel, key, text and window events into one shared state that game code
 * reads during the frame. BeginFrame opens a frame by clearing what lasts only one frame; the
 * Inject calls then fill it, and the reading methods only look. Moves update drag and pinch as
 * they arrive, while a lift decides between tap, swipe and neither. Quit requests wait in a
 * separate flag until the next BeginFrame. The state has no lock, so apart from that flag it
 * belongs to one thread.
 */
#include "stage/input/Input.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>

namespace Quorlin::Stage {
namespace {

constexpr float kTapSlopShare = 0.02f;        // of the window's short side
constexpr float kTapSlopMinimum = 8.0f;       // pixels
constexpr float kSwipeDistanceShare = 0.05f;  // of the short side
constexpr float kSwipeDistanceMinimum = 24.0f;
constexpr float kSwipeSpeedShare = 0.4f;         // short sides per second
constexpr double kShortestStroke = 1.0 / 120.0;  // seconds; keeps the speed of a one-frame stroke finite

struct InputState {
    std::vector<Finger> fingers;
    std::vector<Tap> taps;
    std::vector<Swipe> swipes;
    std::vector<AppEvent> appEvents;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
    // `keys` holds presses of this frame and is cleared by BeginFrame; `held` lasts until the key
    // is released or the window loses focus.
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    std::string text;
    double now = 0.0;
    float wheelRatio = 1.0f;
    glm::vec2 wheelPosition{0.0f};
    bool anyDown = false;
    bool textInput = false;
    bool multiTouch = true;
    glm::ivec2 windowSize{720, 1280};
    float pinchRatio = 1.0f;  // of two fingers, this frame
    glm::vec2 pinchCentre{0.0f};
};

InputState& S() {
    static InputState state;
    return state;
}

// Kept outside InputState because a signal can interrupt the code anywhere, even while the event
// list is changing. The handler sets just this flag.
std::atomic<bool> quitSignal{false};

extern "C" void OnQuitSignal(int) { quitSignal.store(true); }

// At least 1 even for a window of size zero; the pixel minimums then decide the tap and swipe
// distances.
float ShortSide() { return static_cast<float>(std::max(1, std::min(S().windowSize.x, S().windowSize.y))); }

// Skips lifted fingers, which stay listed until the next frame. An id that lifts and goes down
// again within one frame thus gets a second entry.
Finger* Find(int id) {
    for (auto& f : S().fingers)
        if (f.id == id && !f.up) return &f;
    return nullptr;
}

// The pinch of the first two held fingers, measured before and after one of them moves.
struct TwoFingers {
    const Finger* a = nullptr;
    const Finger* b = nullptr;
};

// Fingers are appended as they go down and erased in order, so these are the two held longest. The
// pointers hold only until the list changes.
TwoFingers FirstTwoHeld() {
    TwoFingers two;
    for (const auto& f : S().fingers) {
        if (f.up) continue;
        if (!two.a)
            two.a = &f;
        else if (!two.b) {
            two.b = &f;
            break;
        }
    }
    return two;
}

float SpreadOf(const TwoFingers& two) { return glm::distance(two.a->position, two.b->position); }

void Lift(Finger& finger) {
    finger.up = true;
    double duration = S().now - finger.startTime;
    glm::vec2 stroke = finger.position - finger.start;
    float distance = glm::length(stroke);
    // A finger that once went past the slop stays `dragging`, so coming back to its start does not
    // make it a tap. A still finger held longer than the limit is neither tap nor swipe.
    if (!finger.dragging && duration <= Input::kTapMaxSeconds) {
        S().taps.push_back({finger.id, finger.position});
        return;
    }
    // Times are per frame, so a stroke within one frame lasts 0 s: 60 pixels then count as 60 *
    // 120 = 7200 pixels per second.
    float speed = static_cast<float>(distance / std::max(duration, kShortestStroke));
    if (distance >= Input::SwipeMinDistance() && speed >= Input::SwipeMinSpeed() &&
        duration <= Input::kSwipeMaxSeconds) {
        Swipe swipe{finger.id, finger.start, finger.position, stroke, speed, DirectionOf(stroke)};
        S().swipes.push_back(swipe);
        Input::OnSwipe().Raise(swipe);
    }
}

}  // namespace

// The comparisons are strict, so ties fall through to None: (30, -10) is Right, (10, -30) is Up,
// (20, 20) is None.
SwipeDirection DirectionOf(glm::vec2 d) {
    float x = d.x, y = -d.y;  // y up, as the player sees it
    if (x < -std::abs(y)) return SwipeDirection::Left;
    if (x > std::abs(y)) return SwipeDirection::Right;
    if (y < -std::abs(x)) return SwipeDirection::Down;
    if (y > std::abs(x)) return SwipeDirection::Up;
    return SwipeDirection::None;
}

std::span<const Finger> Input::Fingers() { return S().fingers; }

const Finger* Input::FindFinger(int id) {
    for (const auto& f : S().fingers)
        if (f.id == id) return &f;
    return nullptr;
}

std::span<const Tap> Input::Taps() { return S().taps; }
std::span<const Swipe> Input::Swipes() { return S().swipes; }
bool Input::AnyDown() { return S().anyDown; }
float Input::PinchRatio() { return S().pinchRatio * S().wheelRatio; }

// The wheel's position wins when both the wheel and two fingers pinch in one frame, though
// PinchRatio multiplies the two.
glm::vec2 Input::PinchCentre() { return S().wheelRatio != 1.0f ? S().wheelPosition : S().pinchCentre; }

bool Input::KeyDown(Key key) { return key != Key::Count && S().keys[static_cast<std::size_t>(key)]; }

bool Input::KeyHeld(Key key) { return key != Key::Count && S().held[static_cast<std::size_t>(key)]; }
const std::string& Input::Text() { return S().text; }
std::span<const AppEvent> Input::AppEvents() { return S().appEvents; }
glm::ivec2 Input::WindowSize() { return S().windowSize; }

Core::Event<const Swipe&>& Input::OnSwipe() {
    static Core::Event<const Swipe&> event;
    return event;
}

void Input::StartTextInput() { S().textInput = true; }
void Input::StopTextInput() { S().textInput = false; }
bool Input::IsTextInputActive() { return S().textInput; }

// A short side of 720 gives 14.4 pixels here, 36 for the swipe distance and 288 per second for its
// speed. At 300 the share is only 6, so the minimum of 8 applies.
float Input::TapSlop() { return std::max(kTapSlopMinimum, kTapSlopShare * ShortSide()); }
float Input::SwipeMinDistance() { return std::max(kSwipeDistanceMinimum, kSwipeDistanceShare * ShortSide()); }
float Input::SwipeMinSpeed() { return kSwipeSpeedShare * ShortSide(); }

void Input::BeginFrame(double realNow) {
    auto& s = S();
    s.now = realNow;
    // Lifted fingers go now, having been listed for the frame they lifted in. The others keep
    // `start`, `startTime` and `dragging`, which Lift needs later.
    std::erase_if(s.fingers, [](const Finger& f) { return f.up; });
    for (auto& f : s.fingers) {
        f.down = false;
        f.delta = glm::vec2(0.0f);
    }
    s.taps.clear();
    s.swipes.clear();
    s.appEvents.clear();
    s.keys.fill(false);
    s.text.clear();
    s.wheelRatio = 1.0f;
    s.pinchRatio = 1.0f;
    s.anyDown = false;
    // Reads and clears in one step; several requests before a frame make one Quit.
    if (quitSignal.exchange(false)) s.appEvents.push_back({AppEvent::Kind::Quit});
}

void Input::InjectFingerDown(int id, glm::vec2 position) {
    // A second press of a held id counts as a move, so its start and time stay.
    if (Find(id)) {
        InjectFingerMove(id, position);
        return;
    }
    // With multi-touch off only the first finger down is followed; the others are not seen at all.
    if (!S().multiTouch)
        for (const auto& held : S().fingers)
            if (held.down) return;
    Finger finger;
    finger.id = id;
    finger.position = finger.start = position;
    finger.startTime = S().now;
    finger.down = true;
    S().fingers.push_back(finger);
    S().anyDown = true;
}

void Input::InjectFingerMove(int id, glm::vec2 position) {
    Finger* finger = Find(id);
    if (!finger) return;
    auto two = FirstTwoHeld();
    bool pinching = two.b && (two.a == finger || two.b == finger);
    // Measured before the position changes, as `two` points at the live fingers. Steps multiply: a
    // spread going from 100 to 150 to 300 gives 1.5 * 2 = 3 for the frame. A spread of zero is
    // skipped to avoid dividing by it.
    float before = pinching ? SpreadOf(two) : 0.0f;
    finger->delta += position - finger->position;
    finger->position = position;
    if (glm::distance(finger->start, position) > TapSlop()) finger->dragging = true;
    if (pinching && before > 0.0f) {
        S().pinchRatio *= SpreadOf(two) / before;
        S().pinchCentre = (two.a->position + two.b->position) * 0.5f;
    }
}

void Input::InjectFingerUp(int id, glm::vec2 position) {
    if (!Find(id)) return;
    // The last step goes through the move first, so the delta, drag and pinch include it before
    // Lift judges the stroke.
    InjectFingerMove(id, position);
    Lift(*Find(id));
}

void Input::InjectWheel(float notches, glm::vec2 position) {
    // Notches multiply: two give 1.21, and one forward and one back cancel out.
    S().wheelRatio *= std::pow(kWheelStep, notches);
    S().wheelPosition = position;
}

void Input::InjectKey(Key key) {
    if (key == Key::Count) return;
    S().keys[static_cast<std::size_t>(key)] = true;
    S().held[static_cast<std::size_t>(key)] = true;
    S().anyDown = true;
}

void Input::InjectKeyUp(Key key) {
    if (key == Key::Count) return;
    // `keys` stays set, so a key pressed and released within one frame is still seen by KeyDown.
    S().held[static_cast<std::size_t>(key)] = false;
}

void Input::InjectText(std::string_view utf8) { S().text += utf8; }

void Input::InjectAppEvent(AppEvent event) {
    // Set at once, so the thresholds for input later in this same frame already use the new size.
    if (event.kind == AppEvent::Kind::Resize) SetWindowSize({event.width, event.height});
    // A key released while the window was away is never reported.
    if (event.kind == AppEvent::Kind::FocusLost) S().held.fill(false);
    S().appEvents.push_back(event);
}

void Input::SetWindowSize(glm::ivec2 size) { S().windowSize = size; }

bool Input::MultiTouchEnabled() { return S().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

void Input::Reset() {
    auto size = S().windowSize;
    // Also turns multi-touch back on and text input off. Listeners of OnSwipe stay, since that
    // event lives outside the state.
    S() = InputState{};
    S().windowSize = size;
    quitSignal.store(false);
}

void Input::RequestQuit() { quitSignal.store(true); }

void Input::InstallQuitSignals() {
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

}  // namespace Quorlin::Stage
