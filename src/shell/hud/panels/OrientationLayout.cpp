/*
 * Places a node by one of two sets of scale and position, chosen by whether the screen is
 * vertical. Apply records the orientation it used, and ApplyIfTurned compares against that record.
 */
#include "shell/hud/panels/OrientationLayout.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

bool OrientationLayout::ApplyIfTurned(Stage::Node& node, bool keepX) {
    const LaidOut now = Core::ScreenUtil::IsVertical() ? LaidOut::Portrait : LaidOut::Landscape;
    // The record starts as None, which matches neither orientation, so the first call lays the
    // node out.
    if (now == _laidOut) return false;
    Apply(node, keepX);
    return true;
}

void OrientationLayout::Apply(Stage::Node& node, bool keepX) {
    const bool vertical = Core::ScreenUtil::IsVertical();
    _laidOut = vertical ? LaidOut::Portrait : LaidOut::Landscape;
    const float scale = vertical ? verticalScale : horizontalScale;
    if (auto rect = node.GetComponent<Stage::RectTransform>()) {
        const glm::vec2 at = rect->AnchoredPosition();
        // With keepX the node's present x is written back.
        rect->SetAnchoredPosition({keepX ? at.x : (vertical ? verticalXPosition : horizontalXPosition),
                                   vertical ? verticalYPosition : horizontalYPosition});
    }
    node.SetLocalScale({scale, scale, scale});
}

}  // namespace Quorlin::Game
