/*
 * Turns fed finger positions into press, drag, click and release calls on nodes. PointerDown,
 * PointerMove and PointerUp only queue; Process replays the queue through Down, Move and Up, which
 * keep one PointerEventData per finger from press to release. Down chooses the nodes for press,
 * drag and click, Move may turn the press into a drag, and Up sends the release, the click and the
 * end of the drag. Handlers are given a local copy of that state, because they may change the
 * system while it is calling them.
 */
#include "stage/canvas/EventSystem.h"

#include <glm/geometric.hpp>

#include "base/Log.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/physics/BoxCollider.h"
#include "stage/physics/PhysicsRaycaster.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

namespace {

bool Alive(const Node* node) { return node && !node->IsDestroyed() && node->ActiveInHierarchy(); }

/// The first node from `start` up with an enabled component of handler type H.
template <class H>
Node* FindHandler(Node* start) {
    for (Node* node = start; node; node = node->Parent().Get()) {
        if (!Alive(node)) return nullptr;
        for (const auto& component : node->Components())
            if (dynamic_cast<H*>(component.Get()) && component->IsActiveAndEnabled()) return node;
    }
    return nullptr;
}

/// Calls `call` on every enabled handler of type H on the node. Each handler is kept alive
/// while it runs, and one that throws is logged without stopping the others.
template <class H, class F>
void Execute(const Core::Ref<Node>& target, F&& call) {
    Node* node = target.Get();
    if (!Alive(node)) return;
    // A copy of the list, because a handler may add or remove components on the node.
    std::vector<Shared<Component>> components(node->Components().begin(), node->Components().end());
    for (auto& component : components) {
        auto* handler = dynamic_cast<H*>(component.Get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        Core::Log::Guard([&] { call(*handler); });
        // Asks the Ref again instead of using `node`, which may dangle if the handler destroyed
        // it.
        if (!Alive(target.Get())) return;
    }
}

Core::Ref<Node> RefTo(Node* node) { return node ? Core::Ref<Node>(node) : Core::Ref<Node>(); }

/// What a finger meets at a screen point: a canvas raycast target, or else (the interface lets
/// nothing through to the scene) the nearest collider of the scene's physics raycasters.
Node* HitAt(const EventSystem& system, glm::vec2 screen, bool& overUI) {
    overUI = false;
    if (const auto hit = system.Raycast(screen)) {
        overUI = true;
        return &hit->graphic->GetNode();
    }
    if (const auto hit = PhysicsRaycaster::RaycastScene(screen)) return &hit->collider->GetNode();
    return nullptr;
}

}  // namespace

glm::vec3 PointerEventData::WorldOn(const Node& node) const {
    auto canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToWorld(position) : glm::vec3(position.x, -position.y, 0.0f);
}

glm::vec2 PointerEventData::LocalOn(const Node& node) const {
    const glm::vec3 local = node.InverseTransformPoint(WorldOn(node));
    return {local.x, local.y};
}

glm::vec2 PointerEventData::PressLocalOn(const Node& node) const {
    // LocalOn reads `position`, so a copy with the press point put there reuses the same
    // conversion.
    PointerEventData press = *this;
    press.position = pressPosition;
    return press.LocalOn(node);
}

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!enabled) Reset();
}

void EventSystem::Reset() {
    _queue.clear();
    _pointers.clear();
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screen) {
    if (_enabled) _queue.push_back({Kind::Down, pointerId, screen});
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screen) {
    if (_enabled) _queue.push_back({Kind::Move, pointerId, screen});
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screen) {
    if (_enabled) _queue.push_back({Kind::Up, pointerId, screen});
}

void EventSystem::Process() {
    if (!_enabled) return;
    std::vector<Fed> queue;
    // After the swap, events fed by a handler wait for the next Process instead of growing the
    // vector being looped over. Reset clears only _queue, so the check in the loop is what drops
    // the rest of this batch after a switch-off.
    queue.swap(_queue);
    for (const Fed& fed : queue) {
        if (!_enabled) break;  // a handler switched the system off
        switch (fed.kind) {
            case Kind::Down:
                Down(fed.pointerId, fed.screen);
                break;
            case Kind::Move:
                Move(fed.pointerId, fed.screen);
                break;
            case Kind::Up:
                Up(fed.pointerId, fed.screen);
                break;
        }
    }
}

std::optional<EventSystem::Hit> EventSystem::Raycast(glm::vec2 screen) const {
    const auto layers = Canvas::DrawOrder();
    // Layers and graphics are listed back to front, so reading both backwards makes the first hit
    // the one on top. The world point is found per layer because roots may differ in camera and
    // plane.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const glm::vec3 world = layer->root->ScreenToWorld(screen);
        for (auto it = layer->graphics.rbegin(); it != layer->graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
            if (!CanvasGroup::BlocksRaycastsAt(graphic->GetNode())) continue;
            if (graphic->HitTest(world) && graphic->IsRaycastLocationValid(screen)) return Hit{graphic, world};
        }
    }
    return std::nullopt;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.overUI;
}

