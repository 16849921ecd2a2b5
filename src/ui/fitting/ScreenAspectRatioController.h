#pragma once

#include <vector>

#include "stage/canvas/Rect.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Camera;
class CanvasScaler;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ClipBorders;

/// Restricts cameras to the design aspect ratio with bars around the picture. The game keeps it
/// switched off (`Enabled` is false), so cameras keep the whole screen.
class ScreenAspectRatioController : public Stage::Component {
    STAGE_COMPONENT(ScreenAspectRatioController)

public:
    /// The master switch.
    static bool Enabled();

    void AddCamera(Core::Ref<Stage::Camera> camera);
    void RemoveCamera(Core::Ref<Stage::Camera> camera);
    /// Reference width / reference height of the scaler; 0 without one.
    float AspectRatio() const;

    /// The normalised viewport that shows aspect `ratio` whole on a W x H screen.
    static Stage::Rect ComputeDrawRect(float screenWidth, float screenHeight, float ratio);

    void Bind(Core::Fields& fields) override;
    void OnRectChanged() override;

private:
    void UpdateViewports();

    Core::Ref<Stage::CanvasScaler> _aspectRatioProvider;
    Core::Ref<ClipBorders> _clipBorders;
    std::vector<Core::Ref<Stage::Camera>> _cameras;
};

}  // namespace Quorlin::Game
