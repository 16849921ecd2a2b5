/*
 * Builds the tweens that animate a node's position, scale and rotation. Each base function gives a
 * Tween factory this node, a getter and setter for one property, and the target or shape of the
 * motion. The one-axis versions call the three-axis function and then narrow the tween it returns.
 * The finished Tween goes back to the caller, who can chain further options in the same way.
 */
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

// World and local position --------------------------------------------------------------

Tween Node::DOMove(glm::vec3 to, float duration, bool snapping) {
    // Both lambdas capture the bare node pointer, so they may run only while the node exists. The
    // same holds for every tween built below.
    return Tween::To(
               this, [this] { return Position(); }, [this](glm::vec3 v) { SetPosition(v); }, to, duration)
        .SetSnapping(snapping);
}
Tween Node::DOMoveX(float to, float duration, bool snapping) {
    // SetAxis is what limits the move to X. Without it this would be a plain DOMove to the whole
    // vector from OnAxis, and the node's Y and Z would be driven as well.
    return DOMove(OnAxis(Axis::X, to), duration, snapping).SetAxis(Axis::X);
}
Tween Node::DOMoveY(float to, float duration, bool snapping) {
    return DOMove(OnAxis(Axis::Y, to), duration, snapping).SetAxis(Axis::Y);
}
Tween Node::DOMoveZ(float to, float duration, bool snapping) {
    return DOMove(OnAxis(Axis::Z, to), duration, snapping).SetAxis(Axis::Z);
}

Tween Node::DOLocalMove(glm::vec3 to, float duration, bool snapping) {
    // Getter and setter must stay in the same space. Reading the local position but writing the
    // world one would make a node under a moved parent jump.
    return Tween::To(
               this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, to, duration)
        .SetSnapping(snapping);
}
Tween Node::DOLocalMoveX(float to, float duration, bool snapping) {
    return DOLocalMove(OnAxis(Axis::X, to), duration, snapping).SetAxis(Axis::X);
}
Tween Node::DOLocalMoveY(float to, float duration, bool snapping) {
    return DOLocalMove(OnAxis(Axis::Y, to), duration, snapping).SetAxis(Axis::Y);
}
Tween Node::DOLocalMoveZ(float to, float duration, bool snapping) {
    return DOLocalMove(OnAxis(Axis::Z, to), duration, snapping).SetAxis(Axis::Z);
}

// Scale -----------------------------------------------------------------------------------

Tween Node::DOScale(glm::vec3 to, float duration) {
    // Scale is tweened in local terms only, and these functions offer no snapping.
    return Tween::To(
        this, [this] { return LocalScale(); }, [this](glm::vec3 v) { SetLocalScale(v); }, to, duration);
}
// One number scales all axes alike: 2 becomes the target (2, 2, 2).
Tween Node::DOScale(float to, float duration) { return DOScale(glm::vec3(to), duration); }
Tween Node::DOScaleX(float to, float duration) { return DOScale(OnAxis(Axis::X, to), duration).SetAxis(Axis::X); }
Tween Node::DOScaleY(float to, float duration) { return DOScale(OnAxis(Axis::Y, to), duration).SetAxis(Axis::Y); }
Tween Node::DOScaleZ(float to, float duration) { return DOScale(OnAxis(Axis::Z, to), duration).SetAxis(Axis::Z); }

// Rotation --------------------------------------------------------------------------------

Tween Node::DORotate(glm::vec3 to, float duration, RotateMode mode) {
    // Angles go through Tween::Rotate instead of Tween::To, since only that call here takes the
    // RotateMode along with the target.
    return Tween::Rotate(
        this, [this] { return EulerAngles(); }, [this](glm::vec3 v) { SetEulerAngles(v); }, to, duration, mode);
}
Tween Node::DOLocalRotate(glm::vec3 to, float duration, RotateMode mode) {
    // Same route as DORotate, but on the angles relative to the parent.
    return Tween::Rotate(
        this, [this] { return LocalEulerAngles(); }, [this](glm::vec3 v) { SetLocalEulerAngles(v); }, to, duration,
        mode);
}
Tween Node::DOLocalRotateQuaternion(glm::quat to, float duration) {
    // The value tweened is the quaternion itself, not three angles, so this goes through Tween::To
    // and has no RotateMode to choose.
    return Tween::To(
        this, [this] { return LocalRotation(); }, [this](glm::quat q) { SetLocalRotation(q); }, to, duration);
}

// Punch, jump, path -----------------------------------------------------------------------

Tween Node::DOPunchScale(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // The vector is passed on as the punch, not as a scale to end at; vibrato and elasticity go to
    // the factory unchanged.
    return Tween::Punch(
        this, [this] { return LocalScale(); }, [this](glm::vec3 v) { SetLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}
Tween Node::DOPunchPosition(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // Works on the local position although the name does not say so, which means the punch is
    // measured in the parent's space.
    return Tween::Punch(
        this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, punch, duration,
        vibrato, elasticity);
}
Tween Node::DOJump(glm::vec3 to, float power, int jumps, float duration, bool snapping) {
    // Jumps in world space; DOLocalJump below differs only in the getter and setter. Snapping is
    // not an argument of the factory, so it is set on the tween afterwards, as for the moves.
    return Tween::Jump(
               this, [this] { return Position(); }, [this](glm::vec3 v) { SetPosition(v); }, to, power, jumps, duration)
        .SetSnapping(snapping);
}
Tween Node::DOLocalJump(glm::vec3 to, float power, int jumps, float duration, bool snapping) {
    return Tween::Jump(
               this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, to, power, jumps,
               duration)
        .SetSnapping(snapping);
}
Tween Node::DOPath(std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    // The points are taken by value and moved on, so a caller that passes a temporary or moves its
    // vector in avoids a copy. They are world positions here.
    return Tween::Path(
        this, [this] { return Position(); }, [this](glm::vec3 v) { SetPosition(v); }, std::move(points), duration, type,
        resolution);
}
Tween Node::DOLocalPath(std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    // These points are read relative to the parent, so the same list traces a different path than
    // in DOPath once the parent is moved, turned or scaled.
    return Tween::Path(
        this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, std::move(points),
        duration, type, resolution);
}

}  // namespace Quorlin::Stage
