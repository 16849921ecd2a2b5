// Tween shortcuts of the canvas components. Each tween is owned by its component, so it is
// skipped once the component or its node is gone.
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/graphics/Image.h"

namespace Quorlin::Stage {

Tween CanvasGroup::DOFade(float to, float duration) {
    // The lambdas capture a bare `this`, so the owner passed as first argument is what ties their
    // use to the component's life. Writing through SetAlpha, not the field, raises the group
    // version at each changed step, so remembered alphas are refreshed.
    return Tween::To(
        this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, duration);
}

Tween Graphic::DOColor(Core::Color to, float duration) {
    return Tween::To(
        this, [this] { return Color(); }, [this](Core::Color c) { SetColor(c); }, to, duration);
}

Tween Graphic::DOFade(float to, float duration) {
    // The target is an alpha alone, while the getter and setter carry the whole colour that
    // contains it.
    return Tween::ToAlpha(
        this, [this] { return Color(); }, [this](Core::Color c) { SetColor(c); }, to, duration);
}

Tween RectTransform::DOAnchorPos(glm::vec2 to, float duration, bool snapping) {
    return Tween::To(
               this, [this] { return AnchoredPosition(); }, [this](glm::vec2 p) { SetAnchoredPosition(p); }, to,
               duration)
        .SetSnapping(snapping);
}

Tween RectTransform::DOAnchorPosX(float to, float duration, bool snapping) {
    // The 0 for y is a filler, not a target: SetAxis narrows the tween to x. Without it the
    // rectangle would also slide to y = 0.
    return DOAnchorPos({to, 0.0f}, duration, snapping).SetAxis(Axis::X);
}

Tween RectTransform::DOAnchorPosY(float to, float duration, bool snapping) {
    // The mirror case: a target of 50 builds {0, 50}, and only the 50 is used.
    return DOAnchorPos({0.0f, to}, duration, snapping).SetAxis(Axis::Y);
}

Tween RectTransform::DOSizeDelta(glm::vec2 to, float duration, bool snapping) {
    return Tween::To(
               this, [this] { return SizeDelta(); }, [this](glm::vec2 s) { SetSizeDelta(s); }, to, duration)
        .SetSnapping(snapping);
}

Tween ScrollRect::DONormalizedPos(glm::vec2 to, float duration) {
    return Tween::To(
        this, [this] { return NormalizedPosition(); }, [this](glm::vec2 p) { SetNormalizedPosition(p); }, to, duration);
}

Tween ScrollRect::DOHorizontalNormalizedPos(float to, float duration) {
    // Has its own getter and setter for one axis as a plain float, so it needs no SetAxis, unlike
    // DOAnchorPosX.
    return Tween::To(
        this, [this] { return HorizontalNormalizedPosition(); },
        [this](float p) { SetHorizontalNormalizedPosition(p); }, to, duration);
}

Tween ScrollRect::DOVerticalNormalizedPos(float to, float duration) {
    return Tween::To(
        this, [this] { return VerticalNormalizedPosition(); }, [this](float p) { SetVerticalNormalizedPosition(p); },
        to, duration);
}

Tween Image::DOFillAmount(float to, float duration) {
    return Tween::To(
        this, [this] { return FillAmount(); }, [this](float a) { SetFillAmount(a); }, to, duration);
}

}  // namespace Quorlin::Stage
