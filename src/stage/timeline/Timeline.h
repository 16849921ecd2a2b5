#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/templates/TemplateError.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// One output of a timeline: a track a director can bind, named by the track's name.
struct TimelineOutput {
    std::string streamName;
    Core::Ref<TimelineTrack> track;
};

/// A timeline asset: tracks of clips (and groups of tracks) over a duration, read from a text
/// file a person can edit (see docs/stage.md). Directors play it; its tracks are shared by every
/// director that plays it.
class Timeline final : public Core::Object {
public:
    explicit Timeline(std::string name) : _name(std::move(name)) {}

    /// The file's name without folder and extension ("Before_1").
    const std::string& Name() const { return _name; }
    /// The duration the file gives, else the end of its last clip or marker.
    double Duration() const;
    void SetDuration(double seconds) { _duration = seconds; }
    std::span<const Core::Shared<TimelineTrack>> RootTracks() const { return _tracks; }
    void AddTrack(Core::Shared<TimelineTrack> track);
    /// Every track with an output, depth first in file order (groups are walked, not listed).
    std::vector<Core::Ref<TimelineTrack>> OutputTracks() const;
    /// The outputs, in the order of OutputTracks.
    std::vector<TimelineOutput> Outputs() const;
    /// The first output track of that name; empty when none.
    Core::Ref<TimelineTrack> FindTrack(std::string_view name) const;

    /// Reads a timeline file; faults go to `errors` (with `name` as the file) and leave out the
    /// line that has them. `name` may carry folders ("story/Before_1"); Name() keeps the last part.
    static Core::Shared<Timeline> Parse(std::string_view text, std::string_view name,
                                        std::vector<TemplateError>* errors = nullptr);

private:
    std::string _name;
    double _duration = -1;  // unset
    std::vector<Core::Shared<TimelineTrack>> _tracks;
};

}  // namespace Quorlin::Stage
