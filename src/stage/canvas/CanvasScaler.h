#pragma once

#include <cmath>

#include <glm/vec2.hpp>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Sets how many pixels a canvas unit covers, from a reference resolution: the canvas keeps
/// the reference width (match 0), the reference height (match 1) or a blend. In landscape the
/// reference turns with the screen (1080 x 1920 becomes 1920 x 1080) and the match flips, so
/// the short side is kept either way.
class CanvasScaler : public Component {
    STAGE_COMPONENT(CanvasScaler)

public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    bool FollowOrientation() const { return _followOrientation; }
    void SetFollowOrientation(bool follow) { _followOrientation = follow; }

    /// Pixels per canvas unit for a screen of `pixels`.
    float ScaleFactorFor(glm::vec2 pixels) const;

    /// The blend in log space, so halving one side and doubling the other cancel out.
    static float ScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
        if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
        const float byWidth = std::log2(screen.x / reference.x);
        const float byHeight = std::log2(screen.y / reference.y);
        return std::exp2(byWidth + (byHeight - byWidth) * match);
    }

    void Bind(Core::Fields& fields) override;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.0f;
    bool _followOrientation = true;
};

}  // namespace Quorlin::Stage
