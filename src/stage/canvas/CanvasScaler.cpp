/*
 * Picks the reference resolution that suits the screen's orientation and hands it to the blend in
 * ScaleFactor.
 */
#include "stage/canvas/CanvasScaler.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {

STAGE_REGISTER(CanvasScaler);

float CanvasScaler::ScaleFactorFor(glm::vec2 pixels) const {
    glm::vec2 reference = _referenceResolution;
    float match = _matchWidthOrHeight;
    const bool screenLandscape = pixels.x >= pixels.y;
    const bool referenceLandscape = reference.x >= reference.y;
    // On a 1920 x 1080 screen, a 1080 x 1920 reference with match 0 becomes 1920 x 1080 with match
    // 1, giving a factor of 1. A square counts as landscape.
    if (_followOrientation && screenLandscape != referenceLandscape) {
        reference = {reference.y, reference.x};
        match = 1.0f - match;
    }
    return ScaleFactor(pixels, reference, match);
}

void CanvasScaler::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _referenceResolution, _matchWidthOrHeight, _followOrientation);
}

}  // namespace Quorlin::Stage
