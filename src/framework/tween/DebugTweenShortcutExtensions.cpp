/*
 * Builds tweens for nodes, canvas elements, sprites, cameras and scroll views that reach the
 * animated object through a TweenGuard made from the operation's name, the target and the caller's
 * info. A public method hands its name and end value to a shared helper or builds the tween
 * itself; either way the guard is copied into a getter and a setter for the tween to call.
 * Single-axis forms reuse the vector helpers and then narrow the tween with SetAxis. The jump at
 * the end is a composite: two tweens in a sequence plus an update callback, tied together by a
 * shared record.
 */
#include "framework/tween/DebugTweenShortcutExtensions.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/tween/TweenGuard.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Core {

using Stage::Axis;
using Stage::Tween;

namespace {

// Passed wherever a tween or sequence takes its owner; the animated object is set separately,
// through SetTarget.
const auto Unowned = Tween::Unowned;

// The sprite renderer's colour is a glm::vec4 while the tweens work on Color, so its getters and
// setters convert with this pair. The components are copied one to one, without scaling.
Color ToColor(glm::vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }
glm::vec4 ToRgba(Color c) { return {c.r, c.g, c.b, c.a}; }

// Position and scale ----------------------------------------------------------------------

Tween LocalMove(const char* name, Ref<Stage::Node> target, std::string info, glm::vec3 to, float duration,
                bool snapping) {
    // The lambdas below each hold a copy of the guard, so they stay valid after this function has
    // returned.
    TweenGuard guard(name, target, std::move(info));
    // No start value is passed in: the tween can learn it only through the getter.
    return Tween::To(
               Unowned, [guard] { return guard().LocalPosition(); },
               [guard](glm::vec3 v) { guard().SetLocalPosition(v); }, to, duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}

// The world-space twin of LocalMove. Under a parent at (10, 0, 0) without rotation or scale, a
// move to (12, 0, 0) ends at local (2, 0, 0) here, while LocalMove with the same end value ends at
// world (22, 0, 0).
Tween Move(const char* name, Ref<Stage::Node> target, std::string info, glm::vec3 to, float duration, bool snapping) {
    TweenGuard guard(name, target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().Position(); }, [guard](glm::vec3 v) { guard().SetPosition(v); }, to,
               duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}

// Serves the uniform, the vector and the single-axis forms alike. Unlike the move helpers it has
// no snapping flag.
Tween Scale(const char* name, Ref<Stage::Node> target, std::string info, glm::vec3 to, float duration) {
    TweenGuard guard(name, target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().LocalScale(); }, [guard](glm::vec3 v) { guard().SetLocalScale(v); },
               to, duration)
        .SetTarget(target);
}

Tween Path(const char* name, Ref<Stage::Node> target, std::string info, const TweenPath& path, float duration,
           bool local) {
    TweenGuard guard(name, target, std::move(info));
    // Getter and setter must use the same space, so both capture the one flag. Reading a local
    // position and writing it as a world position would make a node jump whenever its parent is
    // away from the origin.
    auto get = [guard, local] { return local ? guard().LocalPosition() : guard().Position(); };
    auto set = [guard, local](glm::vec3 v) { local ? guard().SetLocalPosition(v) : guard().SetPosition(v); };
    return Tween::Path(Unowned, get, set, path.wayPoints, duration, path.type, path.resolution).SetTarget(target);
}

// Works on Euler angles, in world or local space as `local` says. Tween::Rotate is used instead of
// Tween::To because it takes the rotation mode.
Tween Rotate(const char* name, Ref<Stage::Node> target, std::string info, glm::vec3 to, float duration,
             Stage::RotateMode mode, bool local) {
    TweenGuard guard(name, target, std::move(info));
    auto get = [guard, local] { return local ? guard().LocalEulerAngles() : guard().EulerAngles(); };
    auto set = [guard, local](glm::vec3 v) { local ? guard().SetLocalEulerAngles(v) : guard().SetEulerAngles(v); };
    return Tween::Rotate(Unowned, get, set, to, duration, mode).SetTarget(target);
}

// Canvas ----------------------------------------------------------------------------------

template <class G>
Tween GraphicFade(Ref<G> target, std::string info, float to, float duration) {
    TweenGuard guard("DOFade", target, std::move(info));
    // The getter and setter carry a whole Color but the end value is the alpha alone, so this is
    // ToAlpha; To would need an end value for all four channels.
    return Tween::ToAlpha(
               Unowned, [guard] { return guard().Color(); }, [guard](Color c) { guard().SetColor(c); }, to, duration)
        .SetTarget(target);
}

// A template lets Graphic and Image share one body while the guard is built on the target's own
// type. Alpha is part of the end value: a half transparent element sent to (1, 0, 0, 1) also
// becomes opaque.
template <class G>
Tween GraphicColor(Ref<G> target, std::string info, Color to, float duration) {
    TweenGuard guard("DOColor", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().Color(); }, [guard](Color c) { guard().SetColor(c); }, to, duration)
        .SetTarget(target);
}

