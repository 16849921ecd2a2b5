#pragma once

#include "stage/canvas/layout/LayoutMath.h"

namespace Quorlin::Stage {

class Node;

/// Something that reports its own lengths to a parent layout: images, texts, layout groups.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Min, preferred and flexible length along axis 0 (width) or 1 (height).
    virtual LayoutSizes LayoutSizesOn(int axis) = 0;
};

/// Runs the layouts. A change marks the nearest layout root; the marked roots are rebuilt once
/// a frame before drawing (RebuildPending), or at once with ForceRebuild.
class LayoutRebuilder {
public:
    /// Rebuilds the layouts of `root` and everything below it now: widths first, then heights.
    static void ForceRebuild(Node& root);
    /// Notes that a node's layout may be stale; cheap, called from many places.
    static void MarkForRebuild(Node& node);
    /// Rebuilds what was marked since the last call.
    static void RebuildPending();
    /// The lengths a parent layout sees for a node: the largest of its layout sources, then the
    /// overrides of its LayoutElement.
    static LayoutSizes SizesOf(Node& node, int axis);
    /// Whether a layout leaves the node out (inactive, no rectangle, or ignore-layout).
    static bool IgnoredByLayout(const Node& node);
};

}  // namespace Quorlin::Stage
