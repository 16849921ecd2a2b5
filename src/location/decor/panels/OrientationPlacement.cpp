/*
 * Picks one of two sets of scale and height by the current screen orientation and applies it to a
 * node once; a later rotation needs another call.
 */
#include "location/decor/panels/OrientationPlacement.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void PlaceByOrientation(Stage::Node& node, float verticalY, float verticalScale, float horizontalY,
                        float horizontalScale) {
    const bool vertical = Core::ScreenUtil::IsVertical();
    const float scale = vertical ? verticalScale : horizontalScale;
    node.SetLocalScale({scale, scale, scale});
    // A node without a RectTransform gets the scale only.
    if (auto rect = node.GetComponent<Stage::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, vertical ? verticalY : horizontalY});
}

}  // namespace Quorlin::Game
