/*
 * Keeps track kinds and clip kinds as two separate lists of names with factories, so that a name
 * read from text can become a new object. Adding a kind scans its list for the same name and then
 * appends; creating one scans the same list and calls the stored factory. Instance hands out one
 * shared registry, which already holds the built-in kinds when its first caller receives it.
 */
#include "stage/timeline/TimelineRegistry.h"

#include "base/Log.h"
#include "stage/timeline/ActivationTrack.h"
#include "stage/timeline/AnimationTrack.h"
#include "stage/timeline/AudioTrack.h"
#include "stage/timeline/ControlTrack.h"
#include "stage/timeline/SignalTrack.h"

namespace Quorlin::Stage {

TimelineRegistry& TimelineRegistry::Instance() {
    // Filling the registry inside the static's initializer means a registration made during static
    // initialization elsewhere finds the built-in names already taken, whatever the order of
    // source files. The lambda fills a local because calling Instance() here would re-enter the
    // same initializer.
    static TimelineRegistry registry = [] {
        // The stage's own kinds, named here so that no link drops them.
        TimelineRegistry built;
        built.RegisterTrack<AnimationTrack>();
        built.RegisterClip<AnimationTrackClip>();
        built.RegisterTrack<ActivationTrack>();
        built.RegisterClip<ActivationTrackClip>();
        built.RegisterTrack<ControlTrack>();
        built.RegisterClip<ControlTrackClip>();
        // The one built-in track registered without a clip kind.
        built.RegisterTrack<SignalTrack>();
        built.RegisterTrack<AudioTrack>();
        built.RegisterClip<AudioTrackClip>();
        return built;
    }();
    return registry;
}

bool TimelineRegistry::AddTrack(std::string name, std::function<Core::Shared<TimelineTrack>()> create) {
    // The first registration of a name wins: a second one is logged, returns false and leaves the
    // list as it was.
    for (auto& kind : _tracks)
        if (kind.name == name) {
            Core::Log::Error("timeline track kind '{}' is registered twice", name);
            return false;
        }
    _tracks.push_back({std::move(name), std::move(create)});
    return true;
}

bool TimelineRegistry::AddClip(std::string name, std::function<Core::Shared<TimelineClipAsset>()> create) {
    // Only clip names are compared, so a clip kind may share its name with a track kind.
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
