#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// A signal at a moment of a SignalTrack: `signal 6.5 Skip argument="text" retroactive=true`.
struct SignalMarker {
    double time = 0;
    std::string name;
    std::string argument;      ///< handed to the reacting method (a number when it reads as one)
    bool retroactive = false;  ///< also fires when play starts or jumps past it
    bool emitOnce = false;     ///< fires at most once per graph, loops included
    int line = 0;

    void Bind(Core::Fields& fields);
};

/// Sends its signals to the SignalReceivers of the bound node, each time playing crosses one
/// (a loop crosses again; a jump of the time does not).
class SignalTrack final : public TimelineTrack {
    TIMELINE_TRACK(SignalTrack)
public:
    const std::vector<SignalMarker>& Markers() const { return _markers; }
    void AddMarker(SignalMarker marker);
    double End() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
    bool ReadStatement(const std::vector<std::string>& words, int line, std::vector<TemplateError>& errors) override;

private:
    std::vector<SignalMarker> _markers;  // in order of time
};

}  // namespace Quorlin::Stage
