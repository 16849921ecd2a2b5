#pragma once

#include <memory>
#include <string>

#include "stage/animation/Clip.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// Animates the bound node and the nodes below it with animation clips: transforms, activity and
/// component fields such as a camera's orthographic size and viewport. Before its first clip the
/// track shows that clip's first pose, after a clip its last pose until the next one starts, so a
/// jump over clips still leaves their end state.
class AnimationTrack final : public TimelineTrack {
    TIMELINE_TRACK(AnimationTrack)
public:
    std::vector<std::string_view> ClipKinds() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
};

/// One animation clip on an AnimationTrack: a clip file by name (`clip=story/EmmaWalk`) or keys
/// written under the clip's line in clip syntax (`keys` ... `end`).
class AnimationTrackClip final : public TimelineClipAsset {
    TIMELINE_CLIP(AnimationTrackClip)
public:
    void Bind(Core::Fields& fields) override;
    Core::Shared<TimelineBehaviour> CreatePlayable(TimelineGraph& graph, Node& owner) override;
    std::string DefaultDisplayName() const override;
    bool ReadKeys(std::string_view text, std::string_view file, int firstLine,
                  std::vector<TemplateError>& errors) override;
    /// The clip it plays (loaded once); null when it names none or a missing one.
    std::shared_ptr<const Clip> GetClip();
    const std::string& ClipName() const { return _clip; }
    /// Keys written under the clip's line, their text and the file line of the first.
    bool HasKeys() const { return _inline != nullptr; }
    const std::string& KeysText() const { return _keysText; }
    int KeysLine() const { return _keysLine; }

private:
    std::string _clip;
    std::shared_ptr<const Clip> _loaded;
    std::shared_ptr<const Clip> _inline;
    std::string _keysText;
    int _keysLine = 0;
};

}  // namespace Quorlin::Stage
