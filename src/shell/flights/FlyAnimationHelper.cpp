/*
 * Flies copies of a currency picture from one rectangle to another along a curve. The money and
 * crystal entry points differ only in the prototypes they pass on. AnimateFlyingObjects staggers
 * the copies inside one outer sequence, and ShowObjectFly builds each copy's movement, scaling,
 * landing and removal. Both share a list of the clones made, which the outer sequence uses for the
 * final clean-up.
 */
#include "shell/flights/FlyAnimationHelper.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "framework/tween/DebugTweenShortcutExtensions.h"

#include "level/views/AnimationCalculateHelper.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(FlyAnimationHelper);

namespace {

// Curve parameters of the sampled points; the start is where the copy is placed, and the exact end
// is added separately.
constexpr float PATH_POINTS[] = {0.2f, 0.4f, 0.6f, 0.8f};
constexpr int PATH_RESOLUTION = 10;

}  // namespace

Stage::Sequence FlyAnimationHelper::AnimateFlyingMoney(Ref<Stage::Node> container, Ref<Stage::RectTransform> start,
                                                       Ref<Stage::RectTransform> end, float time, float delay,
                                                       int count, bool useScale, Callback<void()> onDone) {
    return AnimateFlyingObjects({_softCurrencyFly, _softCurrencyFlyEffect, _softCurrencyFlyEndEffect},
                                std::move(container), std::move(start), std::move(end), time, delay, count, useScale,
                                std::move(onDone));
}

Stage::Sequence FlyAnimationHelper::AnimateFlyingCrystals(Ref<Stage::Node> container, Ref<Stage::RectTransform> start,
                                                          Ref<Stage::RectTransform> end, float time, float delay,
                                                          int count, bool useScale, Callback<void()> onDone) {
    return AnimateFlyingObjects({_hardCurrencyFly, _hardCurrencyFlyEffect, _hardCurrencyFlyEndEffect},
                                std::move(container), std::move(start), std::move(end), time, delay, count, useScale,
                                std::move(onDone));
}

Stage::Sequence FlyAnimationHelper::AnimateFlyingObjects(const Kind& kind, Ref<Stage::Node> container,
                                                         Ref<Stage::RectTransform> start, Ref<Stage::RectTransform> end,
                                                         float time, float delay, int count, bool useScale,
                                                         Callback<void()> onDone) {
    Stage::Sequence outer(this);
    // A count of zero or less still flies one copy, and a large amount is capped at MAX_COPIES.
    const int copies = std::clamp(count, 1, MAX_COPIES);
    // Held by shared pointer because the completion callback needs the list after this method has
    // returned.
    auto made = std::make_shared<std::vector<Ref<Stage::Node>>>();
    // Copy i starts at i * delay: with a delay of 0.1, three copies start at 0, 0.1 and 0.2. The
    // clones themselves are all created now, before any of them moves.
    for (int i = 0; i < copies; ++i)
        outer.Insert(static_cast<float>(i) * delay,
                     ShowObjectFly(kind, container, start, end, time, useScale, /*first=*/i == 0, *made));
    outer.OnComplete([onDone, made] {
        // Whatever a copy's own sequence left behind goes with the flight.
        for (const auto& copy : *made)
            if (copy) copy->Destroy();
        // Comes after the lingering copies are gone, so the caller hears of the end of the whole
        // flight and not of the first landing.
        if (onDone) onDone();
    });
    return outer;
}

