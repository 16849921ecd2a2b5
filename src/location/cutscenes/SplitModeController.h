#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Camera;
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// On the cutscene camera: while a cutscene narrows the camera's viewport into a split screen,
/// the curtain's separator follows the viewport's inner edge; when the camera is full-screen
/// again the separator slides away.
class SplitModeController : public Stage::Component {
    STAGE_COMPONENT(SplitModeController)
public:
    /// Which edge of the viewport the separator marks.
    enum class ESide : std::int32_t {
        Left = 0,   ///< the viewport begins inside the screen
        Right = 1,  ///< the viewport begins at the screen's left edge and is narrower than it
    };
    /// Canvas units the separator slides off by, and in how long.
    static constexpr float kSlideAway = 200.0f;
    static constexpr float kSlideSeconds = 0.6f;
    /// A viewport x or width within this of its full-screen value counts as full-screen.
    static constexpr float kEdgeEpsilon = 0.001f;
    /// The least change of x worth noting.
    static constexpr float kNoteStep = 0.01f;

    /// Takes the curtain's separator, the camera and the canvas width.
    void Initialize(Core::Ref<Stage::Camera> cutsceneCamera);
    void StartTracking(ESide side);
    void StopTracking();
    /// Stops tracking and hides the separator; the art scene calls it when it goes.
    void Dispose();

    bool IsTracking() const { return _isTracking; }
    ESide Side() const { return _anchorSide; }

    void OnUpdate() override;

private:
    /// The width of the canvas the HUD's lower layer lies on; 0 without one.
    static float CanvasWidth();
    void TryStartTracking(float x, float width);
    void FollowViewport(float x, float width);

    bool _isTracking = false;
    float _screenWidth = 0;
    float _prevRectX = 0;
    float _prevWidth = 1;
    Core::Ref<Stage::Image> _separatorImage;
    Core::Ref<Stage::Camera> _targetCam;
    ESide _anchorSide = ESide::Left;
};

}  // namespace Quorlin::Game
