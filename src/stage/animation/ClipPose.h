#pragma once

#include <vector>

#include "base/Ref.h"
#include "stage/animation/Clip.h"

namespace Quorlin::Stage {

class Component;
class Node;

/// Puts the pose of a clip at a moment on a node and the nodes below it: the shared step of the
/// animators and the timelines' animation tracks.
class ClipPose {
public:
    /// Applies every track of `clip` at `time` (clamped to its keys) below `root`; tracks whose
    /// path leads nowhere are passed over. Stops early when `root` is destroyed meanwhile.
    static void Apply(const Clip& clip, float time, Node& root);

    /// What a clip's tracks lead to below one root, kept by whoever poses that clip frame after
    /// frame: each path is looked up once and held while its node lives (a node destroyed, or not
    /// there yet, is looked up again). Another clip or root starts afresh.
    class Targets {
    public:
        void Reset() { _clip = nullptr; }

    private:
        friend class ClipPose;
        struct Target {
            Core::Ref<Node> node;
            Core::Ref<Component> component;  // of a field track
        };
        const Clip* _clip = nullptr;
        Core::Ref<Node> _root;
        std::vector<Target> _targets;
    };
    /// Apply with the tracks' nodes and components kept in `targets`.
    static void Apply(const Clip& clip, float time, Node& root, Targets& targets);
};

}  // namespace Quorlin::Stage
