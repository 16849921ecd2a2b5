/*
 * Plays timed animations of values. A runner holds shared tween states and, on each update, moves
 * the running ones ahead, turns elapsed time into a loop and an eased progress, and passes that to
 * the tween's own write function. The factories supply a pair of functions: one captures the start
 * value on the first render, the other writes the value for a given progress. A sequence is the
 * same kind of state, but its render moves a playhead over child tweens, which the runner then
 * leaves alone. Timing and value settings, and a sequence's contents, must be given before the
 * first render. Completion requested from a callback during a render is parked and carried out
 * afterwards.
 */
#include "stage/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/tween/TweenState.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Stage {
namespace {

// Shares ownership of the tweens, so one keeps playing after its handle is dropped. `updating`
// counts nested Update calls; finished entries are erased only when it falls back to zero.
struct Runner {
    std::vector<std::shared_ptr<TweenState>> tweens;
    Ease defaultEase = Ease::OutQuad;
    int updating = 0;
};

Runner& Run() {
    static Runner runner;
    return runner;
}

/// Which callbacks a move through time runs: the tween's own, and those inside a sequence.
struct Mode {
    // Governs onStart, onStepComplete and onUpdate of the state being rendered.
    bool callbacks;
    // Governs a sequence's callback items, and is handed down as both fields when a child is
    // rendered.
    bool inner;
};

void Call(const std::function<void()>& callback) {
    if (callback) Core::Log::Guard(callback);
}

/// Marks a tween as being inside a move, so controls called from its callbacks wait.
struct RenderingScope {
    explicit RenderingScope(TweenState& s) : state(s) { ++state.rendering; }
    // Runs during unwinding too, so a value function that throws does not leave the tween marked
    // as rendering.
    ~RenderingScope() { --state.rendering; }
    TweenState& state;
};

// `active` is cleared before onKill runs, so a Kill made from that callback returns at once and
// onKill cannot run twice. Render loops test the same flag and stop early when a callback kills
// their tween.
void KillNow(TweenState& s, bool callOnKill = true) {
    if (!s.active) return;
    s.active = false;
    s.playing = false;
    if (callOnKill) Call(s.onKill);
}

void Render(TweenState& s, float newTime, Mode mode);

// Runs at the first render, which in normal playback comes after the delay: a tween that waits
// begins from whatever the value is by then. `started` is not cleared by Restart, so setup runs
// once and the captured start value stays.
void Startup(TweenState& s, Mode mode) {
    s.started = true;
    if (s.setup) s.setup(s);
    if (mode.callbacks) Call(s.onStart);
}

float EaseAt(const TweenState& s, float p) { return Evaluate(s.ease, p, s.shape); }

// Places a child at `local` seconds after its start in the parent, its delay included. autoKill is
// not applied here: a finished child stays active, so that a later loop or a backward pass can
// play it again.
void RenderChild(TweenState& c, float local, Mode mode, bool atEnd) {
    if (c.OwnerGone()) return;
    auto keepOwner = c.owner.lock();  // alive while its values and callbacks run
    Mode inner{mode.inner, mode.inner};
    float afterDelay = local - c.delay;
    // Start plus length minus start need not give the length back in floating point: a child the
    // parent has played past is rendered at its very end, so its last callback and completion run.
    if (atEnd && c.loops >= 0) afterDelay = std::max(afterDelay, c.Cycle() * float(std::max(1, c.loops)));
    // The playhead stands inside the child's delay. A child that had already moved is put back to
    // its start; one that has not is left alone, so its start value is not read too early.
    if (afterDelay < 0) {
        if (c.started && c.time > 0) Render(c, 0, inner);
        return;
    }
    // Render sets `complete` but does not run onComplete. Comparing with the earlier flag runs it
    // only on the change, not on each later render at the end.
    bool was = c.complete;
    c.delayDone = true;
    Render(c, afterDelay, inner);
    if (c.complete && !was && mode.inner) Call(c.onComplete);
}

// Moves the playhead of a sequence from `a` to `b`, both in its own seconds. `fresh` marks a pass
// that enters a loop anew, as opposed to one that resumes where the last render stopped.
void RenderChildren(TweenState& s, float a, float b, bool fresh, Mode mode) {
    bool forward = b >= a;
    auto visit = [&](TweenState::Item& item) {
        if (!item.child) {
            float t = item.time;
            // The interval is open at the point left and closed at the point reached, so a
            // callback runs once when playhead moves meet on it. With a callback at 1 and moves 0
            // to 1 and 1 to 2, only the first move hits. A fresh pass also includes its starting
            // point, otherwise a callback at time 0 would be missed.
            bool hit = forward ? ((fresh ? t >= a : t > a) && t <= b) : (t < a && t >= b);
            if (hit && mode.inner) Call(item.callback);
            return;
        }
        auto& c = *item.child;
        float start = item.time, end = start + c.FullDuration();
        if (forward) {
            if (b < start) return;
            // A finished child left behind needs no more work, except in a fresh pass, where
            // `complete` still dates from the previous loop.
            if (!fresh && a > end && c.complete) return;
        } else {
            // Going backward, a child that starts after the point left, or that has not played,
            // has nothing to undo.
            if (a < start || !c.started) return;
            // The playhead is still beyond this child's end, so it keeps its end value.
            if (b > end && c.complete) return;
        }
        RenderChild(c, std::clamp(b - start, 0.0f, end - start), mode, forward && b >= end);
    };
    // Items may not be added once a sequence runs, so indices stay valid.
    std::size_t count = s.items.size();
    // A backward move visits the items in reverse, so where several children drive one value, the
    // last added is undone first. The `active` test ends the walk when a callback kills the
    // sequence.
    for (std::size_t i = 0; i < count && s.active; ++i) visit(s.items[forward ? i : count - 1 - i]);
}

// Plays a stretch of one loop, with `from` and `to` in seconds within the cycle. Odd Yoyo loops
// are mirrored: for a linear sequence with cycle 4, moving from 1 to 2 gives a = 3 and b = 2,
// which RenderChildren treats as a backward move.
void RenderCycle(TweenState& s, int loop, float from, float to, bool fresh, Mode mode) {
    float cycle = s.Cycle();
    bool backward = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    auto progress = [&](float x) {
        // A cycle of zero length counts as finished, which also avoids dividing by zero.
        float p = cycle > 0 ? x / cycle : 1;
        return backward ? 1 - p : p;
    };
    if (!s.isSequence) {
        // A plain tween needs only the destination: its value is computed from progress, not added
        // up from frame to frame, so `from` and `fresh` do not matter here.
        if (s.apply) s.apply(s, EaseAt(s, progress(to)), s.loopType == LoopType::Incremental ? loop : 0);
        return;
    }
    // The sequence's ease bends the playhead itself; the children then apply their own eases on
    // top.
    float a = cycle * EaseAt(s, progress(from)), b = cycle * EaseAt(s, progress(to));
    RenderChildren(s, a, b, fresh, mode);
}

// Moves a state to an absolute time, counted across loops and without the delay. With cycle 2 and
// 3 loops, going from 3 to 5 first finishes loop 1 from 1 to 2, then plays loop 2 from 0 to 1.
void Render(TweenState& s, float newTime, Mode mode) {
    if (!s.started) Startup(s, mode);
    // The onStart callback may have killed the tween.
    if (!s.active) return;
    float cycle = s.Cycle();
    bool infinite = s.loops < 0;
    float total = infinite ? std::numeric_limits<float>::infinity() : cycle * float(s.loops);
    newTime = std::max(0.0f, newTime);
    bool reachEnd = cycle <= 0 || (!infinite && newTime >= total);
    int loopCount = infinite ? 1 : std::max(1, s.loops);
    // A finished tween rests at the end of its last loop, not at the start of a further one: with
    // cycle 2 and 3 loops, time 6 gives newLoop 3 and pos 2, where the division alone would give
    // pos 0.
    if (reachEnd) newTime = cycle <= 0 ? 0 : total;
    int newLoop = reachEnd ? loopCount : int(std::floor(newTime / cycle));
    float pos = reachEnd ? cycle : newTime - float(newLoop) * cycle;
    int oldLoop = s.completedLoops;
    bool first = !s.rendered;
    s.rendered = true;

    if (newTime >= s.time || first) {
        // Loops passed in one long frame are played to their ends one by one, so none of their
        // step callbacks or sequence items is skipped.
        for (int loop = oldLoop; loop < newLoop && s.active; ++loop) {
            // Only the loop being resumed continues from cyclePos; the following ones begin at 0.
            bool fresh = loop != oldLoop || first;
            RenderCycle(s, loop, fresh ? 0 : s.cyclePos, cycle, fresh, mode);
            if (s.active && mode.callbacks) Call(s.onStepComplete);
        }
        if (!reachEnd && s.active) {
            bool fresh = newLoop != oldLoop || first;
            RenderCycle(s, newLoop, fresh ? 0 : s.cyclePos, pos, fresh, mode);
        }
    } else {
        // Backward, only the loop landed in is rendered, entered from its end if it differs from
        // the old one. Loops jumped over are not played, and onStepComplete does not run.
        RenderCycle(s, reachEnd ? newLoop - 1 : newLoop, newLoop == oldLoop ? s.cyclePos : cycle, pos, false, mode);
    }
    if (!s.active) return;
    s.time = newTime;
    s.completedLoops = newLoop;
    s.cyclePos = pos;
    // Index of the loop last rendered. At the end it is one less than completedLoops: after 3
    // finished loops it is 2.
    s.cycleIndex = reachEnd ? newLoop - 1 : newLoop;
    s.complete = reachEnd;
    if (mode.callbacks) Call(s.onUpdate);
}

void CompleteNow(TweenState& s, bool withCallbacks);

// The parked request is 1 for completing with callbacks, 2 for completing without them, and 3 for
// completing and then killing even when autoKill is off. It is cleared before it is carried out,
// and the loop repeats because callbacks run by the completion may park another.
void RunPending(TweenState& s) {
    while (s.active && s.pendingComplete && !s.rendering) {
        int pending = std::exchange(s.pendingComplete, 0);
        CompleteNow(s, pending == 1);
        if (pending == 3) KillNow(s);
    }
}

/// Moves a running tween by one frame; the runner catches what its values throw.
void Advance(TweenState& s, float delta) {
    if (!s.delayDone) {
        s.delayElapsed += delta;
        if (s.delayElapsed < s.delay) return;
        // Time beyond the delay goes to the tween, so starts do not drift with frame length. With
        // a delay of 0.5, 0.4 already elapsed and a frame of 0.2, the tween moves 0.1.
        delta = s.delayElapsed - s.delay;
        s.delayDone = true;
    }
    bool was = s.complete;
    {
        // The scope closes before onComplete runs, because Restart and Goto are refused during a
        // render and a tween with autoKill off may be restarted from that callback.
        RenderingScope scope(s);
        Render(s, s.time + delta, {true, true});
    }
    if (s.active && s.complete && !was) {
        Call(s.onComplete);
        // autoKill is read after onComplete, so the callback can still turn it off.
        if (s.autoKill) KillNow(s);
    }
    RunPending(s);
}

// An exception from a value function ends only its own tween, without onKill, and goes no further,
// so Update carries on with the others.
template <class F>
void Safely(TweenState& s, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Core::Log::Exception(error);
        KillNow(s, false);
    } catch (...) {
        Core::Log::Write(Core::LogType::Exception, "unknown exception in a tween");
        KillNow(s, false);
    }
}

