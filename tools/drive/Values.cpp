/*
 * Reads members out of field trees by dotted path and compares them with the words of a scenario.
 * Walk follows maps and lists and returns a pointer into the caller's tree, good only while that
 * tree stands unchanged. MemberAt copies what Walk finds and adds one last step into a vector,
 * whose floats are not trees that could be pointed at. SameValue tries numbers first and otherwise
 * compares the text ValueText makes, so a change of formatting there also changes what counts as
 * equal.
 */
#include "drive/Values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"

namespace Quorlin::Game::Drive {
namespace {

using Kind = Core::FieldTree::Kind;

constexpr double kNumberTolerance = 1e-6;

bool IsNumber(const Core::FieldTree& value) {
    auto kind = value.GetKind();
    return kind == Kind::Int || kind == Kind::UInt || kind == Kind::Double;
}

// Call this only after IsNumber: any kind but the two integer ones is read as a double.
double NumberOf(const Core::FieldTree& value) {
    switch (value.GetKind()) {
        case Kind::Int:
            return static_cast<double>(value.Int());
        case Kind::UInt:
            return static_cast<double>(value.UInt());
        default:
            return value.Double();
    }
}

}  // namespace

const Core::FieldTree* Walk(const Core::FieldTree& tree, std::string_view path) {
    const Core::FieldTree* at = &tree;
    while (at && !path.empty()) {
        auto dot = path.find('.');
        // Without a dot the step is the whole rest and the path becomes empty, which ends the loop
        // after this round. An empty path at the start returns the tree itself.
        auto step = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (at->GetKind() == Kind::Map) {
            at = at->Find(step);
        } else if (at->GetKind() == Kind::List) {
            std::size_t index = 0;
            auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be an index within the list: "1x", "-1", an empty step and an
            // index equal to the size all lead nowhere.
            if (error != std::errc() || end != step.data() + step.size() || index >= at->Items().size()) return nullptr;
            at = &at->Items()[index];
        } else {
            return nullptr;
        }
    }
    return at;
}

std::optional<Core::FieldTree> MemberAt(const Core::FieldTree& tree, std::string_view path) {
    if (const auto* member = Walk(tree, path)) return *member;
    // "RectTransform.sizeDelta.0" is split at its last dot: Walk finds the vector at
    // "RectTransform.sizeDelta", then 0 picks the float. A path without a dot has no vector part
    // to look up.
    auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto* vector = Walk(tree, path.substr(0, dot));
    if (!vector || vector->GetKind() != Kind::Vector) return std::nullopt;
    auto step = path.substr(dot + 1);
    std::size_t index = 0;
    auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    if (error != std::errc() || end != step.data() + step.size() || index >= vector->FloatCount()) return std::nullopt;
    return Core::FieldTree(static_cast<double>(vector->Floats()[index]));
}

std::string ValueText(const Core::FieldTree& value) {
    switch (value.GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return value.Bool() ? "true" : "false";
        case Kind::Int:
            return std::to_string(value.Int());
        case Kind::UInt:
            return std::to_string(value.UInt());
        case Kind::Double: {
            char text[32];
            // %g keeps six significant digits, so 0.5 reads "0.5" but 1234567 reads "1.23457e+06".
            std::snprintf(text, sizeof text, "%g", value.Double());
            return text;
        }
        case Kind::Text:
            return value.Text();
        case Kind::Vector: {
            std::string text;
            for (std::size_t i = 0; i < value.FloatCount(); ++i) {
                char number[32];
                std::snprintf(number, sizeof number, "%g", static_cast<double>(value.Floats()[i]));
                text += (i ? " " : "") + std::string(number);
            }
            return text;
        }
        default:
            return Core::Json::WriteTree(value);
    }
}

bool SameValue(const Core::FieldTree& value, std::string_view expected) {
    if (IsNumber(value)) {
        double wanted = 0;
        auto [end, error] = std::from_chars(expected.data(), expected.data() + expected.size(), wanted);
        // Only a fully numeric expectation counts as a number; "12px" falls through to the text
        // comparison.
        if (error == std::errc() && end == expected.data() + expected.size()) {
            double actual = NumberOf(value);
            // The tolerance is absolute up to 1 and relative above it: an expected 0.5 allows a
            // difference of 0.000001, an expected 2000 allows 0.002.
            return std::abs(actual - wanted) <= kNumberTolerance * std::max(1.0, std::abs(wanted));
        }
    }
    return ValueText(value) == expected;
}

}  // namespace Quorlin::Game::Drive
