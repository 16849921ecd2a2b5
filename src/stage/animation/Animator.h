#pragma once

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stage/animation/AnimatorStates.h"
#include "stage/animation/Clip.h"
#include "stage/animation/ClipPose.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Plays clips on its node and the nodes below it, as named states with transitions driven
/// by triggers, flags and floats. Clip events call methods that components of its node list
/// with METHODS, each exactly once when playback passes its time (also at the first and the
/// last moment of the clip); a state played at speed 0 shows its pose but fires nothing.
///
///     <Animator states="kit/Window"/>            a state list by name
///     <Animator inline="state Show kit/WindowShow; state Hide kit/WindowHide"/>
class Animator : public Component {
    STAGE_COMPONENT(Animator)
public:
    /// Plays `state` on `layer` from `normalizedTime` (0 = its start). With the default time the
    /// state starts from 0 unless it is already playing on that layer, which then goes on.
    /// The pose is applied at once; events wait for the next update.
    void Play(std::string_view state, int layer = 0, float normalizedTime = DefaultTime);
    static constexpr float DefaultTime = -std::numeric_limits<float>::infinity();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { _flags[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;

    /// Whether the state list holds a state of that name.
    bool HasState(std::string_view name);
    /// The state playing on the layer; empty when none.
    std::string_view CurrentState(int layer = 0) const;
    /// Time in the state's clip divided by its length (above 1 once a clip has ended or looped).
    float NormalizedTime(int layer = 0) const;
    /// Sets the states directly (tests, code-built animators).
    void SetStates(std::shared_ptr<const AnimatorStates> states);
    /// Moves every layer on by `seconds` of game time, times the speed. Called by OnUpdate.
    void Advance(float seconds);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnFieldsChanged() override { _loaded = false; }

private:
    struct Layer {
        const AnimatorStates::State* state = nullptr;
        std::shared_ptr<const Clip> clip;
        float time = 0;      // within the current loop of the clip
        float played = 0;    // loops included, for NormalizedTime
        bool fresh = false;  // events at the current time have not fired yet
        bool ended = false;
        mutable ClipPose::Targets targets;  // what the clip's tracks lead to, found once
    };

    void EnsureLoaded();
    void Enter(Layer& layer, const AnimatorStates::State& state, float time);
    bool TakeTransition(Layer& layer, bool atEnd);
    bool Fire(Layer& layer, float from, float to, bool inclusive);
    void ApplyPose(const Layer& layer);
    void CallEvent(const ClipEvent& event);

    std::string _states;  // a state list by name
    std::string _inline;  // or written in place
    float _speed = 1;
    bool _loaded = false;
    std::shared_ptr<const AnimatorStates> _list;
    std::vector<Layer> _layers;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, bool, std::less<>> _flags;
    std::map<std::string, float, std::less<>> _floats;
    std::uint64_t _generation = 0;  // bumped by every state change, so events can tell
};

}  // namespace Quorlin::Stage
