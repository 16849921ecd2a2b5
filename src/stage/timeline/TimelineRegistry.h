#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// Track kinds and clip kinds by name, so timeline files can name them. The built-in kinds are
/// registered by the stage; other folders register theirs in their source files.
class TimelineRegistry {
public:
    static TimelineRegistry& Instance();

    template <class T>
    bool RegisterTrack() {
        return AddTrack(std::string(T::StaticTypeName),
                        [] { return Core::Shared<TimelineTrack>(Core::MakeShared<T>()); });
    }
    template <class T>
    bool RegisterClip() {
        return AddClip(std::string(T::StaticTypeName),
                       [] { return Core::Shared<TimelineClipAsset>(Core::MakeShared<T>()); });
    }
    bool AddTrack(std::string name, std::function<Core::Shared<TimelineTrack>()> create);
    bool AddClip(std::string name, std::function<Core::Shared<TimelineClipAsset>()> create);
    /// A new track or clip asset of that kind; empty when the kind is unknown.
    Core::Shared<TimelineTrack> CreateTrack(std::string_view name) const;
    Core::Shared<TimelineClipAsset> CreateClip(std::string_view name) const;
    bool HasTrack(std::string_view name) const;
    bool HasClip(std::string_view name) const;

private:
    struct TrackKind {
        std::string name;
        std::function<Core::Shared<TimelineTrack>()> create;
    };
    struct ClipKind {
        std::string name;
        std::function<Core::Shared<TimelineClipAsset>()> create;
    };
    std::vector<TrackKind> _tracks;
    std::vector<ClipKind> _clips;
};

}  // namespace Quorlin::Stage

#define TIMELINE_REGISTER_JOIN2(a, b) a##b
#define TIMELINE_REGISTER_JOIN(a, b) TIMELINE_REGISTER_JOIN2(a, b)
/// In the track's source file, at namespace scope inside its namespace.
#define TIMELINE_REGISTER_TRACK(Type)                                                        \
    [[maybe_unused]] static const bool TIMELINE_REGISTER_JOIN(timelineTrack_, __COUNTER__) = \
        ::Quorlin::Stage::TimelineRegistry::Instance().RegisterTrack<Type>()
/// In the clip asset's source file, at namespace scope inside its namespace.
#define TIMELINE_REGISTER_CLIP(Type)                                                        \
    [[maybe_unused]] static const bool TIMELINE_REGISTER_JOIN(timelineClip_, __COUNTER__) = \
        ::Quorlin::Stage::TimelineRegistry::Instance().RegisterClip<Type>()