// `withCallbacks` governs the callbacks met on the jump to the end; onComplete runs either way. A
// tween that is already complete skips the jump and is only killed if autoKill asks for it.
void CompleteNow(TweenState& s, bool withCallbacks) {
    if (!s.active || s.inSequence) return;
    if (s.rendering) {
        // The larger request wins: 2 overrides 1, and a parked Kill(true), stored as 3, is not
        // weakened.
        s.pendingComplete = std::max(s.pendingComplete, withCallbacks ? 1 : 2);
        return;
    }
    if (!s.complete) {
        s.delayDone = true;
        // An endless tween gets a finite count that ends its current loop: with 4 loops completed,
        // `loops` becomes 5. It stays finite afterwards.
        if (s.loops < 0) s.loops = s.completedLoops + 1;
        {
            RenderingScope scope(s);
            // This is the same product that Render uses as its total, so the end test there holds
            // without rounding trouble.
            Render(s, s.Cycle() * float(std::max(1, s.loops)), {withCallbacks, withCallbacks});
        }
        if (!s.active) return;
        Call(s.onComplete);
    }
    if (s.active && s.autoKill) KillNow(s);
}

// Both owner checks throw before the state is registered, so a rejected owner leaves nothing
// behind in the runner.
std::shared_ptr<TweenState> NewState(Tween::Owner owner, float duration) {
    auto s = std::make_shared<TweenState>();
    s->duration = std::max(0.0f, duration);
    s->ease = Run().defaultEase;
    if (!owner.IsUnowned()) {
        auto* object = owner.Object();
        if (!object) throw std::invalid_argument("a tween needs an owner (Tween::Unowned for none)");
        s->owner = object->weak_from_this();
        // weak_from_this gives an expired pointer for an object not held by a shared_ptr. Without
        // this check the tween would look orphaned and be dropped at its first Update.
        if (s->owner.expired()) throw std::invalid_argument("a tween owner must be made with MakeShared");
        s->ownerRaw = object;
        s->ownerKind = TweenState::OwnerKind::Object;
    }
    // A bare address that KillByAddress compares; it keeps nothing alive.
    s->target = owner.Object();
    Run().tweens.push_back(s);
    return s;
}

