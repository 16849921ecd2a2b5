#include "stage/timeline/TimelineRegistry.h"

#include "base/Log.h"

namespace Quorlin::Stage {

TimelineRegistry& TimelineRegistry::Instance() {
    static TimelineRegistry registry;
    return registry;
}

bool TimelineRegistry::AddTrack(std::string name, std::function<Core::Shared<TimelineTrack>()> create) {
    for (auto& kind : _tracks)
        if (kind.name == name) {
            Core::Log::Error("timeline track kind '{}' is registered twice", name);
            return false;
        }
    _tracks.push_back({std::move(name), std::move(create)});
    return true;
}

bool TimelineRegistry::AddClip(std::string name, std::function<Core::Shared<TimelineClipAsset>()> create) {
    for (auto& kind : _clips)
        if (kind.name == name) {
            Core::Log::Error("timeline clip kind '{}' is registered twice", name);
            return false;
        }
    _clips.push_back({std::move(name), std::move(create)});
    return true;
}

Core::Shared<TimelineTrack> TimelineRegistry::CreateTrack(std::string_view name) const {
    for (auto& kind : _tracks)
        if (kind.name == name) return kind.create();
    return {};
}

Core::Shared<TimelineClipAsset> TimelineRegistry::CreateClip(std::string_view name) const {
    for (auto& kind : _clips)
        if (kind.name == name) return kind.create();
    return {};
}

bool TimelineRegistry::HasTrack(std::string_view name) const {
    for (auto& kind : _tracks)
        if (kind.name == name) return true;
    return false;
}

bool TimelineRegistry::HasClip(std::string_view name) const {
    for (auto& kind : _clips)
        if (kind.name == name) return true;
    return false;
}

}  // namespace Quorlin::Stage
