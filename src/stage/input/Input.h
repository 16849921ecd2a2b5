#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "stage/input/Finger.h"

namespace Quorlin::Stage {

/// Keys the game reads: Back is Esc on desktops and the back button on phones; Enter to F4 edit a
/// text field; the letters, Space and the modifiers serve the developers' keyboard (desktop only).
enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    F2,
    F3,
    F4,
    R,
    P,
    W,
    U,
    Space,
    Ctrl,
    Shift,
    Alt,
    Count
};

/// What happens to the application window, in the order it happened.
struct AppEvent {
    enum class Kind { Resize, Pause, Resume, FocusGained, FocusLost, Quit };
    Kind kind = Kind::Quit;
    int width = 0;  ///< Resize: the new size in pixels
    int height = 0;
};

/// The player's input for the current frame: fingers (touch and mouse alike), taps, swipes,
/// the wheel as a pinch, keys, typed text and window events. Platform events and the driver's
/// injected ones arrive through the same Inject calls, so both go down one path.
class Input {
public:
    // Reading, for game code.
    static std::span<const Finger> Fingers();
    /// The finger with the id, or null (valid until the next Inject or BeginFrame).
    static const Finger* FindFinger(int id);
    static std::span<const Tap> Taps();
    static std::span<const Swipe> Swipes();
    /// True when a finger or a key went down this frame.
    static bool AnyDown();
    /// This frame's pinch as a ratio (above 1 spreads, below 1 pinches, 1 without one): two
    /// fingers moving apart, or the mouse wheel.
    static float PinchRatio();
    static glm::vec2 PinchCentre();
    /// Whether a second finger down while one is held is followed (on by default).
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool KeyDown(Key key);  ///< pressed this frame
    static bool KeyHeld(Key key);  ///< down now (pressed this frame or earlier, not yet released)
    static bool BackPressed() { return KeyDown(Key::Back); }
    /// Text typed this frame, UTF-8.
    static const std::string& Text();
    static std::span<const AppEvent> AppEvents();
    static glm::ivec2 WindowSize();

    /// Raised for every swipe as its finger lifts.
    static Core::Event<const Swipe&>& OnSwipe();

    /// A text field asks for typed text (the platform may show a keyboard).
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive();

    // Thresholds, in window pixels, scaled with the short side of the window.
    static float TapSlop();           ///< furthest a finger may move and still tap
    static float SwipeMinDistance();  ///< shortest stroke that swipes
    static float SwipeMinSpeed();     ///< slowest stroke that swipes, pixels per second
    static constexpr double kTapMaxSeconds = 0.5;
    static constexpr double kSwipeMaxSeconds = 1.0;
    static constexpr float kWheelStep = 1.1f;  ///< pinch ratio of one wheel notch

    // Feeding, for the platform layer and the driver.
    /// Starts a frame at `realNow` seconds: lifted fingers go, per-frame state clears.
    static void BeginFrame(double realNow);
    static void InjectFingerDown(int id, glm::vec2 position);
    static void InjectFingerMove(int id, glm::vec2 position);
    static void InjectFingerUp(int id, glm::vec2 position);
    /// Wheel notches (positive away from the player: spreads) at a position.
    static void InjectWheel(float notches, glm::vec2 position);
    /// A key press; it stays held until InjectKeyUp.
    static void InjectKey(Key key);
    static void InjectKeyUp(Key key);
    static void InjectText(std::string_view utf8);
    /// Resize also sets the window size.
    static void InjectAppEvent(AppEvent event);
    static void SetWindowSize(glm::ivec2 size);
    /// Back to no fingers and no events (tests, driver restarts).
    static void Reset();

    /// The game's own quit (a button, a port): a Quit event at the next frame. An event injected
    /// while a frame runs would be cleared before it is handled.
    static void RequestQuit();
    /// SIGTERM and SIGINT become a Quit event at the next frame.
    static void InstallQuitSignals();
};

}  // namespace Quorlin::Stage