// Value arithmetic -------------------------------------------------------------------------

float Add(float a, float b) { return a + b; }
glm::vec2 Add(glm::vec2 a, glm::vec2 b) { return a + b; }
glm::vec3 Add(glm::vec3 a, glm::vec3 b) { return a + b; }
Core::Color Add(Core::Color a, Core::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
glm::vec2 Sub(glm::vec2 a, glm::vec2 b) { return a - b; }
glm::vec3 Sub(glm::vec3 a, glm::vec3 b) { return a - b; }
Core::Color Sub(Core::Color a, Core::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float k) { return a * k; }
glm::vec2 Mul(glm::vec2 a, float k) { return a * k; }
glm::vec3 Mul(glm::vec3 a, float k) { return a * k; }
Core::Color Mul(Core::Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

// Write indexes from the returned pointer, so a type's components must lie next to each other in
// axis order.
float* Components(float& v) { return &v; }
float* Components(glm::vec2& v) { return &v.x; }
float* Components(glm::vec3& v) { return &v.x; }
float* Components(Core::Color& v) { return &v.r; }
template <class T>
constexpr int ComponentCount() {
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return 2;
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return 3;
    else
        return 4;
}

/// Writes `value` through the axis and snapping options.
template <class T>
void Write(const TweenState& s, const std::function<T()>& get, const std::function<void(T)>& set, T value) {
    constexpr int n = ComponentCount<T>();
    // Rounding comes before the axis merge, so components this tween does not drive keep their
    // fractions. Colours are exempt.
    if (s.snapping && !std::is_same_v<T, Core::Color>)
        for (int i = 0; i < n; ++i) Components(value)[i] = std::round(Components(value)[i]);
    int axis = int(s.axis) - 1;
    // An axis the type lacks, such as Z on a vec2, is ignored and the whole value is written.
    // Otherwise the current value is read first and one component replaced, so separate tweens can
    // drive X and Y of the same value.
    if (s.axis != Axis::None && n > 1 && axis < n) {
        T current = get();
        Components(current)[axis] = Components(value)[axis];
        value = current;
    }
    set(value);
}

// Setup and apply share `values`. From 2 to 10 the change is 8, so an eased progress of 0.5 writes
// 6; halfway through the second Incremental loop it writes 2 + 8 * 1.5 = 14.
template <class T>
Tween MakeValue(Tween::Owner owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto s = NewState(owner, duration);
    struct Values {
        T start{}, change{};
    };
    auto values = std::make_shared<Values>();
    // The state arrives as a parameter. Capturing its shared pointer in a function that the state
    // itself stores would form an ownership cycle and keep it alive for good.
    s->setup = [get, end, values](TweenState& s) {
        values->start = get();
        values->change = s.relative ? end : Sub(end, values->start);
    };
    s->apply = [get, set, values](TweenState& s, float eased, int loop) {
        Write<T>(s, get, set, Add(values->start, Mul(values->change, eased + float(loop))));
    };
    return Tween(s);
}

/// The short way round, as the wheel expects: targets above 360 are first reduced modulo 360,
/// then the change is corrected by one turn at most.
float ShortChange(float start, float end) {
    // From 350 to 10 the difference is -340, corrected to +20. A target of 725 becomes 5. Exactly
    // 360 is not reduced here, but from 0 its change of 360 is corrected to 0. A difference of
    // exactly 180 keeps its sign.
    if (end > 360) end = std::fmod(end, 360.0f);
    float change = end - start;
    if (change > 180)
        change -= 360;
    else if (change < -180)
        change += 360;
    return change;
}

// A sine that fades linearly and is zero at both ends, so the value returns to where it began.
// `elasticity` shrinks only the negative swings: with vibrato 2 and elasticity 0.5, t = 0.25 gives
// 0.75 and t = 0.75 gives -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
    float wave = std::sin(t * std::numbers::pi_v<float> * float(std::max(1, vibrato)));
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1 - t);
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the direction at those points.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

/// A path measured as a polyline, so that progress maps to distance.
struct MeasuredPath {
    std::vector<glm::vec3> points;
    // Has one entry per point, starting with 0: the distance travelled when that point is reached.
    std::vector<float> lengths;  // cumulative

    void Build(const std::vector<glm::vec3>& way, PathType type, int resolution) {
        points.clear();
        lengths.clear();
        if (type == PathType::Linear || way.size() < 3) {
            points = way;
        } else {
            points.push_back(way.front());
            for (std::size_t i = 0; i + 1 < way.size(); ++i) {
                // The first and last segments lack an outer neighbour, so the end point itself is
                // used again.
                glm::vec3 p0 = way[i == 0 ? 0 : i - 1], p3 = way[std::min(i + 2, way.size() - 1)];
                // k starts at 1 because the previous segment already added its shared end point.
                // Four way points at resolution 10 give 1 + 3 * 10 = 31 points.
                for (int k = 1; k <= resolution; ++k)
                    points.push_back(CatmullRom(p0, way[i], way[i + 1], p3, float(k) / float(resolution)));
            }
        }
        float total = 0;
        lengths.push_back(0);
        for (std::size_t i = 1; i < points.size(); ++i)
            lengths.push_back(total += glm::length(points[i] - points[i - 1]));
    }

    // Finds the segment that holds the wanted distance and blends within it. With lengths 0, 3, 7
    // and t = 0.5 the distance is 3.5, which lies in the segment from 3 to 7 at f = 0.125.
    // Progress outside 0 to 1 is clamped, so an overshooting ease stops at the path's ends.
    glm::vec3 At(float t) const {
        if (points.size() == 1) return points[0];
        float total = lengths.back();
        if (total <= 0) return points.back();
        float d = std::clamp(t, 0.0f, 1.0f) * total;
        auto it = std::upper_bound(lengths.begin(), lengths.end(), d);
        // At the full distance upper_bound returns the end iterator; the clamp brings that back to
        // the last segment.
        std::size_t i = std::min<std::size_t>(std::max<std::ptrdiff_t>(it - lengths.begin(), 1), points.size() - 1);
        float span = lengths[i] - lengths[i - 1];
        float f = span > 0 ? (d - lengths[i - 1]) / span : 1;
        return glm::mix(points[i - 1], points[i], f);
    }
};

}  // namespace

