/*
 * Feeds SDL's events to Input. Pump first brings SDL's text input into line with Input's, then
 * drains the queue through OnEvent, which passes window events on to OnWindowEvent and translates
 * keys with KeyOf. Mouse and touch share the finger calls: the mouse is finger 0, and touches take
 * their numbers from FingerIdOf. Window events and app events share one flag, so a pause that both
 * report reaches Input once.
 */
#include "stage/input/PlatformInput.h"

#include <SDL.h>

#include <unordered_map>

#include "stage/input/Input.h"

namespace Quorlin::Stage::PlatformInput {
namespace {

// True from a Pause sent to Input until the Resume that ends it, so the two alternate.
bool minimised = false;

// Touch fingers get small ids from 1; 0 is the mouse.
int FingerIdOf(SDL_FingerID platformId, bool release) {
    // An entry lives from a finger's first event to its release.
    static std::unordered_map<SDL_FingerID, int> ids;
    static int next = 1;
    auto it = ids.find(platformId);
    // An unknown finger gets the next number. If fingers 1 and 2 are down and 1 lifts, a new
    // finger becomes 3, since 2 is still held.
    int id = it != ids.end() ? it->second : (ids[platformId] = next++);
    if (release) ids.erase(platformId);
    // Numbering restarts only once no finger is left; restarting earlier could give two live
    // fingers the same id.
    if (ids.empty()) next = 1;
    return id;
}

glm::vec2 TouchPosition(const SDL_TouchFingerEvent& touch) {
    // SDL reports touches as fractions of the window: 0.25 across a width of 800 becomes 200.
    auto size = Input::WindowSize();
    return {touch.x * static_cast<float>(size.x), touch.y * static_cast<float>(size.y)};
}

// Leaves `key` untouched when it returns false, so callers must test the result. Letters go by
// keycode, that is by keyboard layout, not by position.
bool KeyOf(SDL_Keycode code, SDL_Scancode scan, Key& key) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK || scan == SDL_SCANCODE_AC_BACK)
        key = Key::Back;
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        key = Key::Enter;
    else if (code == SDLK_BACKSPACE)
        key = Key::Backspace;
    else if (code == SDLK_DELETE)
        key = Key::Delete;
    else if (code == SDLK_LEFT)
        key = Key::Left;
    else if (code == SDLK_RIGHT)
        key = Key::Right;
    else if (code == SDLK_HOME)
        key = Key::Home;
    else if (code == SDLK_END)
        key = Key::End;
    else if (code == SDLK_TAB)
        key = Key::Tab;
    else if (code == SDLK_F2)
        key = Key::F2;
    else if (code == SDLK_F3)
        key = Key::F3;
    else if (code == SDLK_F4)
        key = Key::F4;
    else if (code == SDLK_r)
        key = Key::R;
    else if (code == SDLK_p)
        key = Key::P;
    else if (code == SDLK_w)
        key = Key::W;
    else if (code == SDLK_u)
        key = Key::U;
    else if (code == SDLK_SPACE)
        key = Key::Space;
    else if (code == SDLK_LCTRL || code == SDLK_RCTRL)
        key = Key::Ctrl;
    else if (code == SDLK_LSHIFT || code == SDLK_RSHIFT)
        key = Key::Shift;
    else if (code == SDLK_LALT || code == SDLK_RALT)
        key = Key::Alt;
    else
        return false;
    return true;
}

void OnWindowEvent(const SDL_WindowEvent& window) {
    using Kind = AppEvent::Kind;
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // For this event data1 and data2 are the new width and height.
            Input::InjectAppEvent({Kind::Resize, window.data1, window.data2});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised) Input::InjectAppEvent({Kind::Pause});
            minimised = true;
            break;
        // Each of these can end a minimised state. The flag keeps a plain maximise, or the first
        // showing of the window, from sending a Resume without a Pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised) Input::InjectAppEvent({Kind::Resume});
            minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::InjectAppEvent({Kind::FocusGained});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::InjectAppEvent({Kind::FocusLost});
            break;
        default:
            break;
    }
}

void OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes from touches are dropped; otherwise one touch would
            // arrive twice, as finger 0 and under its own id.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::InjectFingerDown(0, {e.button.x, e.button.y});
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on with no button held too, so finger 0 can move without being
            // down.
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectFingerMove(0, {e.motion.x, e.motion.y});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::InjectFingerUp(0, {e.button.x, e.button.y});
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports the opposite sign, so 1.5 flipped becomes -1.5. preciseY
            // keeps the fractions that trackpads send.
            float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            Input::InjectWheel(notches, {x, y});
            break;
        }
        case SDL_FINGERDOWN:
            Input::InjectFingerDown(FingerIdOf(e.tfinger.fingerId, false), TouchPosition(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            Input::InjectFingerMove(FingerIdOf(e.tfinger.fingerId, false), TouchPosition(e.tfinger));
            break;
        case SDL_FINGERUP:
            // Passing true frees the finger's id after this last use.
            Input::InjectFingerUp(FingerIdOf(e.tfinger.fingerId, true), TouchPosition(e.tfinger));
            break;
        case SDL_KEYDOWN: {
            Key key{};
            // SDL repeats this event while a key is held, and the repeats are passed on as well.
            if (KeyOf(e.key.keysym.sym, e.key.keysym.scancode, key)) Input::InjectKey(key);
            break;
        }
        case SDL_KEYUP: {
            Key key{};
            if (KeyOf(e.key.keysym.sym, e.key.keysym.scancode, key)) Input::InjectKeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!minimised) Input::InjectAppEvent({AppEvent::Kind::Pause});
            minimised = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (minimised) Input::InjectAppEvent({AppEvent::Kind::Resume});
            minimised = false;
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Input::InjectAppEvent({AppEvent::Kind::Quit});
            break;
        default:
            break;
    }
}

}  // namespace

void PrepareBeforeVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With this hint and the next one off, SDL makes neither mouse events from touches nor touches
    // from the mouse, so a press comes in by one route.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as a key event, which KeyOf turns into Key::Back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void Pump() {
    // SDL is called only when the two states differ. A change asked for during the event loop
    // below takes effect at the next Pump.
    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::IsTextInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event);
}

}  // namespace Quorlin::Stage::PlatformInput
