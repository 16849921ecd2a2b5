#include "stage/scene/Node.h"

namespace Quorlin::Stage {
namespace {

glm::vec3 Only(int axis, float value) {
    glm::vec3 v(0.0f);
    v[axis] = value;
    return v;
}

Axis AxisOf(int axis) { return static_cast<Axis>(axis + 1); }

}  // namespace

// World and local position --------------------------------------------------------------

Tween Node::DOMove(glm::vec3 to, float duration, bool snapping) {
    return Tween::To(
               this, [this] { return Position(); }, [this](glm::vec3 v) { SetPosition(v); }, to, duration)
        .SetSnapping(snapping);
}
Tween Node::DOMoveX(float to, float duration, bool snapping) {
    return DOMove(Only(0, to), duration, snapping).SetAxis(AxisOf(0));
}
Tween Node::DOMoveY(float to, float duration, bool snapping) {
    return DOMove(Only(1, to), duration, snapping).SetAxis(AxisOf(1));
}
Tween Node::DOMoveZ(float to, float duration, bool snapping) {
    return DOMove(Only(2, to), duration, snapping).SetAxis(AxisOf(2));
}

Tween Node::DOLocalMove(glm::vec3 to, float duration, bool snapping) {
    return Tween::To(
               this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, to, duration)
        .SetSnapping(snapping);
}
Tween Node::DOLocalMoveX(float to, float duration, bool snapping) {
    return DOLocalMove(Only(0, to), duration, snapping).SetAxis(AxisOf(0));
}
Tween Node::DOLocalMoveY(float to, float duration, bool snapping) {
    return DOLocalMove(Only(1, to), duration, snapping).SetAxis(AxisOf(1));
}
Tween Node::DOLocalMoveZ(float to, float duration, bool snapping) {
    return DOLocalMove(Only(2, to), duration, snapping).SetAxis(AxisOf(2));
}

// Scale -----------------------------------------------------------------------------------

Tween Node::DOScale(glm::vec3 to, float duration) {
    return Tween::To(
        this, [this] { return LocalScale(); }, [this](glm::vec3 v) { SetLocalScale(v); }, to, duration);
}
Tween Node::DOScale(float to, float duration) { return DOScale(glm::vec3(to), duration); }
Tween Node::DOScaleX(float to, float duration) { return DOScale(Only(0, to), duration).SetAxis(AxisOf(0)); }
Tween Node::DOScaleY(float to, float duration) { return DOScale(Only(1, to), duration).SetAxis(AxisOf(1)); }
Tween Node::DOScaleZ(float to, float duration) { return DOScale(Only(2, to), duration).SetAxis(AxisOf(2)); }

// Rotation --------------------------------------------------------------------------------

Tween Node::DORotate(glm::vec3 to, float duration, RotateMode mode) {
    return Tween::Rotate(
        this, [this] { return EulerAngles(); }, [this](glm::vec3 v) { SetEulerAngles(v); }, to, duration, mode);
}
Tween Node::DOLocalRotate(glm::vec3 to, float duration, RotateMode mode) {
    return Tween::Rotate(
        this, [this] { return LocalEulerAngles(); }, [this](glm::vec3 v) { SetLocalEulerAngles(v); }, to, duration,
        mode);
}
Tween Node::DOLocalRotateQuaternion(glm::quat to, float duration) {
    return Tween::To(
        this, [this] { return LocalRotation(); }, [this](glm::quat q) { SetLocalRotation(q); }, to, duration);
}

// Punch, jump, path -----------------------------------------------------------------------

Tween Node::DOPunchScale(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch(
        this, [this] { return LocalScale(); }, [this](glm::vec3 v) { SetLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}
Tween Node::DOPunchPosition(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch(
        this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, punch, duration,
        vibrato, elasticity);
}
Tween Node::DOJump(glm::vec3 to, float power, int jumps, float duration, bool snapping) {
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
    return Tween::Path(
        this, [this] { return Position(); }, [this](glm::vec3 v) { SetPosition(v); }, std::move(points), duration, type,
        resolution);
}
Tween Node::DOLocalPath(std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    return Tween::Path(
        this, [this] { return LocalPosition(); }, [this](glm::vec3 v) { SetLocalPosition(v); }, std::move(points),
        duration, type, resolution);
}

}  // namespace Quorlin::Stage
