/*
 * Colour changes and loaded fields only mark the mesh stale, while hit tests and the drawn alpha
 * are worked out from the node and its parents on each call.
 */
#include "stage/canvas/Graphic.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Mask.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

void Graphic::SetColor(Core::Color color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    Core::Color color = _color;
    color.a = alpha;
    SetColor(color);
}

Core::Color Graphic::DrawColor() const {
    Core::Color color = _color;
    // The product goes into a copy, so _color keeps the graphic's own alpha: 0.5 under groups that
    // come to 0.5 draws at 0.25.
    color.a *= CanvasGroup::AlphaAt(GetNode());
    return color;
}

Rect Graphic::LocalRect() const {
    auto rect = GetNode().GetComponent<RectTransform>();
    return rect ? rect->GetRect() : Rect{};
}

bool Graphic::HitTest(glm::vec3 world) const {
    auto rect = GetNode().GetComponent<RectTransform>();
    return rect && rect->ContainsWorldPoint(world) && Mask::ClipAllows(GetNode(), world);
}

void Graphic::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _color, _raycastTarget);
    // Reading fills _color without SetColor, so the mesh has to be marked here.
    if (fields.Reading()) SetVerticesDirty();
}

}  // namespace Quorlin::Stage