Core::Ref<Node> EventSystem::PressedNode(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() ? it->second.pressNode : Core::Ref<Node>();
}

void EventSystem::Down(int pointerId, glm::vec2 screen) {
    // A second press without a release first ends the old one at its last position, so the node it
    // pressed still gets its OnPointerUp.
    if (auto lost = _pointers.find(pointerId); lost != _pointers.end()) Up(pointerId, lost->second.position);
    // Handlers work on a copy: they may feed, reset or switch the system off meanwhile.
    PointerEventData event;
    event.pointerId = pointerId;
    event.position = event.pressPosition = screen;
    event.pressTime = Time::RealNow();
    Node* node = HitAt(*this, screen, event.overUI);
    if (node) {
        event.hitNode = RefTo(node);
        event.dragNode = RefTo(FindHandler<DragHandler>(node));
        event.clickNode = RefTo(FindHandler<PointerClickHandler>(node));
        Node* press = FindHandler<PointerDownHandler>(node);
        // Without a press handler the click node stands in, so PressedNode reports it and a drag
        // by another node can still cancel it.
        event.pressNode = press ? RefTo(press) : event.clickNode;
        event.eligibleForClick = true;
    }
    // Stored before any handler runs, so PressedNode and IsPointerOverUI already answer for this
    // finger. What handlers then change in `event` does not reach the stored state.
    _pointers[pointerId] = event;
    PointerWentDown.Raise(event.hitNode.Get());
    if (!node) return;
    Execute<InitializePotentialDragHandler>(event.dragNode, [&](auto& h) { h.OnInitializePotentialDrag(event); });
    Execute<PointerDownHandler>(event.pressNode, [&](auto& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(int pointerId, glm::vec2 screen) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData event = it->second;
    event.delta = screen - event.position;
    event.position = screen;
    // With a threshold of 20, a finger 12 pixels right and 16 down of its press point has gone
    // exactly 20, and the drag begins.
    const bool begins =
        !event.dragging && event.dragNode && glm::distance(screen, event.pressPosition) >= _dragThreshold;
    Core::Ref<Node> cancelled;
    if (begins) {
        event.dragging = true;
        // A drag that belongs to something else (a list around a button) ends the press.
        if (event.pressNode && event.pressNode != event.dragNode) cancelled = event.pressNode;
        event.pressNode = cancelled ? Core::Ref<Node>() : event.pressNode;
        // A node that handles both drag and click stays eligible, so it can still be clicked after
        // being dragged.
        if (event.clickNode != event.dragNode) event.eligibleForClick = false;
    }
    it->second = event;
    if (begins) Execute<DragHandler>(event.dragNode, [&](auto& h) { h.OnBeginDrag(event); });
    if (cancelled) Execute<PointerUpHandler>(cancelled, [&](auto& h) { h.OnPointerUp(event); });
    // The move that crosses the threshold sends OnBeginDrag and then OnDrag. The lookup skips
    // OnDrag if a handler has made the system forget this finger.
    if (event.dragging && _pointers.contains(pointerId))
        Execute<DragHandler>(event.dragNode, [&](auto& h) { h.OnDrag(event); });
}

void EventSystem::Up(int pointerId, glm::vec2 screen) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData event = it->second;  // handlers may feed or reset
    // Erased before the handlers run, so for them the finger is already up, and a Reset from one
    // cannot invalidate an iterator still in use.
    _pointers.erase(it);
    event.delta = screen - event.position;
    event.position = screen;
    bool overUI = false;
    Node* hitNode = HitAt(*this, screen, overUI);
    // Searches upward from the hit, so a release over a label inside a button counts as over the
    // button.
    Node* releasedOn = hitNode ? FindHandler<PointerClickHandler>(hitNode) : nullptr;
    event.hitNode = RefTo(hitNode);
    // Empty if a drag cancelled the press in Move; Execute then does nothing, and OnPointerUp is
    // not sent twice.
    Execute<PointerUpHandler>(event.pressNode, [&](auto& h) { h.OnPointerUp(event); });
    // A tap is a click on what was pressed when released over it, or when the finger hardly
    // moved (a button that squashed under the finger still counts).
    const bool over = releasedOn && releasedOn == event.clickNode.Get();
    // Measures press to release only, so a finger that wandered and came back is still. Exactly
    // the threshold counts as moved, matching the test in Move.
    const bool still = glm::distance(screen, event.pressPosition) < _dragThreshold;
    if (event.eligibleForClick && event.clickNode && (over || still))
        Execute<PointerClickHandler>(event.clickNode, [&](auto& h) { h.OnPointerClick(event); });
    if (event.dragging) Execute<DragHandler>(event.dragNode, [&](auto& h) { h.OnEndDrag(event); });
}

}  // namespace Quorlin::Stage