Stage::Sequence FlyAnimationHelper::ShowObjectFly(const Kind& kind, const Ref<Stage::Node>& container,
                                                  const Ref<Stage::RectTransform>& start,
                                                  const Ref<Stage::RectTransform>& end, float time, bool useScale,
                                                  bool first, std::vector<Ref<Stage::Node>>& made) {
    auto copy = kind.fly->Clone(container);
    made.push_back(copy);
    copy->SetActive(true);
    // The trail is a child of the first copy, so it moves, hides and is destroyed with it.
    if (first && kind.trail) kind.trail->Clone(copy)->SetActive(true);

    // The curve bends in the container's plane: it leaves level and arrives from above or below.
    const glm::vec3 p0 = container->InverseTransformPoint(start->GetNode().Position());
    const glm::vec3 p1 = container->InverseTransformPoint(end->GetNode().Position());
    // Takes the end's x and the start's y: a flight from (0, 0) to (100, 200) bends towards (100,
    // 0), so it sets off sideways and finishes vertically.
    const glm::vec3 control{p1.x, p0.y, p0.z};
    std::vector<glm::vec3> path;
    for (float t : PATH_POINTS) {
        const glm::vec3 point = AnimationCalculateHelper::CalculateBezierPoint(t, p0, control, p1);
        // Sampled points keep the start's depth in container space; only the last point takes the
        // end's own depth.
        path.push_back(container->TransformPoint({point.x, point.y, p0.z}));
    }
    path.push_back(container->TransformPoint(p1));
    UiMotion::SetWorldPosition(*copy, container->TransformPoint(p0));

    Stage::Sequence sequence(this);
    // Brings the copy to the end of its siblings when its own flight starts, not when it is
    // cloned.
    sequence.InsertCallback(0, [copy] {
        if (copy) copy->SetAsLastSibling();
    });
    sequence.Insert(0, UiMotion::DOWorldPath(copy, "FlyAnimationHelper::ShowObjectFly(1)", path, time,
                                             Stage::PathType::CatmullRom, PATH_RESOLUTION));
    if (useScale) {
        const glm::vec2 flySize = kind.fly->GetComponent<Stage::RectTransform>()->Size();
        const glm::vec3 flyScale = kind.fly->LossyScale();
        const glm::vec2 from = start->Size(), to = end->Size();
        // Guards the divisions by the prototype's size; a prototype with no width or height flies
        // unscaled.
        if (flySize.x > 0 && flySize.y > 0) {
            copy->SetLocalScale({from.x * flyScale.x / flySize.x, from.y * flyScale.y / flySize.y, 1.0f});
            // The final scale makes the copy match the end rectangle: a 100-wide prototype heading
            // for a 50-wide end finishes at x scale 0.5.
            sequence.Insert(0, Core::DebugTweenShortcutExtensions::DOScaleDbg(
                                   copy, "FlyAnimationHelper::ShowObjectFly(2)",
                                   glm::vec3(to.x / flySize.x, to.y / flySize.y, 1.0f), time));
        }
    }
    // Copied out of `kind` because the callback runs later, when the temporary Kind built by the
    // entry points no longer exists.
    Ref<Stage::Node> landing = kind.landing;
    sequence.InsertCallback(time, [copy, first, landing, container, end] {
        if (copy) copy->SetActive(false);
        // Only the first copy shows the landing effect, so a group of copies gives one effect and
        // not one each.
        if (!first || !landing || !container || !end) return;
        auto effect = landing->Clone(container);
        effect->SetActive(true);
        UiMotion::SetWorldPosition(*effect, end->GetNode().Position());
        Ref<Stage::Node> placed = effect;
        // The effect is not in `made`, so it needs its own delayed removal.
        Stage::Tween::DelayedCall(placed.Get(), FIRST_COPY_LINGER, [placed] { placed->Destroy(); });
    });
    // The copy was hidden on arrival and is removed only after its linger time, which also keeps
    // the outer sequence, and so `onDone`, waiting until then.
    sequence.InsertCallback(time + (first ? FIRST_COPY_LINGER : COPY_LINGER), [copy] {
        if (copy) copy->Destroy();
    });
    return sequence;
}

void FlyAnimationHelper::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _softCurrencyFly, _hardCurrencyFly, _softCurrencyFlyEffect, _hardCurrencyFlyEffect,
           _softCurrencyFlyEndEffect, _hardCurrencyFlyEndEffect);
}

}  // namespace Quorlin::Game