// The two-dimensional counterpart of LocalMove for canvas rectangles. The X and Y forms narrow the
// returned tween to one axis.
Tween AnchorPos(const char* name, Ref<Stage::RectTransform> target, std::string info, glm::vec2 to, float duration,
                bool snapping) {
    TweenGuard guard(name, target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().AnchoredPosition(); },
               [guard](glm::vec2 p) { guard().SetAnchoredPosition(p); }, to, duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}

}  // namespace

// A resolution below 1 is raised to 1: 0 and -3 both become 1, while 10 stays 10.
TweenPath TweenPath::Make(Stage::PathType type, std::vector<glm::vec3> wayPoints, int resolution) {
    return {type, std::move(wayPoints), std::max(1, resolution)};
}

// Position --------------------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DOLocalMoveDbg(Ref<Node> target, std::string info, glm::vec3 endValue,
                                                   float duration, bool snapping) {
    // The name handed to the guard is the method's own without the Dbg ending; the other methods
    // keep to this too, and a new one should do the same.
    return LocalMove("DOLocalMove", target, std::move(info), endValue, duration, snapping);
}
Tween DebugTweenShortcutExtensions::DOLocalMoveXDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                                    bool snapping) {
    // SetAxis is what makes this a move along X only. Without it the node would also be pulled
    // towards the Y and Z of the vector built by OnAxis, instead of keeping its own.
    return LocalMove("DOLocalMoveX", target, std::move(info), Stage::OnAxis(Axis::X, endValue), duration, snapping)
        .SetAxis(Axis::X);
}
Tween DebugTweenShortcutExtensions::DOLocalMoveYDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                                    bool snapping) {
    return LocalMove("DOLocalMoveY", target, std::move(info), Stage::OnAxis(Axis::Y, endValue), duration, snapping)
        .SetAxis(Axis::Y);
}
Tween DebugTweenShortcutExtensions::DOLocalMoveZDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                                    bool snapping) {
    return LocalMove("DOLocalMoveZ", target, std::move(info), Stage::OnAxis(Axis::Z, endValue), duration, snapping)
        .SetAxis(Axis::Z);
}

Tween DebugTweenShortcutExtensions::DOMoveDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                                              bool snapping) {
    return Move("DOMove", target, std::move(info), endValue, duration, snapping);
}
Tween DebugTweenShortcutExtensions::DOMoveXDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                               bool snapping) {
    // The end value is a world coordinate. Under a rotated parent, a move along world X can change
    // more than one component of the local position.
    return Move("DOMoveX", target, std::move(info), Stage::OnAxis(Axis::X, endValue), duration, snapping)
        .SetAxis(Axis::X);
}
Tween DebugTweenShortcutExtensions::DOMoveYDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                               bool snapping) {
    return Move("DOMoveY", target, std::move(info), Stage::OnAxis(Axis::Y, endValue), duration, snapping)
        .SetAxis(Axis::Y);
}
Tween DebugTweenShortcutExtensions::DOMoveZDbg(Ref<Node> target, std::string info, float endValue, float duration,
                                               bool snapping) {
    return Move("DOMoveZ", target, std::move(info), Stage::OnAxis(Axis::Z, endValue), duration, snapping)
        .SetAxis(Axis::Z);
}

