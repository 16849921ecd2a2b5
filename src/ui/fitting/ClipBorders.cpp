/*
 * Frames a centred picture with four bars by moving only the inner anchor edge of each, leaving
 * its other anchors as they were laid out.
 */
#include "ui/fitting/ClipBorders.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ClipBorders);

namespace {
// A bar that is not assigned gives an empty reference, which lets SetDrawRect skip it.
Core::Ref<Stage::RectTransform> RectOf(const Core::Ref<Stage::Image>& image) {
    return image ? image->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}
}  // namespace

void ClipBorders::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _bottom, _top, _left, _right, _defaultColor);
}

void ClipBorders::OnCreated() {
    for (auto* bar : {&_bottom, &_top, &_left, &_right})
        if (*bar) (*bar)->SetColor(_defaultColor);
}

void ClipBorders::SetDrawRect(float x, float y, float width, float height) {
    (void)x;
    (void)y;  // the drawn rectangle is always centred
    // Anchors are fractions of the parent: a height of 0.8 ends the bottom bar at 0.1 and starts
    // the top one at 0.9.
    if (auto rect = RectOf(_bottom)) rect->SetAnchorMax({rect->AnchorMax().x, 0.5f - height / 2});
    if (auto rect = RectOf(_top)) rect->SetAnchorMin({rect->AnchorMin().x, 0.5f + height / 2});
    if (auto rect = RectOf(_left)) rect->SetAnchorMax({0.5f - width / 2, rect->AnchorMax().y});
    if (auto rect = RectOf(_right)) rect->SetAnchorMin({0.5f + width / 2, rect->AnchorMin().y});
}

}  // namespace Quorlin::Game
