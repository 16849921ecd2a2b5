/*
 * Turns the stage's raw finger list into the answers a camera needs, with one shared state behind
 * the static methods. Refresh folds the fingers into that state once per frame number, and
 * Announce, GetFingers and StartedOverGui call it first, so whichever comes first in a frame does
 * the bookkeeping. The delta, pinch and dampen helpers keep nothing and work from their arguments,
 * plus the stage's wheel ratio for the pinch.
 */
#include "location/screen/TouchGestures.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "stage/canvas/EventSystem.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {
namespace {

struct GestureState {
    std::uint64_t frame = 0;
    bool refreshed = false;
    std::set<int> known;                 // fingers already announced
    std::set<int> overGui;               // of those, the ones that went down over the UI
    std::vector<Stage::Finger> arrived;  // announced at the next Announce
    Core::Event<const Stage::Finger&> fingerDown;
};

GestureState& State() {
    static GestureState state;
    return state;
}

float Spread(glm::vec2 a, glm::vec2 b) { return glm::length(a - b); }

}  // namespace

Core::Event<const Stage::Finger&>& TouchGestures::OnFingerDown() { return State().fingerDown; }

void TouchGestures::Refresh() {
    auto& state = State();
    const auto frame = Stage::Time::Frame();
    // The flag is needed beside the number: frame starts at 0 and could match a real frame 0
    // before anything was read.
    if (state.refreshed && state.frame == frame) return;
    state.refreshed = true;
    state.frame = frame;
    std::set<int> held;
    for (const auto& finger : Stage::Input::Fingers()) {
        if (finger.up) continue;
        held.insert(finger.id);
        // A known id that reports down again is a new touch reusing the id, so it is classified
        // and queued afresh.
        if (state.known.count(finger.id) && !finger.down) continue;
        state.known.insert(finger.id);
        state.overGui.erase(finger.id);
        // The start point is tested too, so a finger that has slid off the UI before it is first
        // seen still counts as over it.
        if (Stage::EventSystem::Instance().IsPointerOverUI(finger.id) ||
            Stage::EventSystem::Instance().IsPointOverUI(finger.start))
            state.overGui.insert(finger.id);
        state.arrived.push_back(finger);
    }
    // Released ids are forgotten, which makes the same id new at its next touch.
    std::erase_if(state.known, [&](int id) { return !held.count(id); });
    std::erase_if(state.overGui, [&](int id) { return !held.count(id); });
}

void TouchGestures::Announce() {
    Refresh();
    // The queue is taken out before the handlers run, so a handler may call Refresh or Reset
    // without disturbing this loop.
    auto arrived = std::move(State().arrived);
    State().arrived.clear();
    for (const auto& finger : arrived) State().fingerDown.Raise(finger);
}

std::optional<std::vector<Stage::Finger>> TouchGestures::GetFingers(bool ignoreStartedOverGui, int requiredCount) {
    Refresh();
    std::vector<Stage::Finger> fingers;
    for (const auto& finger : Stage::Input::Fingers()) {
        if (finger.up) continue;
        if (ignoreStartedOverGui && State().overGui.count(finger.id)) continue;
        fingers.push_back(finger);
    }
    if (requiredCount > 0 && static_cast<int>(fingers.size()) != requiredCount) return std::nullopt;
    return fingers;
}

glm::vec3 TouchGestures::GetWorldDelta(const std::vector<Stage::Finger>& fingers, const Stage::Camera& camera) {
    if (fingers.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const auto& finger : fingers) {
        const glm::vec3 now = camera.ScreenToWorld(finger.position);
        // Both points use the camera as it stands now, so only the finger's own movement is
        // measured.
        const glm::vec3 before = camera.ScreenToWorld(finger.position - finger.delta);
        sum += glm::vec3(now.x - before.x, now.y - before.y, 0.0f);
    }
    return sum / static_cast<float>(fingers.size());
}

float TouchGestures::GetPinchRatio(const std::vector<Stage::Finger>& fingers, float wheelSensitivity) {
    if (fingers.size() >= 2) {
        const auto& a = fingers[0];
        const auto& b = fingers[1];
        const float before = Spread(a.position - a.delta, b.position - b.delta);
        const float now = Spread(a.position, b.position);
        // Fingers on the same point give no usable ratio, and 1 means no zoom.
        if (before <= 0.0f || now <= 0.0f) return 1.0f;
        return before / now;
    }
    // Without a pinch the stage's ratio is the wheel's alone: kWheelStep per notch.
    const float wheel = Stage::Input::PinchRatio();
    if (wheel == 1.0f || wheel <= 0.0f) return 1.0f;
    // A ratio of kWheelStep squared is 2 notches; with a sensitivity of 0.1 the result is 1.1^-2,
    // about 0.83.
    const float notches = std::log(wheel) / std::log(Stage::Input::kWheelStep);
    return std::pow(1.0f + wheelSensitivity, -notches);
}

float TouchGestures::GetDampenFactor(float speed, float deltaTime) {
    // Speed 10 over 0.1 s gives 1 - e^-1, about 0.63; two steps of 0.05 s leave the same remainder
    // as one of 0.1 s.
    return std::clamp(1.0f - std::exp(-speed * deltaTime), 0.0f, 1.0f);
}

bool TouchGestures::StartedOverGui(int fingerId) {
    Refresh();
    return State().overGui.count(fingerId) > 0;
}

void TouchGestures::Reset() {
    auto& state = State();
    state.refreshed = false;
    state.known.clear();
    state.overGui.clear();
    state.arrived.clear();
}

}  // namespace Quorlin::Game
