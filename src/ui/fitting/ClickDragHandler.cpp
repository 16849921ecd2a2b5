/*
 * Remembers the time and place of a press and reports the differences to OnClicked on release,
 * while presses and drags are passed on at once.
 */
#include "ui/fitting/ClickDragHandler.h"

#include "framework/util/TimeUtil.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ClickDragHandler);

void ClickDragHandler::Clear() {
    _clickStartStamp.reset();
    _clickStartPosition.reset();
}

void ClickDragHandler::OnPointerDown(Stage::PointerEventData& event) {
    _clickStartStamp = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    _clickStartPosition = event.position;
    OnClickStart(event);
}

void ClickDragHandler::OnDrag(Stage::PointerEventData& event) { OnDragged(event); }

void ClickDragHandler::OnPointerUp(Stage::PointerEventData& event) {
    if (_clickStartStamp && _clickStartPosition && OnClicked) {
        ClickEventData data;
        // Subtracted as integers before the conversion, since a float would lose the milliseconds
        // of a large timestamp; 1250 ms become 1.25.
        data.clickDuration =
            static_cast<float>(Core::Utils::TimeUtil::GetTimestampInMilliseconds() - *_clickStartStamp) / 1000.0f;
        data.clickMovement = event.position - *_clickStartPosition;
        data.clickWorldPosition = event.WorldOn(GetNode());
        OnClicked(data);
    }
    // Runs even without a listener, so a press is reported once at most.
    Clear();
}

}  // namespace Quorlin::Game
