#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Stage {

/// A named anchor as written in templates: `anchor="top"`, `anchor="bottom-left"`, `anchor="stretch"`.
///
/// Single points (center, top, bottom, left, right, top-left, top-right, bottom-left,
/// bottom-right) put both anchors and the pivot on that point of the parent. Stretches fill the
/// parent along one or both axes: stretch (both), stretch-x (width, centred vertically),
/// stretch-y (height, centred horizontally), stretch-top / stretch-bottom (width, on that edge),
/// stretch-left / stretch-right (height, on that edge).
struct AnchorPreset {
    glm::vec2 min{0.5f};
    glm::vec2 max{0.5f};
    glm::vec2 pivot{0.5f};
    /// `at` measures inward from an edge anchor: on a top anchor "0 60" is 60 units down, on a
    /// right anchor "40 0" is 40 units to the left. The sign to apply on each axis.
    glm::vec2 inward{1.0f};
};

std::optional<AnchorPreset> ParseAnchorPreset(std::string_view name);

/// "880 640" (a single number sets both); empty on anything else.
std::optional<glm::vec2> ParseVector2(std::string_view text);

/// The rectangle attributes a template may put on a node: size, anchor, at, pivot.
/// Applying them in any order gives the same result. On a stretched axis `size` is what is
/// added to the parent's length ("-96 0" leaves a margin of 48 on each side).
struct RectAttributes {
    std::optional<glm::vec2> size;
    std::optional<AnchorPreset> anchor;
    std::optional<glm::vec2> at;
    std::optional<glm::vec2> pivot;

    /// Takes one attribute; false when the name is not a rectangle attribute. A bad value
    /// sets `error` and returns true (the attribute was ours).
    bool Read(std::string_view name, std::string_view value, std::string& error);

    /// What the attributes make of a rectangle, starting from the given values.
    struct Result {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Result Apply(Result current) const;
};

}  // namespace Quorlin::Stage
