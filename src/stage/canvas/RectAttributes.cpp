/*
 * Turns template text into rectangle values in two stages. Read parses one attribute at a time
 * into an optional slot, and Apply later lays the filled slots over a starting rectangle. Because
 * the anchor's signs meet the position only in Apply, it does not matter which of the two was read
 * first.
 */
#include "stage/canvas/RectAttributes.h"

#include <array>
#include <cctype>
#include <charconv>

namespace Quorlin::Stage {

namespace {

struct NamedPreset {
    std::string_view name;
    AnchorPreset preset;
};

constexpr float Lo = 0.0f, Mid = 0.5f, Hi = 1.0f;

// Each row gives min, max, pivot and inward. Hi on y is the top edge, so rows anchored there carry
// -1 on y. Keep the array size equal to the rows: a spare entry would have an empty name, which an
// empty attribute would match.
const std::array<NamedPreset, 16> Presets = {{
    {"center", {{Mid, Mid}, {Mid, Mid}, {Mid, Mid}, {1, 1}}},
    {"top", {{Mid, Hi}, {Mid, Hi}, {Mid, Hi}, {1, -1}}},
    {"bottom", {{Mid, Lo}, {Mid, Lo}, {Mid, Lo}, {1, 1}}},
    {"left", {{Lo, Mid}, {Lo, Mid}, {Lo, Mid}, {1, 1}}},
    {"right", {{Hi, Mid}, {Hi, Mid}, {Hi, Mid}, {-1, 1}}},
    {"top-left", {{Lo, Hi}, {Lo, Hi}, {Lo, Hi}, {1, -1}}},
    {"top-right", {{Hi, Hi}, {Hi, Hi}, {Hi, Hi}, {-1, -1}}},
    {"bottom-left", {{Lo, Lo}, {Lo, Lo}, {Lo, Lo}, {1, 1}}},
    {"bottom-right", {{Hi, Lo}, {Hi, Lo}, {Hi, Lo}, {-1, 1}}},
    {"stretch", {{Lo, Lo}, {Hi, Hi}, {Mid, Mid}, {1, 1}}},
    {"stretch-x", {{Lo, Mid}, {Hi, Mid}, {Mid, Mid}, {1, 1}}},
    {"stretch-y", {{Mid, Lo}, {Mid, Hi}, {Mid, Mid}, {1, 1}}},
    {"stretch-top", {{Lo, Hi}, {Hi, Hi}, {Mid, Hi}, {1, -1}}},
    {"stretch-bottom", {{Lo, Lo}, {Hi, Lo}, {Mid, Lo}, {1, 1}}},
    {"stretch-left", {{Lo, Lo}, {Lo, Hi}, {Lo, Mid}, {1, 1}}},
    {"stretch-right", {{Hi, Lo}, {Hi, Hi}, {Hi, Mid}, {-1, 1}}},
}};

std::string_view TrimAttribute(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool ParseFloat(std::string_view text, float& out) {
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "12px" is refused rather than read as 12.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<AnchorPreset> ParseAnchorPreset(std::string_view name) {
    name = TrimAttribute(name);
    for (const auto& entry : Presets)
        if (entry.name == name) return entry.preset;
    return std::nullopt;
}

std::optional<glm::vec2> ParseVector2(std::string_view text) {
    text = TrimAttribute(text);
    auto space = text.find_first_of(" \t,");
    float a = 0, b = 0;
    if (space == std::string_view::npos) {
        if (!ParseFloat(text, a)) return std::nullopt;
        return glm::vec2(a, a);
    }
    std::string_view second = text.substr(space + 1);
    // The split took one separator; this skips the rest, so "880, 640" splits at the comma and
    // then drops the space.
    while (!second.empty() && (second.front() == ' ' || second.front() == ',' || second.front() == '\t'))
        second.remove_prefix(1);
    if (!ParseFloat(text.substr(0, space), a) || !ParseFloat(second, b)) return std::nullopt;
    return glm::vec2(a, b);
}

bool RectAttributes::Read(std::string_view name, std::string_view value, std::string& error) {
    if (name == "anchor") {
        // A bad value empties the slot, even when an earlier read had filled it.
        anchor = ParseAnchorPreset(value);
        if (!anchor) error = "unknown anchor \"" + std::string(value) + "\"";
        return true;
    }
    std::optional<glm::vec2>* slot = name == "size" ? &size : name == "at" ? &at : name == "pivot" ? &pivot : nullptr;
    if (!slot) return false;
    *slot = ParseVector2(value);
    if (!*slot) error = "\"" + std::string(value) + "\" is not one or two numbers for " + std::string(name);
    return true;
}

RectAttributes::Result RectAttributes::Apply(Result current) const {
    Result out = current;
    glm::vec2 inward{1.0f};
    if (anchor) {
        out.anchorMin = anchor->min;
        out.anchorMax = anchor->max;
        out.pivot = anchor->pivot;
        inward = anchor->inward;
        // A stretched axis follows the parent exactly unless a size says otherwise.
        for (int axis = 0; axis < 2; ++axis)
            if (out.anchorMin[axis] != out.anchorMax[axis]) out.sizeDelta[axis] = 0;
    }
    // An explicit pivot and size come after the anchor block, so they win over the preset's pivot
    // and the zeroed stretch.
    if (pivot) out.pivot = *pivot;
    if (size) out.sizeDelta = *size;
    // With anchor "top-right", "40 60" becomes (-40, -60); without an anchor the signs stay 1 and
    // the position is taken as written.
    if (at) out.anchoredPosition = *at * inward;
    return out;
}

}  // namespace Quorlin::Stage
