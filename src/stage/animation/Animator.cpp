/*
 * Moves the playing layers through their clips on each update, fires the events passed on the way
 * and then poses the nodes. Advance tries the transitions, cuts the frame's step at clip ends so
 * that the rest goes to the next loop or state, and calls Fire before it moves the time. The
 * layers hold raw pointers into _list, so whoever replaces the list must clear or rebind them.
 * Event methods may call back into the animator, and _generation is how Fire notices that a state
 * changed under it.
 */
#include "stage/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "stage/animation/ClipPose.h"
#include "stage/animation/Clips.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Animator);

namespace {

// Two states with clips of no length that lead to each other on end use up no time, so without
// this bound the loop in Advance would never finish. Whatever step is left after 64 rounds is
// dropped.
constexpr int MaxStepsPerFrame = 64;  // loops and transitions taken in one update

}  // namespace

void Animator::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _states, _inline, _speed);
    MarkAsset(fields, "states", AssetKind::States);
    MarkAsset(fields, "inline", AssetKind::InlineStates);
}

void Animator::OnCreated() {
    EnsureLoaded();
    // The default state starts only when layer 0 is idle, so a state that is already playing is
    // kept.
    if (_list && !_list->defaultState.empty() && CurrentState().empty()) Play(_list->defaultState);
}

void Animator::OnUpdate() { Advance(Time::Delta()); }

void Animator::SetStates(std::shared_ptr<const AnimatorStates> states) {
    _list = std::move(states);
    _loaded = true;
    // The layers point into the list just replaced, so they go with it. The new generation also
    // stops a Fire that is running, should an event method have called this.
    _layers.clear();
    ++_generation;
}

void Animator::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    // The layers point into the old list: it stays alive until they point into the new one.
    auto old = std::move(_list);
    if (!_inline.empty()) {
        std::vector<TemplateError> errors;
        _list = std::make_shared<AnimatorStates>(AnimatorStates::Parse(_inline, Name() + "/Animator", &errors));
        for (auto& e : errors) Core::Log::Error("{}:{}: {}", e.file, e.line, e.reason);
    } else if (!_states.empty()) {
        _list = Clips::LoadStates(_states);
    }
    // Only the state pointers move to the new list. Clip, time and event marks stay, so a reload
    // after a field change doesn't restart playback.
    for (auto& layer : _layers) {
        if (!layer.state) continue;
        layer.state = _list ? _list->Find(layer.state->name) : nullptr;
        if (!layer.state) layer = Layer();  // the state is gone from the list: the layer stops
    }
}

bool Animator::HasState(std::string_view name) {
    EnsureLoaded();
    return _list && _list->Find(name) != nullptr;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _flags.find(name);
    return it != _flags.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

std::string_view Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= int(_layers.size()) || !_layers[layer].state) return {};
    return _layers[layer].state->name;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= int(_layers.size()) || !_layers[layer].state) return 0;
    auto& l = _layers[layer];
    float length = l.clip ? l.clip->length : 0;
    // With 5 seconds played of a looping 2 second clip this gives 2.5. A clip without length can't
    // be divided by, so it reads 0 until it has ended and 1 afterwards.
    return length > 0 ? l.played / length : (l.ended ? 1.0f : 0.0f);
}

void Animator::Play(std::string_view stateName, int layerIndex, float normalizedTime) {
    EnsureLoaded();
    const AnimatorStates::State* state = _list ? _list->Find(stateName) : nullptr;
    if (!state) {
        Core::Log::Error("animator on '{}' has no state '{}'", Name(), stateName);
        return;
    }
    layerIndex = std::max(0, layerIndex);
    if (layerIndex >= int(_layers.size())) _layers.resize(layerIndex + 1);
    auto& layer = _layers[layerIndex];
    if (normalizedTime == DefaultTime && layer.state == state) return;  // goes on playing
    auto clip = Clips::Load(state->clip);
    float length = clip ? clip->length : 0;
    // The share of the clip becomes seconds: 0.5 of a 2 second clip starts at 1. Negative values
    // start at 0, and the infinite default must be swapped for 0 before it is multiplied.
    Enter(layer, *state, std::max(0.0f, normalizedTime == DefaultTime ? 0.0f : normalizedTime) * length);
    ApplyPose(layer);
}

void Animator::Enter(Layer& layer, const AnimatorStates::State& state, float time) {
    layer.state = &state;
    layer.clip = Clips::Load(state.clip);
    float length = layer.clip ? layer.clip->length : 0;
    bool loop = layer.clip && layer.clip->loop && length > 0;
    layer.played = time;
    // Entering a 2 second loop at 5 seconds gives time 1 while played stays 5. A clip that doesn't
    // loop is held at its last moment instead.
    layer.time = loop ? std::fmod(time, length) : std::min(time, length);
    // A clip without length is not ended on entry, so the next Advance still fires its events at 0
    // and tries its end transitions.
    layer.ended = !loop && time >= length && length > 0 && time > 0;
    layer.fresh = true;
    ++_generation;
}

