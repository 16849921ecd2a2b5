#pragma once

#include "stage/animation/Clip.h"

namespace Quorlin::Stage {

class Node;

/// Puts the pose of a clip at a moment on a node and the nodes below it: the shared step of the
/// animators and the timelines' animation tracks.
class ClipPose {
public:
    /// Applies every track of `clip` at `time` (clamped to its keys) below `root`; tracks whose
    /// path leads nowhere are passed over. Stops early when `root` is destroyed meanwhile.
    static void Apply(const Clip& clip, float time, Node& root);
};

}  // namespace Quorlin::Stage
