#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/input/Finger.h"

namespace Quorlin::Stage {
class Camera;
}

namespace Quorlin::Game {

/// The gestures the location camera reads from the stage's fingers: the finger-down event, the
/// current fingers (optionally without those that went down over the UI, and only when exactly a
/// required number touch), their world movement seen through a camera, the pinch ratio (previous
/// spread over current spread, the mouse wheel counted with a sensitivity) and the smoothing
/// factor of a damped approach. State is process-wide and is brought up to date at the first
/// question of each frame.
class TouchGestures {
public:
    /// Raised by Announce for every finger that went down, also over the UI.
    static Core::Event<const Stage::Finger&>& OnFingerDown();
    /// Raises the finger-down events of the fingers that arrived since the last call. The reader
    /// of the frame calls it after its own steps, so a new finger counts from the next frame on.
    static void Announce();

    /// The held fingers; none when `requiredCount` is above 0 and the count differs from it.
    static std::optional<std::vector<Stage::Finger>> GetFingers(bool ignoreStartedOverGui, int requiredCount);
    /// The mean movement of the fingers during this frame in world units, as seen by the camera.
    static glm::vec3 GetWorldDelta(const std::vector<Stage::Finger>& fingers, const Stage::Camera& camera);
    /// Previous spread over current spread of the first two fingers (1 without a pinch); with
    /// fewer than two fingers a wheel notch counts as 1 / (1 + wheelSensitivity) away from the
    /// player and 1 + wheelSensitivity towards.
    static float GetPinchRatio(const std::vector<Stage::Finger>& fingers, float wheelSensitivity);
    /// 1 - e^(-speed * deltaTime), limited to 0..1.
    static float GetDampenFactor(float speed, float deltaTime);

    /// Whether the finger went down over the UI.
    static bool StartedOverGui(int fingerId);
    /// Forgets the fingers seen so far (tests, restarts).
    static void Reset();

private:
    static void Refresh();
};

}  // namespace Quorlin::Game
