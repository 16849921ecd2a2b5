#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Event.h"
#include "stage/canvas/PointerEventData.h"

namespace Quorlin::Stage {

class Graphic;

/// Turns fingers into pointer events on canvas nodes. The host feeds it (PointerDown, Move,
/// Up in window pixels) and calls Process once a frame before the world updates, so clicks
/// come before updates. A finger goes to the front-most raycast target under it, in drawing
/// order; groups that do not block raycasts, masks and inactive nodes let it through.
class EventSystem {
public:
    static EventSystem& Instance();

    /// Off: fed events are dropped and fingers in progress are forgotten.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// How far (pixels) a finger travels before a press becomes a drag and stops being a click.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    void PointerDown(int pointerId, glm::vec2 screen);
    void PointerMove(int pointerId, glm::vec2 screen);
    void PointerUp(int pointerId, glm::vec2 screen);
    /// Delivers what was fed since the last call, in order.
    void Process();

    struct Hit {
        Graphic* graphic = nullptr;
        glm::vec3 world{0.0f};
    };
    /// The front-most raycast target at a screen point.
    std::optional<Hit> Raycast(glm::vec2 screen) const;
    /// Whether a finger that is down is over the canvas (it went down on a raycast target).
    bool IsPointerOverUI(int pointerId) const;
    /// Whether a screen point is over a raycast target.
    bool IsPointOverUI(glm::vec2 screen) const { return Raycast(screen).has_value(); }
    /// The node a finger pressed, while it is down.
    Core::Ref<Node> PressedNode(int pointerId) const;

    /// Raised at every pointer-down with the node that was hit (null over nothing), before the
    /// handlers run; focused fields and open lists close when it is elsewhere.
    Core::Event<Node*> PointerWentDown;

    /// Forgets fingers and queued events (tests, scene resets).
    void Reset();

private:
    enum class Kind { Down, Move, Up };
    struct Fed {
        Kind kind;
        int pointerId;
        glm::vec2 screen;
    };
    void Down(int pointerId, glm::vec2 screen);
    void Move(int pointerId, glm::vec2 screen);
    void Up(int pointerId, glm::vec2 screen);

    bool _enabled = true;
    float _dragThreshold = 20.0f;
    std::vector<Fed> _queue;
    std::map<int, PointerEventData> _pointers;
};

}  // namespace Quorlin::Stage