glm::vec3 OnAxis(Axis axis, float value) {
    glm::vec3 v(0.0f);
    // Other axis values give the zero vector.
    if (axis == Axis::X || axis == Axis::Y || axis == Axis::Z) v[int(axis) - int(Axis::X)] = value;
    return v;
}

// TweenState -------------------------------------------------------------------------------

float TweenState::Cycle() const {
    if (!isSequence) return duration;
    float cycle = length;
    for (auto& item : items) cycle = std::max(cycle, item.time + (item.child ? item.child->FullDuration() : 0));
    return cycle;
}

// Endless loops count as one here, which keeps the result finite for a parent sequence.
float TweenState::FullDuration() const { return delay + Cycle() * float(std::max(1, loops)); }

bool TweenState::OwnerGone() const {
    if (ownerKind == OwnerKind::None) return false;
    // Must come before ownerRaw is used: the raw pointer is valid only while the owner is alive.
    if (owner.expired()) return true;
    return ownerRaw->IsGone();
}

// Controls ---------------------------------------------------------------------------------

#define LUMORA_TWEEN_SETTER(Name, Params, Body)         \
    template <class Self>                               \
    Self& TweenControls<Self>::Name Params {            \
        if (auto* s = _state.get(); s && !s->started) { \
            Body;                                       \
        }                                               \
        return Me();                                    \
    }

