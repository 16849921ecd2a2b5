#pragma once

#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"

/// Inside a behaviour class: TIMELINE_BEHAVIOUR(TimeMachineBehaviour) names its type and makes
/// its copy.
#define TIMELINE_BEHAVIOUR(Type)                                                                                       \
public:                                                                                                                \
    static constexpr std::string_view StaticTypeName = #Type;                                                          \
    std::string_view TypeName() const override { return StaticTypeName; }                                              \
    ::Quorlin::Core::Shared<::Quorlin::Stage::TimelineBehaviour> Copy() const override {                               \
        return ::Quorlin::Core::Shared<::Quorlin::Stage::TimelineBehaviour>(::Quorlin::Core::MakeShared<Type>(*this)); \
    }                                                                                                                  \
                                                                                                                       \
private:

namespace Quorlin::Stage {

class TimelinePlayable;

/// What one evaluation of a timeline graph hands its behaviours.
struct TimelineFrame {
    double time = 0;          ///< timeline time being shown
    double previousTime = 0;  ///< time of the evaluation before, in this graph
    double deltaTime = 0;     ///< timeline seconds since then (speed included); 0 on a jump
    float weight = 1;         ///< the playable's weight in its parent (clips: 1 while active)
    bool playing = false;     ///< the director plays (false for Evaluate without playing)
    bool seek = false;        ///< the time was set or evaluated directly, not reached by playing
    bool looped = false;      ///< playing wrapped from the end back to the start since the last frame
    bool first = false;       ///< the first evaluation after Play: markers at `time` itself count
    bool passing = false;     ///< a jump plays a clip it passed over, at that clip's end
};

/// The behaviour of one playable of a timeline graph: the data of a clip, or the mixer of a
/// track. A clip's behaviour is a copy of its clip's data template made for each graph, so its
/// state lives per play. Hooks run on the main thread during evaluation; an exception is logged
/// and the rest of the frame goes on.
class TimelineBehaviour : public Core::Object {
public:
    TimelineBehaviour() = default;
    ~TimelineBehaviour() override = default;

    /// The registered type name (clip data types as written in timeline files).
    virtual std::string_view TypeName() const = 0;
    /// A copy of this behaviour (the per-play copy of a clip's template).
    virtual Core::Shared<TimelineBehaviour> Copy() const = 0;
    /// The data fields that timeline files set (`key=value` on a clip line). Call the base first.
    virtual void Bind(Core::Fields& fields) { (void)fields; }

    /// When the graph starts playing or is first evaluated.
    virtual void OnGraphStart(TimelinePlayable& playable) { (void)playable; }
    /// When the graph stops or is destroyed (before OnPlayableDestroy).
    virtual void OnGraphStop(TimelinePlayable& playable) { (void)playable; }
    /// When the playable's clip becomes active.
    virtual void OnBehaviourPlay(TimelinePlayable& playable, const TimelineFrame& frame) {
        (void)playable, (void)frame;
    }
    /// When the playable's clip stops being active (also when the graph stops while it is).
    virtual void OnBehaviourPause(TimelinePlayable& playable, const TimelineFrame& frame) {
        (void)playable, (void)frame;
    }
    /// Every evaluated frame: mixers always, clip behaviours while their clip is active.
    /// `binding` is what the director binds the track to (a node or a component), or null.
    virtual void ProcessFrame(TimelinePlayable& playable, const TimelineFrame& frame, Core::Object* binding) {
        (void)playable, (void)frame, (void)binding;
    }
    /// When the graph goes: the last hook a behaviour gets.
    virtual void OnPlayableDestroy(TimelinePlayable& playable) { (void)playable; }

protected:
    /// Behaviours are copied field by field (TIMELINE_BEHAVIOUR's Copy); the copy is a new object.
    TimelineBehaviour(const TimelineBehaviour&) : Core::Object() {}
};

/// A behaviour that does nothing: the mixer of tracks that need none, the data of empty clips.
class EmptyTimelineBehaviour final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(EmptyTimelineBehaviour)
};

}  // namespace Quorlin::Stage
