#pragma once

#include <vector>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class Camera;

/// Says that the image on its node is opaque over the whole of its rectangle (a loading screen's
/// picture, a screen switch's backdrop). While that image is drawn whole and unfaded over the
/// entire view of the camera that shows its canvas, nothing drawn before it on the screen can be
/// seen: the renderer then sends nothing of the screen cameras ordered before that camera to GL
/// (it still walks them, so their pages stream as before). The image must be a simple image
/// without preserved aspect, its sprite's pixels opaque and its page loaded, outside any mask or
/// shader; anything less counts as no cover. The flag is the content's word for the pixels: the
/// renderer does not look at them.
class ScreenCover : public Component {
    STAGE_COMPONENT(ScreenCover)

public:
    ~ScreenCover() override;

    /// The camera whose picture hides the whole screen this frame, from every enabled cover that
    /// does; of several, the one drawn last among `order` (the frame's cameras, in drawing
    /// order). Null when none does.
    static const Camera* Hiding(const std::vector<Camera*>& order);
    /// The camera this cover hides the whole screen with, as the frame stands; null when it does
    /// not.
    const Camera* HidingCamera() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quorlin::Stage