// These setters act only until the first render and are silently ignored afterwards, since setup
// has by then computed its values from them. SetLoops maps negative counts to -1, meaning endless,
// and 0 to 1. The longer SetEase stores one argument as both overshoot and amplitude.
LUMORA_TWEEN_SETTER(SetEase, (Ease ease), s->ease = ease)
LUMORA_TWEEN_SETTER(SetEase, (Ease ease, float overshootOrAmplitude, float period), s->ease = ease;
                    s->shape.overshoot = overshootOrAmplitude; s->shape.amplitude = overshootOrAmplitude;
                    s->shape.period = period)
LUMORA_TWEEN_SETTER(SetDelay, (float seconds), s->delay = std::max(0.0f, seconds))
LUMORA_TWEEN_SETTER(SetLoops, (int loops, LoopType type), s->loops = loops < 0 ? -1 : std::max(1, loops);
                    s->loopType = type)
LUMORA_TWEEN_SETTER(SetRelative, (bool relative), s->relative = relative)
LUMORA_TWEEN_SETTER(SetSnapping, (bool snapping), s->snapping = snapping)
LUMORA_TWEEN_SETTER(SetAxis, (Axis axis), s->axis = axis)
LUMORA_TWEEN_SETTER(SetRotateMode, (RotateMode mode), s->rotateMode = mode)
#undef LUMORA_TWEEN_SETTER

template <class Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
    // Unlike the setters above, this one and the next two also work on a running tween.
    if (_state) _state->ignoreTimeScale = ignore;
    return Me();
}
template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (_state) _state->autoKill = autoKill;
    return Me();
}
template <class Self>
Self& TweenControls<Self>::SetTarget(const Core::Object& target) {
    // Changes only which address KillByAddress matches; the owner, and with it the tween's
    // lifetime, stays the same.
    if (_state) _state->target = &target;
    return Me();
}

// Callbacks may be set or replaced at any time, and a later call replaces the earlier callback.
#define LUMORA_TWEEN_CALLBACK(Name, field)                            \
    template <class Self>                                             \
    Self& TweenControls<Self>::Name(std::function<void()> callback) { \
        if (_state) _state->field = std::move(callback);              \
        return Me();                                                  \
    }