// Alpha and colour ------------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DOFadeDbg(Ref<Stage::CanvasGroup> target, std::string info, float endValue,
                                              float duration) {
    // The group's alpha is a float of its own, so a plain To serves where the graphics go through
    // ToAlpha on a Color.
    TweenGuard guard("DOFade", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().Alpha(); }, [guard](float a) { guard().SetAlpha(a); }, endValue,
               duration)
        .SetTarget(target);
}
Tween DebugTweenShortcutExtensions::DOFadeDbg(Ref<Stage::Graphic> target, std::string info, float endValue,
                                              float duration) {
    return GraphicFade(target, std::move(info), endValue, duration);
}
Tween DebugTweenShortcutExtensions::DOFadeDbg(Ref<Stage::Image> target, std::string info, float endValue,
                                              float duration) {
    return GraphicFade(target, std::move(info), endValue, duration);
}
Tween DebugTweenShortcutExtensions::DOFadeDbg(Ref<Stage::SpriteRenderer> target, std::string info, float endValue,
                                              float duration) {
    // GraphicFade cannot serve here, because the sprite's colour has to be converted on each read
    // and write.
    TweenGuard guard("DOFade", target, std::move(info));
    return Tween::ToAlpha(
               Unowned, [guard] { return ToColor(guard().Color()); }, [guard](Color c) { guard().SetColor(ToRgba(c)); },
               endValue, duration)
        .SetTarget(target);
}

Tween DebugTweenShortcutExtensions::DOColorDbg(Ref<Stage::Graphic> target, std::string info, Color endValue,
                                               float duration) {
    return GraphicColor(target, std::move(info), endValue, duration);
}
Tween DebugTweenShortcutExtensions::DOColorDbg(Ref<Stage::Image> target, std::string info, Color endValue,
                                               float duration) {
    return GraphicColor(target, std::move(info), endValue, duration);
}
Tween DebugTweenShortcutExtensions::DOColorDbg(Ref<Stage::SpriteRenderer> target, std::string info, Color endValue,
                                               float duration) {
    // Converts as the sprite fade does, but tweens the whole colour, so alpha ends at endValue.a.
    TweenGuard guard("DOColor", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return ToColor(guard().Color()); }, [guard](Color c) { guard().SetColor(ToRgba(c)); },
               endValue, duration)
        .SetTarget(target);
}

// Scale -----------------------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DOScaleDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration) {
    return Scale("DOScale", target, std::move(info), endValue, duration);
}
Tween DebugTweenShortcutExtensions::DOScaleDbg(Ref<Node> target, std::string info, float endValue, float duration) {
    // One factor for all three axes: 1.5 becomes (1.5, 1.5, 1.5).
    return Scale("DOScale", target, std::move(info), glm::vec3(endValue), duration);
}
Tween DebugTweenShortcutExtensions::DOScaleXDbg(Ref<Node> target, std::string info, float endValue, float duration) {
    // Y and Z are left alone: a node scaled (1, 2, 3) with an end value of 4 ends at (4, 2, 3).
    return Scale("DOScaleX", target, std::move(info), Stage::OnAxis(Axis::X, endValue), duration).SetAxis(Axis::X);
}
Tween DebugTweenShortcutExtensions::DOScaleYDbg(Ref<Node> target, std::string info, float endValue, float duration) {
    return Scale("DOScaleY", target, std::move(info), Stage::OnAxis(Axis::Y, endValue), duration).SetAxis(Axis::Y);
}
Tween DebugTweenShortcutExtensions::DOScaleZDbg(Ref<Node> target, std::string info, float endValue, float duration) {
    return Scale("DOScaleZ", target, std::move(info), Stage::OnAxis(Axis::Z, endValue), duration).SetAxis(Axis::Z);
}

