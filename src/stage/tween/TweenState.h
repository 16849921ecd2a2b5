#pragma once

// Internal to the tween runner.

#include <functional>
#include <memory>
#include <vector>

#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

/// One tween or sequence: its options, its place in time and how it reads and writes values.
struct TweenState {
    struct Item {
        float time = 0;
        std::shared_ptr<TweenState> child;  // a tween or a nested sequence
        std::function<void()> callback;     // or an inserted callback
    };
    enum class OwnerKind { None, Object };

    // Owner and target
    std::weak_ptr<const Core::Object> owner;
    const Core::Object* ownerRaw = nullptr;
    OwnerKind ownerKind = OwnerKind::None;
    const void* target = nullptr;

    // Options
    bool isSequence = false;
    float duration = 0;  // one loop of a tween; sequences compute theirs
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    EaseShape shape;
    bool relative = false;
    bool snapping = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    Axis axis = Axis::None;
    RotateMode rotateMode = RotateMode::Fast;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Values: `setup` reads the start values, `apply` writes the value at an eased progress.
    std::function<void(TweenState&)> setup;
    std::function<void(TweenState&, float eased, int loop)> apply;

    // Sequence contents
    std::vector<Item> items;
    float length = 0;     // intervals count too
    float lastStart = 0;  // where Join puts the next item

    // Progress
    bool active = true;
    bool playing = true;
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    bool inSequence = false;
    bool rendered = false;
    int rendering = 0;
    int pendingComplete = 0;  // 1 = with callbacks, 2 = without, 3 = kill after completing
    float delayElapsed = 0;
    float time = 0;  // after the delay, loops included
    int completedLoops = 0;
    float cyclePos = 0;
    int cycleIndex = 0;

    float Cycle() const;
    float FullDuration() const;  // delay and loops included, loops < 0 count once
    bool OwnerGone() const;
};

}  // namespace Quorlin::Stage