LUMORA_TWEEN_CALLBACK(OnStart, onStart)
LUMORA_TWEEN_CALLBACK(OnUpdate, onUpdate)
LUMORA_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
LUMORA_TWEEN_CALLBACK(OnComplete, onComplete)
LUMORA_TWEEN_CALLBACK(OnKill, onKill)
#undef LUMORA_TWEEN_CALLBACK

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    auto s = _state;  // stays alive through its callbacks
    if (!s || !s->active) return;
    if (s->inSequence) {
        Core::Log::Warning("a tween inside a sequence is controlled through the sequence");
        return;
    }
    // A plain kill takes effect at once, even during a render; the render loops then see `active`
    // cleared.
    if (!complete) return KillNow(*s);
    if (s->rendering) {
        s->pendingComplete = 3;
        return;
    }
    Safely(*s, [&] { CompleteNow(*s, false); });
    // Needed when autoKill is off; otherwise the tween is already inactive and this does nothing.
    KillNow(*s);
}

template <class Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    auto s = _state;
    if (!s) return;
    Safely(*s, [&] { CompleteNow(*s, withCallbacks); });
}

template <class Self>
void TweenControls<Self>::Goto(float time, bool andPlay) {
    auto s = _state;
    if (!s || !s->active || s->inSequence || s->rendering) return;
    Safely(*s, [&] {
        s->delayDone = true;
        {
            RenderingScope scope(*s);
            Render(*s, time, {false, false});
        }
        s->playing = andPlay;
        if (s->complete && s->autoKill) KillNow(*s);
    });
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (_state) _state->playing = false;
}
template <class Self>
void TweenControls<Self>::Play() {
    if (_state && _state->active) _state->playing = true;
}

template <class Self>
void TweenControls<Self>::Restart() {
    auto s = _state;
    if (!s || !s->active || s->inSequence || s->rendering) return;
    Safely(*s, [&] {
        // A tween that has not started is not rendered, as that would run setup and capture its
        // start value before the delay has passed.
        if (s->started) {
            RenderingScope scope(*s);
            Render(*s, 0, {false, false});
        }
        s->time = 0;
        s->completedLoops = 0;
        s->cyclePos = 0;
        // Makes the next render count as the first, so items at time 0 of a sequence run again.
        s->rendered = false;
        s->complete = false;
        s->delayDone = false;
        s->delayElapsed = 0;
        s->playing = true;
    });
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return _state && _state->active;
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return IsActive() && _state->playing && !_state->complete;
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return _state && _state->complete;
}
template <class Self>
bool TweenControls<Self>::IsRelative() const {
    return _state && _state->relative;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    if (!_state) return 0;
    float cycle = _state->Cycle();
    if (!includeLoops) return cycle;
    // The delay is not included.
    return _state->loops < 0 ? std::numeric_limits<float>::infinity() : cycle * float(_state->loops);
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    if (!_state) return 0;
    return includeLoops ? _state->time : _state->cyclePos;
}

template <class Self>
float TweenControls<Self>::ElapsedDirectionalPercentage() const {
    if (!_state) return 0;
    float cycle = _state->Cycle();
    float p = cycle > 0 ? _state->cyclePos / cycle : (_state->complete ? 1.0f : 0.0f);
    // cycleIndex, not completedLoops, gives the direction. A Yoyo tween with 2 loops ends with
    // cycleIndex 1 and a full cyclePos, so the result is 0: it is back at its start.
    // completedLoops would be 2 there and give 1.
    bool backward = _state->loopType == LoopType::Yoyo && _state->cycleIndex % 2 == 1;
    return backward ? 1 - p : p;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    return _state ? _state->completedLoops : 0;
}

// The member templates are defined in this source file, so other files can link only against the
// two types instantiated here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// Tween factories --------------------------------------------------------------------------