// Paths -----------------------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DOPathDbg(Ref<Node> target, std::string info, std::vector<glm::vec3> path,
                                              float duration, Stage::PathType pathType, int resolution) {
    // The final `false` selects world space, so the way points are positions in the scene and do
    // not follow the node's parent.
    return Path("DOPath", target, std::move(info), TweenPath::Make(pathType, std::move(path), resolution), duration,
                false);
}
Tween DebugTweenShortcutExtensions::DOLocalPathDbg(Ref<Node> target, std::string info, std::vector<glm::vec3> path,
                                                   float duration, Stage::PathType pathType, int resolution) {
    // The final `true` selects local space: the way points are relative to the parent, so the
    // whole path moves along with it.
    return Path("DOLocalPath", target, std::move(info), TweenPath::Make(pathType, std::move(path), resolution),
                duration, true);
}
// Takes a path prepared beforehand and only reads it, so one path can serve several tweens. Its
// resolution is used as given; the lower limit of 1 is applied by TweenPath::Make, not here.
Tween DebugTweenShortcutExtensions::DOPathDbg(Ref<Node> target, std::string info, const TweenPath& path,
                                              float duration) {
    return Path("DOPath", target, std::move(info), path, duration, false);
}
Tween DebugTweenShortcutExtensions::DOLocalPathDbg(Ref<Node> target, std::string info, const TweenPath& path,
                                                   float duration) {
    return Path("DOLocalPath", target, std::move(info), path, duration, true);
}

// Camera and canvas rectangles -------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DOOrthoSizeDbg(Ref<Stage::Camera> target, std::string info, float endValue,
                                                   float duration) {
    // A smaller orthographic size shows less of the scene, so going from 10 to 5 zooms in by a
    // factor of two.
    TweenGuard guard("DOOrthoSize", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().OrthographicSize(); },
               [guard](float size) { guard().SetOrthographicSize(size); }, endValue, duration)
        .SetTarget(target);
}

Tween DebugTweenShortcutExtensions::DOSizeDeltaDbg(Ref<Stage::RectTransform> target, std::string info,
                                                   glm::vec2 endValue, float duration, bool snapping) {
    TweenGuard guard("DOSizeDelta", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().SizeDelta(); }, [guard](glm::vec2 s) { guard().SetSizeDelta(s); },
               endValue, duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}
Tween DebugTweenShortcutExtensions::DOAnchorPosDbg(Ref<Stage::RectTransform> target, std::string info,
                                                   glm::vec2 endValue, float duration, bool snapping) {
    return AnchorPos("DOAnchorPos", target, std::move(info), endValue, duration, snapping);
}
Tween DebugTweenShortcutExtensions::DOAnchorPosXDbg(Ref<Stage::RectTransform> target, std::string info, float endValue,
                                                    float duration, bool snapping) {
    // The zero is not a destination, since SetAxis keeps the tween to X: an element at (20, 70)
    // with an end value of 100 ends at (100, 70).
    return AnchorPos("DOAnchorPosX", target, std::move(info), {endValue, 0.0f}, duration, snapping).SetAxis(Axis::X);
}
Tween DebugTweenShortcutExtensions::DOAnchorPosYDbg(Ref<Stage::RectTransform> target, std::string info, float endValue,
                                                    float duration, bool snapping) {
    return AnchorPos("DOAnchorPosY", target, std::move(info), {0.0f, endValue}, duration, snapping).SetAxis(Axis::Y);
}

