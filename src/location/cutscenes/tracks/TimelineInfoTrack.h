#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class TimelineDirector;
}

namespace Quorlin::Game {

/// What one track was bound to when the timeline was made: the track's name and the scene path
/// of its object (names from the scene root joined by "/"; empty when not an object).
struct TLInfo {
    std::string bindingName;
    std::string bingingObject;
    void Bind(Core::Fields& fields);
};

/// The binding record of a timeline, read by the cutscene player to bind every other track to
/// the live scene. It does nothing at play time.
class TimelineInfoTrack {
public:
    Core::Ref<Stage::TimelineDirector> director;
    std::vector<TLInfo> info;

    /// The entry of a track (output stream) name, or none.
    const TLInfo* Find(const std::string& bindingName) const;
};

}  // namespace Quorlin::Game
