#pragma once

#include <string>

#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// Plays sounds during its clips through the bound AudioSource (or one on the bound node); an
/// unbound track plays through a source of its own on the director's node. Sounds start only
/// while the director plays, at the clip's place when play enters a clip part way.
class AudioTrack final : public TimelineTrack {
    TIMELINE_TRACK(AudioTrack)
public:
    std::vector<std::string_view> ClipKinds() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
};

/// One sound: `sound=kit/click volume=0.8 loop=true`.
class AudioTrackClip final : public TimelineClipAsset {
    TIMELINE_CLIP(AudioTrackClip)
public:
    void Bind(Core::Fields& fields) override;
    Core::Shared<TimelineBehaviour> CreatePlayable(TimelineGraph& graph, Node& owner) override;
    std::string DefaultDisplayName() const override { return sound; }

    std::string sound;
    float volume = 1;
    bool loop = false;
};

}  // namespace Quorlin::Stage
