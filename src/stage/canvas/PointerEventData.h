#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {

class Node;

/// One finger's state as the event system hands it to handlers. Positions are window pixels,
/// y down.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};      ///< since the previous move
    double pressTime = 0;       ///< real seconds
    Core::Ref<Node> hitNode;    ///< under the finger at the last down, move or up
    Core::Ref<Node> pressNode;  ///< took the pointer-down
    Core::Ref<Node> clickNode;  ///< will get the click
    Core::Ref<Node> dragNode;   ///< takes the drag
    bool overUI = false;        ///< went down on a canvas raycast target (not on a scene collider)
    bool eligibleForClick = false;
    bool dragging = false;

    /// The finger's position on the canvas plane of `node`, in world space.
    glm::vec3 WorldOn(const Node& node) const;
    /// The same in the node's local space.
    glm::vec2 LocalOn(const Node& node) const;
    /// Where the finger went down, in the node's local space.
    glm::vec2 PressLocalOn(const Node& node) const;
};

/// What components implement to hear the pointer. The event system looks from the node that
/// was hit (a canvas graphic, or else the collider a physics raycaster found) up to the root for
/// the first node with a matching, enabled component.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Called at the pointer-down on the node that would take a drag (a scroll view stops coasting).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) { (void)event; }
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& event) { (void)event; }
};

}  // namespace Quorlin::Stage
