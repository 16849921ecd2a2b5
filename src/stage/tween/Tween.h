#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/tween/Ease.h"

namespace Quorlin::Core {
class Object;
}

namespace Quorlin::Stage {

/// How a looping tween starts its next cycle.
enum class LoopType { Restart, Yoyo, Incremental };
/// `Fast` takes the short way round (correcting the change by 360 degrees once); `Beyond360`
/// turns by the full difference.
enum class RotateMode { Fast, Beyond360 };
/// How a path passes through its way points.
enum class PathType { Linear, CatmullRom };
/// Restricts a vector or colour tween to one component (x, y, z, or w = alpha).
enum class Axis { None, X, Y, Z, W };

/// The end value of a one-axis shortcut: `value` on `axis` (X, Y or Z) and zero elsewhere; the
/// tween then sets the same axis, so the other components keep what they hold.
glm::vec3 OnAxis(Axis axis, float value);

struct TweenState;
class Tween;
class Sequence;

/// The options and controls that tweens and sequences share. Every call is harmless on an
/// empty handle or a tween that has ended. Setters return the handle for chaining.
template <class Self>
class TweenControls {
public:
    /// Out-quad (the default ease) unless set; sequences default to linear.
    Self& SetEase(Ease ease);
    /// Back eases take the overshoot; elastic eases the amplitude and period.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    /// Seconds before the tween starts and reads its start values.
    Self& SetDelay(float seconds);
    /// -1 loops forever (counts as one loop inside a sequence).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    /// Values are rounded to whole numbers.
    Self& SetSnapping(bool snapping = true);
    Self& SetAxis(Axis axis);
    Self& SetRotateMode(RotateMode mode);
    /// Runs on real time, whatever the time scale.
    Self& SetIgnoreTimeScale(bool ignore = true);
    /// Killed when complete (the default); otherwise it stays and can be restarted or moved.
    Self& SetAutoKill(bool autoKill);
    /// What Tweens::KillTarget finds this tween by; the owner unless set.
    Self& SetTarget(const Core::Object& target);
    template <class T>
    Self& SetTarget(const Core::Ref<T>& target) {
        const T* object = target.Get();
        return object ? SetTarget(static_cast<const Core::Object&>(*object)) : Me();
    }

    // Callbacks run on the main thread inside the tween update, only while the owner lives.
    Self& OnStart(std::function<void()> callback);  ///< after the delay, when start values are read
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);  ///< at the end of every loop
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    /// Ends the tween where it is; no callback but on-kill runs. With `complete`, end values are
    /// set and on-complete runs first, but no callback inserted into a sequence.
    void Kill(bool complete = false);
    /// Moves to the end; with `withCallbacks` the callbacks on the way run too. On-complete runs.
    void Complete(bool withCallbacks = true);
    /// Moves to `time` seconds (loops included, delay not) without callbacks; paused unless `andPlay`.
    void Goto(float time, bool andPlay = false);
    void Pause();
    void Play();
    /// Back to the start, playing (the tween must not be auto-killed yet).
    void Restart();

    /// Not killed (a completed tween without auto-kill stays active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsRelative() const;
    /// Seconds of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    /// How far the current loop has come in [0, 1], counted backwards in the back half of a yoyo.
    float ElapsedDirectionalPercentage() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<TweenState>& State() const { return _state; }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    std::shared_ptr<TweenState> _state;
};

/// Whom a tween or sequence belongs to: an object made with MakeShared (`this`, a node), or
/// `Tween::Unowned` for process-wide code. A null owner, or one not made with MakeShared,
/// makes the tween functions throw std::invalid_argument.
class TweenOwner {
public:
    TweenOwner(const Core::Object* object) : _object(object) {}
    const Core::Object* Object() const { return _object; }
    bool IsUnowned() const { return _unowned; }
    static TweenOwner None() {
        TweenOwner owner(nullptr);
        owner._unowned = true;
        return owner;
    }

private:
    const Core::Object* _object;
    bool _unowned = false;
};

/// A handle to one tween. Copies refer to the same tween. Every tween names its owner: it is
/// skipped once the owner is gone (or destroyed) and keeps it alive while it runs.
///
///     node->DOScale(1.2f, 0.15f).SetEase(Ease::OutBack);
///     Tween::To(this, [this] { return _alpha; }, [this](float a) { _alpha = a; }, 1.0f, 0.3f);
class Tween : public TweenControls<Tween> {
public:
    using Owner = TweenOwner;
    /// The owner of a tween that belongs to nothing that can go away.
    static inline const TweenOwner Unowned = TweenOwner::None();

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) { _state = std::move(state); }

    static Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(Owner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                    float duration);
    static Tween To(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                    float duration);
    static Tween To(Owner owner, std::function<Core::Color()> get, std::function<void(Core::Color)> set,
                    Core::Color end, float duration);
    /// Spherical interpolation between rotations.
    static Tween To(Owner owner, std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::quat end,
                    float duration);
    /// Only the alpha of a colour changes.
    static Tween ToAlpha(Owner owner, std::function<Core::Color()> get, std::function<void(Core::Color)> set,
                         float endAlpha, float duration);
    /// Euler angles in degrees, the short way round unless SetRotateMode(Beyond360).
    static Tween Rotate(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                        glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    /// Shakes away from the start towards `punch` and back, `vibrato` times, ending where it began.
    /// `elasticity` (0..1) is how far it swings past the start on the way back.
    static Tween Punch(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    /// Moves to `end` in `jumps` hops of height `power` (on y).
    static Tween Jump(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                      float power, int jumps, float duration);
    /// Moves from the start value through the way points; `resolution` (at least 1) samples per
    /// segment measure a curved path so that it runs at an even speed.
    static Tween Path(Owner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                      std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    /// Calls `callback` after `delay` seconds (real seconds unless `ignoreTimeScale` is false).
    static Tween DelayedCall(Owner owner, float delay, std::function<void()> callback, bool ignoreTimeScale = true);
};

/// Tweens and callbacks on one time line. A sequence owns the tweens put into it; they must
/// be fresh (not yet started). Its ease applies to the whole time line and defaults to linear.
///
///     _sequence = Sequence(this).Append(_lid->DOScale(1.2f, 0.15f)).AppendCallback([this] { Show(); });
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(Tween::Owner owner);

    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    /// Starts together with the last appended, joined or inserted item.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& Insert(float time, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    /// Shifts everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    operator Tween() const { return Tween(_state); }

private:
    Sequence& Put(float time, const std::shared_ptr<TweenState>& child, bool join);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace Quorlin::Stage