bool Animator::TakeTransition(Layer& layer, bool atEnd) {
    using Condition = AnimatorStates::Transition::Condition;
    if (!_list || !layer.state) return false;
    // The order of the list is the priority: the first transition that holds and has a known
    // target is taken, and the rest wait for another call.
    for (auto& t : _list->transitions) {
        if (t.from != "*" && t.from != layer.state->name) continue;
        // Without this a flag that stays set would restart the state at every update through its
        // "*" transition.
        if (t.from == "*" && t.to == layer.state->name) continue;
        bool take = false;
        switch (t.condition) {
            case Condition::End:
                take = atEnd;
                break;
            case Condition::Set: {
                auto trigger = _triggers.find(t.parameter);
                take = trigger != _triggers.end() || GetBool(t.parameter);
                // A trigger is used up when it is tested here, so it can't move a second layer as
                // well. A flag of the same name stays set.
                if (trigger != _triggers.end()) _triggers.erase(trigger);
                break;
            }
            case Condition::NotSet:
                take = !GetBool(t.parameter);
                break;
            case Condition::Greater:
                take = GetFloat(t.parameter) > t.threshold;
                break;
            case Condition::Less:
                take = GetFloat(t.parameter) < t.threshold;
                break;
        }
        if (!take) continue;
        if (auto* to = _list->Find(t.to)) {
            Enter(layer, *to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    EnsureLoaded();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        auto* layer = &_layers[i];
        if (!layer->state) continue;
        // Tried before time moves, so a new state gets the whole step, scaled by its own speed on
        // the next line. End transitions wait until the clip's end is reached below.
        TakeTransition(*layer, false);
        float step = std::max(0.0f, seconds * _speed * layer->state->speed);
        for (int guard = 0; guard < MaxStepsPerFrame && step > 0; ++guard) {
            float length = layer->clip ? layer->clip->length : 0;
            bool loop = layer->clip && layer->clip->loop && length > 0;
            float to = layer->time + step;
            if (!loop && to >= length) {
                if (layer->ended) {
                    layer->played += step;
                    break;
                }
                // At 0.9 of a 1 second clip, a step of 0.3 uses 0.1 to reach the end and leaves
                // 0.2 for the state that an end transition enters.
                float used = length - layer->time;
                if (!Fire(*layer, layer->time, length, layer->fresh)) return;  // gone, or replayed
                layer = &_layers[i];
                layer->time = length;
                layer->played += used;
                layer->fresh = false;
                layer->ended = true;
                step -= used;
                if (!TakeTransition(*layer, true)) {
                    layer->played += step;
                    break;
                }
                continue;
            }
            if (loop && to >= length) {
                float used = length - layer->time;
                if (!Fire(*layer, layer->time, length, layer->fresh)) return;
                layer = &_layers[i];
                layer->played += used;
                step -= used;
                layer->time = 0;
                // The event at 0 belongs to the new loop too, so the next Fire must include its
                // start. A 2 second loop at 1.5 with a step of 3 uses 0.5, then 2, and stops at
                // 0.5.
                layer->fresh = true;
                TakeTransition(*layer, true);
                continue;
            }
            if (!Fire(*layer, layer->time, to, layer->fresh)) return;
            layer = &_layers[i];
            layer->time = to;
            layer->played += step;
            layer->fresh = false;
            break;
        }
        if (IsDestroyed()) return;
        ApplyPose(_layers[i]);
    }
}

// Fires the events in (from, to], or [from, to] when `inclusive`. False when the animator is
// gone or its state was changed by an event (the caller then stops).
bool Animator::Fire(Layer& layer, float from, float to, bool inclusive) {
    if (!layer.clip) return true;
    auto clip = layer.clip;  // an event may replace the layer's clip
    auto generation = _generation;
    for (auto& event : clip->events) {
        // The open start keeps an event from firing twice: with steps from 0.9 to 1 and from 1 to
        // 1.1, an event at 1 fires in the first only.
        bool hit = (inclusive ? event.time >= from : event.time > from) && event.time <= to;
        if (!hit) continue;
        CallEvent(event);
        if (IsDestroyed() || !GetNode().ActiveInHierarchy() || generation != _generation) return false;
    }
    return true;
}

void Animator::CallEvent(const ClipEvent& event) {
    auto& node = GetNode();
    // Collected before the first call, because a called method may change the node's component
    // list while it would still be walked. The search ends at the first component that takes the
    // call.
    std::vector<Ref<Component>> targets;
    for (auto& c : node.Components())
        if (!c->IsDestroyed() && (event.component.empty() || c->TypeName() == event.component)) targets.emplace_back(c);
    for (auto& target : targets) {
        auto* component = target.Get();
        if (!component || component->IsDestroyed()) continue;
        bool called = false;
        Core::Log::Guard([&] { called = CallMethod(*component, event.method, event.argument); });
        if (called) return;
    }
    Core::Log::Error("clip event '{}' on '{}': no component lists it", event.method, node.Path());
}

void Animator::ApplyPose(const Layer& layer) {
    if (!layer.clip || IsDestroyed()) return;
    ClipPose::Apply(*layer.clip, layer.time, GetNode(), layer.targets);
}

}  // namespace Quorlin::Stage
