/*
 * Fits an element to the screen's safe area, either by shifting it vertically or by resizing it.
 * OnCreated remembers the starting position and subscribes Apply to screen changes. Each shift is
 * measured from that remembered position, so repeated changes do not add up. A move handler, when
 * set, receives the offset in place of the rectangle.
 */
#include "stage/canvas/SafeArea.h"

#include <stdexcept>

#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SafeArea);

void SafeArea::SetMoveHandler(Ref<Component> handler) {
    _moveHandler = handler;
    // A handler that arrives after the first apply takes the offset over: the element goes back
    // and the handler hears the offset at once.
    auto rect = GetNode().GetComponent<RectTransform>();
    // Before OnCreated the handler is only stored. Clearing it moves nothing until the next Apply.
    if (!_initialised || !handler || !rect) return;
    rect->SetAnchoredPosition(_initPosition);
    Apply();
}

void SafeArea::OnCreated() {
    auto rect = GetNode().GetComponent<RectTransform>();
    // Without a rectangle at creation the component stays idle: it never subscribes, and Apply
    // returns early even if a rectangle is added later.
    if (!rect) return;
    _initPosition = rect->AnchoredPosition();
    _initialised = true;
    Apply();
    ScreenMetrics::Changed().Add(this, &SafeArea::Apply);
}

void SafeArea::OnDestroy() { ScreenMetrics::Changed().Remove(this, &SafeArea::Apply); }

void SafeArea::Apply() {
    if (!_initialised || !GetNode().GetComponent<RectTransform>()) return;
    switch (_type) {
        case Type::Move:
            Move();
            return;
        case Type::Fill:
            Fill();
            return;
    }
    // Both cases return, so only a value outside them gets here.
    throw std::out_of_range("SafeArea: unknown type");
}

void SafeArea::Move() {
    if (_side == Side::None) return;
    const Rect safe = ScreenMetrics::SafeArea();
    const glm::vec2 screen = ScreenMetrics::Size();
    // In pixels, as the platform reports them; the bottom inset wins when both sides are set.
    const int side = static_cast<int>(_side);
    float y = 0;
    // The sides are bits. On a screen 2400 high with a safe area from 100 to 2300, the top gives
    // -100 and the bottom gives 100.
    if (side & static_cast<int>(Side::Top)) y = -(screen.y - safe.Max().y);
    if (side & static_cast<int>(Side::Bottom)) y = safe.y;
    if (auto* handler = dynamic_cast<SafeAreaMoveHandler*>(_moveHandler.Get())) {
        // The handler gets the bare offset, without the starting position.
        handler->SetOffset({0.0f, y, 0.0f});
        return;
    }
    GetNode().GetComponent<RectTransform>()->SetAnchoredPosition(_initPosition + glm::vec2(0.0f, y));
}

void SafeArea::Fill() {
    auto canvas = GetNode().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect safe = ScreenMetrics::SafeArea();
    auto rect = GetNode().GetComponent<RectTransform>();
    // The safe area is in pixels and the rectangle in canvas units: 1080 pixels at scale 2 make
    // 540 units.
    rect->SetSizeWithCurrentAnchors(0, safe.width / scale);
    rect->SetSizeWithCurrentAnchors(1, safe.height / scale);
}

void SafeArea::SetRect(RectTransform& rect, float left, float top, float right, float bottom) {
    // All four margins count inward from the anchors, so right and top change sign.
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
}

void SafeArea::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _side, _type, _moveHandler);
}

}  // namespace Quorlin::Stage