// Scroll positions ------------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DONormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info,
                                                       glm::vec2 endValue, float duration, bool snapping) {
    TweenGuard guard("DONormalizedPos", target, std::move(info));
    // The scroll view has two separate positions. Joining them in one vector lets a single tween
    // drive both, so they share one ease and arrive together.
    auto get = [guard] {
        auto& scroll = guard();
        return glm::vec2(scroll.HorizontalNormalizedPosition(), scroll.VerticalNormalizedPosition());
    };
    // Takes the vector apart as the getter built it, x for horizontal and y for vertical. The two
    // lambdas must agree on this, or the axes would be crossed.
    auto set = [guard](glm::vec2 p) {
        guard().SetHorizontalNormalizedPosition(p.x);
        guard().SetVerticalNormalizedPosition(p.y);
    };
    return Tween::To(Unowned, get, set, endValue, duration).SetSnapping(snapping).SetTarget(target);
}
Tween DebugTweenShortcutExtensions::DOHorizontalNormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info,
                                                                 float endValue, float duration, bool snapping) {
    // Writes the horizontal position alone, so vertical scrolling that happens meanwhile is kept;
    // the two-axis form above would overwrite it.
    TweenGuard guard("DOHorizontalNormalizedPos", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().HorizontalNormalizedPosition(); },
               [guard](float p) { guard().SetHorizontalNormalizedPosition(p); }, endValue, duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}
Tween DebugTweenShortcutExtensions::DOVerticalNormalizedPosDbg(Ref<Stage::ScrollRect> target, std::string info,
                                                               float endValue, float duration, bool snapping) {
    // The mirror case: horizontal scrolling is free while this tween runs.
    TweenGuard guard("DOVerticalNormalizedPos", target, std::move(info));
    return Tween::To(
               Unowned, [guard] { return guard().VerticalNormalizedPosition(); },
               [guard](float p) { guard().SetVerticalNormalizedPosition(p); }, endValue, duration)
        .SetSnapping(snapping)
        .SetTarget(target);
}

// Rotation and punch ----------------------------------------------------------------------

Tween DebugTweenShortcutExtensions::DORotateDbg(Ref<Node> target, std::string info, glm::vec3 endValue, float duration,
                                                Stage::RotateMode mode) {
    // The last argument picks the space: world angles here, local angles in DOLocalRotateDbg.
    return Rotate("DORotate", target, std::move(info), endValue, duration, mode, false);
}
Tween DebugTweenShortcutExtensions::DOLocalRotateDbg(Ref<Node> target, std::string info, glm::vec3 endValue,
                                                     float duration, Stage::RotateMode mode) {
    return Rotate("DOLocalRotate", target, std::move(info), endValue, duration, mode, true);
}

Tween DebugTweenShortcutExtensions::DOPunchScaleDbg(Ref<Node> target, std::string info, glm::vec3 punch, float duration,
                                                    int vibrato, float elasticity) {
    // With a zero or negative duration the scale stays as it is and an empty Tween is returned, so
    // the caller gets a handle with no animation behind it.
    if (duration <= 0) return {};
    TweenGuard guard("DOPunchScale", target, std::move(info));
    // Punch gets a strength instead of an end value, so `punch` is not the scale to arrive at.
    return Tween::Punch(
               Unowned, [guard] { return guard().LocalScale(); }, [guard](glm::vec3 v) { guard().SetLocalScale(v); },
               punch, duration, vibrato, elasticity)
        .SetTarget(target);
}

// Jump ------------------------------------------------------------------------------------

namespace {

/// What the parts of one anchored jump share.
struct JumpCapture {
    // Only the Y is read from here, by the update callback. It is a position, or an offset from
    // the start when the sequence is relative.
    glm::vec2 endValue{0.0f};
    // Taken when the hop starts, not when the jump is built, so a jump that begins later measures
    // from where the element is by then.
    float startPosY = 0;
    // The whole climb from start height to end height. Meaningful only once offsetYSet is true; -1
    // is just the value before that.
    float offsetY = -1;
    bool offsetYSet = false;
    float hopY = 0;                      // the last Y the hop itself wrote, without the climb
    std::weak_ptr<Stage::TweenState> s;  // weak: the sequence's own callback holds this record
};

}  // namespace

