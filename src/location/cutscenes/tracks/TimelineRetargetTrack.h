#pragma once

#include <string>

#include "base/Fields.h"
#include "location/cutscenes/tracks/MixerInput.h"

namespace Quorlin::Game {

/// One clip of a re-parenting track: at its start the target moves under the parent.
struct TimelineRetargetData {
    std::string targetObjPath;
    std::string parentObjPath;
    bool stayWorldPosition = false;
    /// Set once the clip acted in this play (each play copies the clip afresh).
    bool clipExecuted = false;
    void Bind(Core::Fields& fields);
};

/// Moves objects under new parents once per clip and play. A "Characters" parent path gets the
/// character's current model root, whose name varies by skin.
class TimelineRetargetMixer {
public:
    static constexpr const char* kClipLabel = "\u22D7";

    void ProcessFrame(MixerInputs<TimelineRetargetData> inputs);
    /// The path with its model-root part replaced by the character's first child.
    static std::string ResolveCharacterPath(const std::string& path);
};

}  // namespace Quorlin::Game
