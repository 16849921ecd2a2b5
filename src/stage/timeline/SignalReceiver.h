#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Reacts to the signals of timeline signal tracks bound to its node: each reaction names a
/// signal and the method of a component of this node that it calls (listed with METHODS), with
/// the signal's argument. Code can listen to every signal through Received.
///
///     <SignalReceiver reactions="Skip=SkipCutsceneReceiver.Notify Wave=Greeter.Wave"/>
class SignalReceiver : public Component {
    STAGE_COMPONENT(SignalReceiver)
public:
    /// Adds a reaction: `signal` calls `method` ("Type.Method", or "Method" for the first
    /// component that lists it).
    void AddReaction(std::string signal, std::string method);
    /// Called by signal tracks: runs the reactions of `signal`, then raises Received.
    void Notify(const std::string& signal, const Core::MethodArgument& argument);

    Core::Event<const std::string&, const Core::MethodArgument&> Received;

    void Bind(Core::Fields& fields) override;

private:
    std::vector<std::string> _reactions;  // "Signal=Type.Method"
};

}  // namespace Quorlin::Stage