Tween Tween::To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeValue<float>(owner, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(Owner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                float duration) {
    return MakeValue<glm::vec2>(owner, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                float duration) {
    return MakeValue<glm::vec3>(owner, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(Owner owner, std::function<Core::Color()> get, std::function<void(Core::Color)> set, Core::Color end,
                float duration) {
    return MakeValue<Core::Color>(owner, std::move(get), std::move(set), end, duration);
}

// A relative end is multiplied on the right, so it turns about the object's own axes. slerp takes
// the shorter arc, and the loop number is ignored, so Incremental does not build up.
Tween Tween::To(Owner owner, std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::quat end,
                float duration) {
    auto s = NewState(owner, duration);
    auto values = std::make_shared<std::pair<glm::quat, glm::quat>>();
    s->setup = [get = std::move(get), end, values](TweenState& s) {
        values->first = get();
        values->second = s.relative ? values->first * end : end;
    };
    s->apply = [set = std::move(set), values](TweenState&, float eased, int) {
        set(glm::slerp(values->first, values->second, eased));
    };
    return Tween(s);
}

Tween Tween::ToAlpha(Owner owner, std::function<Core::Color()> get, std::function<void(Core::Color)> set,
                     float endAlpha, float duration) {
    // The zero red, green and blue are not written: the W axis limits the write to alpha, and the
    // other channels are read back from `get` each time.
    return MakeValue<Core::Color>(owner, std::move(get), std::move(set), Core::Color{0, 0, 0, endAlpha}, duration)
        .SetAxis(Axis::W);
}

Tween Tween::Rotate(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                    glm::vec3 endDegrees, float duration, RotateMode mode) {
    auto s = NewState(owner, duration);
    s->rotateMode = mode;
    auto values = std::make_shared<std::pair<glm::vec3, glm::vec3>>();
    s->setup = [get, endDegrees, values](TweenState& s) {
        glm::vec3 start = get();
        values->first = start;
        for (int i = 0; i < 3; ++i) {
            float change = s.relative ? endDegrees[i] : endDegrees[i] - start[i];
            // The mode is read in setup, so SetRotateMode still counts up to the first render.
            // Modes other than Fast turn through the full difference, as do relative targets.
            if (!s.relative && s.rotateMode == RotateMode::Fast) change = ShortChange(start[i], endDegrees[i]);
            values->second[i] = change;
        }
    };
    s->apply = [get = std::move(get), set = std::move(set), values](TweenState& s, float eased, int loop) {
        Write<glm::vec3>(s, get, set, values->first + values->second * (eased + float(loop)));
    };
    return Tween(s);
}

Tween Tween::Punch(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch,
                   float duration, int vibrato, float elasticity) {
    auto s = NewState(owner, duration);
    auto start = std::make_shared<glm::vec3>();
    s->setup = [get = std::move(get), start](TweenState&) { *start = get(); };
    // Calls `set` directly, so the snapping, axis and relative settings have no effect on a punch.
    s->apply = [set = std::move(set), start, punch, vibrato, elasticity](TweenState&, float eased, int) {
        set(*start + punch * PunchWave(eased, vibrato, elasticity));
    };
    return Tween(s).SetEase(Ease::OutQuad);
}

Tween Tween::Jump(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                  float power, int jumps, float duration) {
    auto s = NewState(owner, duration);
    auto values = std::make_shared<std::pair<glm::vec3, glm::vec3>>();
    int hops = std::max(1, jumps);
    s->setup = [get, end, values](TweenState& s) {
        values->first = get();
        values->second = s.relative ? end : end - values->first;
    };
    s->apply = [get = std::move(get), set = std::move(set), values, power, hops](TweenState& s, float eased, int loop) {
        glm::vec3 position = values->first + values->second * (eased + float(loop));
        float phase = std::clamp(eased, 0.0f, 1.0f) * float(hops);
        float f = phase - std::floor(phase);
        if (eased >= 1) f = 0;
        // A parabola on top of the straight line: zero where a hop begins and ends, and `power` at
        // its middle. With 2 hops, an eased progress of 0.25 gives phase 0.5 and thus the first
        // peak.
        position.y += power * 4 * f * (1 - f);
        Write<glm::vec3>(s, get, set, position);
    };
    return Tween(s).SetEase(Ease::Linear);
}

Tween Tween::Path(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                  std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    auto s = NewState(owner, duration);
    auto path = std::make_shared<MeasuredPath>();
    // Keeps the division in Build valid and gives each curved segment at least one point.
    resolution = std::max(1, resolution);
    s->setup = [get, points = std::move(points), path, type, resolution](TweenState& s) {
        glm::vec3 start = get();
        std::vector<glm::vec3> way{start};
        // Relative points are offsets from the start value, not from one another.
        for (auto p : points) way.push_back(s.relative ? start + p : p);
        path->Build(way, type, resolution);
    };
    s->apply = [get = std::move(get), set = std::move(set), path](TweenState& s, float eased, int) {
        Write<glm::vec3>(s, get, set, path->At(eased));
    };
    return Tween(s);
}

Tween Tween::DelayedCall(Owner owner, float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // An empty sequence whose length is the delay. The runner keeps it alive once the temporary
    // handle is gone; a plain Kill drops the callback, while Complete runs it early.
    return Sequence(owner).AppendInterval(delay).OnComplete(std::move(callback)).SetIgnoreTimeScale(ignoreTimeScale);
}

// Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(Tween::Owner owner) {
    _state = NewState(owner, 0);
    _state->isSequence = true;
    // Linear replaces the default ease, which would otherwise bend the timing of the children.
    _state->ease = Ease::Linear;
}

// Starts the child at `time`, or together with the last added one when `join` is set. Appending
// tweens of 1 and 2 seconds and joining one of 0.5 gives starts 0, 1 and 1; the next append starts
// at 3.
Sequence& Sequence::Put(float time, const std::shared_ptr<TweenState>& child, bool join) {
    auto* s = _state.get();
    if (!s || !child) return *this;
    if (!s->active || s->started || child.get() == s || child->inSequence || child->started || !child->active) {
        Core::Log::Error("a sequence takes fresh tweens only, and only before it starts");
        return *this;
    }
    child->inSequence = true;
    // An endless child would leave the sequence without a finite length, so it plays once.
    if (child->loops < 0) child->loops = 1;
    float at = join ? s->lastStart : time;
    s->items.push_back({at, child, {}});
    s->lastStart = at;
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Put(_state ? _state->Cycle() : 0, tween.State(), false); }
Sequence& Sequence::Append(const Sequence& sequence) {
    return Put(_state ? _state->Cycle() : 0, sequence.State(), false);
}
Sequence& Sequence::Join(const Tween& tween) { return Put(0, tween.State(), true); }
Sequence& Sequence::Join(const Sequence& sequence) { return Put(0, sequence.State(), true); }
Sequence& Sequence::Insert(float time, const Tween& tween) { return Put(std::max(0.0f, time), tween.State(), false); }
Sequence& Sequence::Insert(float time, const Sequence& sequence) {
    return Put(std::max(0.0f, time), sequence.State(), false);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is not an item; it only extends `length`, and the next append starts after it.
    if (_state && !_state->started) _state->length = _state->Cycle() + std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!_state || _state->started) return *this;
    seconds = std::max(0.0f, seconds);
    // Computed before the items are shifted, since Cycle would otherwise already contain the shift
    // and add it twice.
    _state->length = _state->Cycle() + seconds;
    for (auto& item : _state->items) item.time += seconds;
    _state->lastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // lastStart is left alone, so a following Join still lines up with the last tween, not with
    // this callback.
    if (_state && !_state->started) _state->items.push_back({_state->Cycle(), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!_state || _state->started) return *this;
    time = std::max(0.0f, time);
    _state->items.push_back({time, nullptr, std::move(callback)});
    _state->length = std::max(_state->length, time);
    return *this;
}

// Runner -----------------------------------------------------------------------------------

int Tweens::KillByAddress(const void* target, bool complete) {
    auto tweens = Run().tweens;  // callbacks may add or kill tweens
    int killed = 0;
    for (auto& s : tweens) {
        // Children are skipped: they can be killed only through their sequence.
        if (!s->active || s->inSequence || s->target != target) continue;
        Tween(s).Kill(complete);
        ++killed;
    }
    return killed;
}

void Tweens::KillAll() {
    auto tweens = std::exchange(Run().tweens, {});
    // Only flags change, so neither onKill nor onComplete runs, and handles still held report the
    // tween as inactive.
    for (auto& s : tweens) {
        s->active = false;
        s->playing = false;
    }
}

Ease Tweens::DefaultEase() { return Run().defaultEase; }
// Affects only tweens created later, as NewState copies the ease into each one.
void Tweens::SetDefaultEase(Ease ease) { Run().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

std::size_t Tweens::ActiveCount() {
    auto& tweens = Run().tweens;
    // Paused tweens count, and so do finished ones with autoKill off; a sequence counts as one.
    return std::count_if(tweens.begin(), tweens.end(), [](auto& s) { return s->active && !s->inSequence; });
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    auto& runner = Run();
    ++runner.updating;
    // Tweens created by callbacks during this pass lie beyond `count` and first move in the next
    // update.
    std::size_t count = runner.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto s = runner.tweens[i];  // alive through its own callbacks
        if (!s->active || !s->playing || s->inSequence || s->complete) continue;
        if (s->OwnerGone()) {
            // onKill is skipped, because it may refer to the owner that is gone.
            KillNow(*s, false);
            continue;
        }
        // Holds the owner until the step is over, even if a callback releases the last other
        // reference to it.
        auto keepOwner = s->owner.lock();
        Safely(*s, [&] { Advance(*s, s->ignoreTimeScale ? unscaledDelta : scaledDelta); });
    }
    // Erasing inside a nested Update would shift entries under the outer loop's index. Children of
    // a sequence also leave the list here; the sequence's items keep them alive.
    if (--runner.updating == 0) std::erase_if(runner.tweens, [](auto& s) { return !s->active || s->inSequence; });
}

}  // namespace Quorlin::Stage