// The jump is the sum of three motions: a linear tween across, a hop that goes up and down from
// the start height, and a climb added on each update. From (0, 10) to (100, 50) with a jumpPower
// of 30, the hop swings between 10 and 40 and ends back at 10, while the climb grows from 0 to 40,
// which together gives the final Y of 50.
Stage::Sequence DebugTweenShortcutExtensions::DOJumpAnchorPosDbg(Ref<Stage::RectTransform> target, std::string info,
                                                                 glm::vec2 endValue, float jumpPower, int numJumps,
                                                                 float duration, bool snapping) {
    TweenGuard guard("DOJumpAnchorPos", target, std::move(info));
    // Held through a shared pointer because the callbacks outlive this call and must see each
    // other's writes.
    auto capture = std::make_shared<JumpCapture>();
    capture->endValue = endValue;
    Sequence s(Unowned);
    capture->s = s.State();

    // Each jump is a rise and a fall, so the count is even and the Yoyo loops end at the start
    // height. Three jumps in 1.2 seconds give 6 halves of 0.2 seconds; a numJumps of 0 or less
    // counts as one jump.
    const int halfJumps = 2 * std::max(1, numJumps);
    auto get = [guard] { return guard().AnchoredPosition(); };
    auto set = [guard](glm::vec2 p) { guard().SetAnchoredPosition(p); };
    // Writes like `set` but also records the Y for the update callback. The horizontal tween must
    // keep using plain `set`: the Y it passes along can already contain the climb of the last
    // frame, which would spoil the record.
    auto setHop = [guard, capture](glm::vec2 p) {
        capture->hopY = p.y;
        guard().SetAnchoredPosition(p);
    };
    // SetRelative makes jumpPower a height above the start, not a position. OutQuad slows the rise
    // towards the top, and Yoyo plays it backwards, so the fall gathers speed.
    Tween vertical = Tween::To(Unowned, get, setHop, {0.0f, jumpPower}, duration / float(halfJumps))
                         .SetAxis(Axis::Y)
                         .SetSnapping(snapping)
                         .SetEase(Stage::Ease::OutQuad)
                         .SetRelative()
                         .SetLoops(halfJumps, Stage::LoopType::Yoyo)
                         .OnStart([guard, capture] {
                             // Recorded before the first climb is added, so this is the true start
                             // height. Setting hopY as well gives the update callback a base even
                             // before the hop has written anything.
                             capture->startPosY = guard().AnchoredPosition().y;
                             capture->hopY = capture->startPosY;
                         });
    // Linear, so that this tween adds no curve of its own to the ease set on the sequence. It
    // lasts the full duration, as long as all the half jumps together.
    Tween horizontal = Tween::To(Unowned, get, set, {endValue.x, 0.0f}, duration)
                           .SetAxis(Axis::X)
                           .SetSnapping(snapping)
                           .SetEase(Stage::Ease::Linear);

    // Join puts the hop beside the horizontal move instead of after it. The target is set on the
    // sequence alone, not on the two tweens inside.
    s.Append(horizontal).Join(vertical).SetTarget(target).SetEase(Stage::Tweens::DefaultEase());
    s.OnUpdate([guard, capture] {
        Tween sequence(capture->s.lock());
        // Worked out on the first update, for two reasons: the start height is unknown until the
        // hop has started, and the caller may still make the returned sequence relative. With a
        // start of 10 and an endValue.y of 50, the climb is 40 in the absolute case and 50 in the
        // relative one.
        if (!capture->offsetYSet) {
            capture->offsetYSet = true;
            capture->offsetY = sequence.IsRelative() ? capture->endValue.y : capture->endValue.y - capture->startPosY;
        }
        // The climb goes on top of what the hop wrote, not of the current Y: in the last frames the
        // hop may already be over (its loops add up to a hair less than the sequence), and adding
        // to a Y that already holds last frame's climb would land the jump too high.
        glm::vec2 position = guard().AnchoredPosition();
        // Only Y is replaced, so the X written by the horizontal tween is kept. OutQuad has
        // covered three quarters of the way at half time: a climb of 40 adds 30 at 0.5 and the
        // full 40 at 1.
        position.y = capture->hopY + Stage::EaseValue(Stage::Ease::OutQuad, 0, capture->offsetY,
                                                      sequence.ElapsedDirectionalPercentage());
        guard().SetAnchoredPosition(position);
    });
    return s;
}

}  // namespace Quorlin::Core
