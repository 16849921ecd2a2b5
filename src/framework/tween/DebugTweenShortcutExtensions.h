#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Node;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {

/// A path that callers build once and hand to DOPathDbg / DOLocalPathDbg.
struct TweenPath {
    Stage::PathType type = Stage::PathType::Linear;
    std::vector<glm::vec3> wayPoints;
    int resolution = 10;

    /// The resolution is at least 1.
    static TweenPath Make(Stage::PathType type, std::vector<glm::vec3> wayPoints, int resolution);
};

/// Tween shortcuts that say who started them. Each reads and writes its target through a guard:
/// once the target is destroyed (or was never there), the next read or write throws
/// "<shortcut> tween target fail! info: <info>", which the tween runner logs before it drops the
/// tween. So unlike the stage's own shortcuts, which end silently with their node, these tweens
/// belong to no object and the guard is what stops them. Every tween targets its object, so
/// Tweens::KillTarget(object) ends it; callbacks chained onto one should capture only what lives
/// at least as long as the target.
///
///     DebugTweenShortcutExtensions::DOLocalMoveDbg(_lid, "Chest::Open 1", {0, 40, 0}, 0.2f);
class DebugTweenShortcutExtensions {
public:
    using Tween = Stage::Tween;
    using Sequence = Stage::Sequence;
    using Node = Stage::Node;

    // Local and world position; the X/Y/Z forms change that component only.
    static Tween DOLocalMoveDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                                bool snapping = false);
    static Tween DOLocalMoveXDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                 bool snapping = false);
    static Tween DOLocalMoveYDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                 bool snapping = false);
    static Tween DOLocalMoveZDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                 bool snapping = false);

    // Alpha: of a canvas group, a graphic's or image's colour, a sprite's colour.
    static Tween DOFadeDbg(Ref<Stage::CanvasGroup> target, std::string info, float endValue, float duration);
    static Tween DOFadeDbg(Ref<Stage::Graphic> target, std::string info, float endValue, float duration);
    static Tween DOFadeDbg(Ref<Stage::Image> target, std::string info, float endValue, float duration);
    static Tween DOFadeDbg(Ref<Stage::SpriteRenderer> target, std::string info, float endValue, float duration);

    // Local scale.
    static Tween DOScaleDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration);
    static Tween DOScaleDbg(Ref<Node> target, std::string info, float endValue, float duration);
    static Tween DOScaleXDbg(Ref<Node> target, std::string info, float endValue, float duration);
    static Tween DOScaleYDbg(Ref<Node> target, std::string info, float endValue, float duration);
    static Tween DOScaleZDbg(Ref<Node> target, std::string info, float endValue, float duration);

    static Tween DOMoveDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                           bool snapping = false);
    static Tween DOMoveXDbg(Ref<Node> target, std::string info, float endValue, float duration, bool snapping = false);
    static Tween DOMoveYDbg(Ref<Node> target, std::string info, float endValue, float duration, bool snapping = false);
    static Tween DOMoveZDbg(Ref<Node> target, std::string info, float endValue, float duration, bool snapping = false);

    // Paths from the start position through the way points (world or local positions).
    static Tween DOPathDbg(Ref<Node> target, std::string info, std::vector<glm::vec3> path, float duration,
                           Stage::PathType pathType = Stage::PathType::Linear, int resolution = 10);
    static Tween DOLocalPathDbg(Ref<Node> target, std::string info, std::vector<glm::vec3> path, float duration,
                                Stage::PathType pathType = Stage::PathType::Linear, int resolution = 10);
    static Tween DOPathDbg(Ref<Node> target, std::string info, const TweenPath& path, float duration);
    static Tween DOLocalPathDbg(Ref<Node> target, std::string info, const TweenPath& path, float duration);

    static Tween DOColorDbg(Ref<Stage::Graphic> target, std::string info, Color endValue, float duration);
    static Tween DOColorDbg(Ref<Stage::Image> target, std::string info, Color endValue, float duration);
    static Tween DOColorDbg(Ref<Stage::SpriteRenderer> target, std::string info, Color endValue, float duration);

    static Tween DOOrthoSizeDbg(Ref<Stage::Camera> target, std::string info, float endValue, float duration);

    // Canvas rectangles.
    static Tween DOSizeDeltaDbg(Ref<Stage::RectTransform> target, std::string info, glm::vec2 endValue, float duration,
                                bool snapping = false);
    static Tween DOAnchorPosDbg(Ref<Stage::RectTransform> target, std::string info, glm::vec2 endValue, float duration,
                                bool snapping = false);
    static Tween DOAnchorPosXDbg(Ref<Stage::RectTransform> target, std::string info, float endValue, float duration,
                                 bool snapping = false);
    static Tween DOAnchorPosYDbg(Ref<Stage::RectTransform> target, std::string info, float endValue, float duration,
                                 bool snapping = false);
    /// Moves to `endValue` in `numJumps` hops (at least one) of height `jumpPower`, as a sequence.
    static Sequence DOJumpAnchorPosDbg(Ref<Stage::RectTransform> target, std::string info, glm::vec2 endValue,
                                       float jumpPower, int numJumps, float duration, bool snapping = false);

    // Normalised scroll positions (0..1; the pair is horizontal, vertical).
    static Tween DONormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info, glm::vec2 endValue, float duration,
                                    bool snapping = false);
    static Tween DOHorizontalNormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info, float endValue,
                                              float duration, bool snapping = false);
    static Tween DOVerticalNormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info, float endValue,
                                            float duration, bool snapping = false);

    // Euler degrees of the world or local rotation.
    static Tween DORotateDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                             Stage::RotateMode mode = Stage::RotateMode::Fast);
    static Tween DOLocalRotateDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                                  Stage::RotateMode mode = Stage::RotateMode::Fast);

    /// An empty handle, animating nothing, when `duration` is not above 0.
    static Tween DOPunchScaleDbg(Ref<Node> target, std::string info, glm::vec3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
};

}  // namespace Quorlin::Core
