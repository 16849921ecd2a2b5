#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/templates/TemplateError.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClip.h"

namespace Quorlin::Stage {

class Node;
class Timeline;
class TimelineGraph;

/// One row of a timeline: a name, a mute flag, its clips, and the factory of the mixer that runs
/// over them every evaluated frame. Built-in kinds (AnimationTrack, ActivationTrack,
/// ControlTrack, SignalTrack, AudioTrack, GroupTrack) live beside it; other folders register
/// their own kinds with TIMELINE_REGISTER_TRACK. The track is asset data shared by every
/// director that plays its timeline: its mute flag and anything a kind keeps on it last across
/// plays.
class TimelineTrack : public Core::Object {
public:
    /// The registered type name, as written in timeline files.
    virtual std::string_view TypeName() const = 0;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// A muted track is left out of graphs built from then on (RebuildGraph applies it at once).
    bool Muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    /// Muted itself or inside a muted group.
    bool MutedInHierarchy() const;
    /// The group holding the track; empty at the root.
    Core::Ref<TimelineTrack> Parent() const { return _parent; }
    std::span<const Core::Shared<TimelineTrack>> Children() const { return _children; }
    /// Clips in order of their start.
    std::span<const Core::Shared<TimelineClip>> Clips() const { return _clips; }
    /// The end of its last clip (groups: of their children's).
    virtual double End() const;
    /// Whether the track is an output of the timeline (bindable, with a mixer); groups are not.
    virtual bool HasOutput() const { return true; }
    /// The clip kinds (registered clip type names) the track takes; the first is the one a clip
    /// line without a kind gets. Empty: the track takes no clips.
    virtual std::vector<std::string_view> ClipKinds() const { return {}; }
    /// The mixer of this track in a new graph, over `inputCount` inputs, one per clip in order.
    /// It may relabel the clips. The default mixer does nothing.
    virtual Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount);
    /// Whether a jump (a seek, a loop, or a graph's first frame past its start) plays each clip it
    /// passes over once at its end before the frame, so once-only effects of those clips happen.
    /// Off for kinds whose clips act while they run (sounds, captions, time jumps).
    virtual bool ReplaysPassedClips() const { return false; }
    /// Fields the track line sets (`key=value`); the base binds `muted`.
    virtual void Bind(Core::Fields& fields);
    /// A line inside the track that is not a clip: true when the kind reads it (faults go to
    /// `errors`), false when it is not the kind's.
    virtual bool ReadStatement(const std::vector<std::string>& words, int line, std::vector<TemplateError>& errors) {
        (void)words, (void)line, (void)errors;
        return false;
    }
    /// Once the whole file is read: faults of names the track gives that the timeline must hold
    /// (tracks it binds by name, markers it jumps to), each with its line, to `errors`.
    virtual void Validate(const Timeline& timeline, std::vector<TemplateError>& errors) const {
        (void)timeline, (void)errors;
    }
    /// The line of the timeline file that wrote it (0 for tracks made in code).
    int Line() const { return _line; }
    /// The node a binding stands for: the node itself, or a component's node; null otherwise.
    static Node* BoundNode(Core::Object* binding);

    /// Adds a clip, kept in order of start.
    void AddClip(Core::Shared<TimelineClip> clip);
    /// Adds a child track (groups).
    void AddChild(Core::Shared<TimelineTrack> child);

private:
    friend class TimelineReader;
    std::string _name;
    bool _muted = false;
    Core::Ref<TimelineTrack> _parent;
    std::vector<Core::Shared<TimelineTrack>> _children;
    std::vector<Core::Shared<TimelineClip>> _clips;
    int _line = 0;
};

}  // namespace Quorlin::Stage

/// Inside a track class: TIMELINE_TRACK(TimeMachineTrack) names its type for timeline files.
/// Register it once in a source file with TIMELINE_REGISTER_TRACK (see TimelineRegistry.h).
#define TIMELINE_TRACK(Type)                                              \
public:                                                                   \
    static constexpr std::string_view StaticTypeName = #Type;             \
    std::string_view TypeName() const override { return StaticTypeName; } \
                                                                          \
private:
