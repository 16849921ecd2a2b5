#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields/FieldTree.h"

namespace Quorlin::Game::Drive {

/// The member of a tree at a dotted path ("lives.count", "money.1.value": list items by
/// index), or null when the path leads nowhere.
const Core::FieldTree* Walk(const Core::FieldTree& tree, std::string_view path);

/// The same as a copy, also reaching into vectors by index ("RectTransform.sizeDelta.0").
std::optional<Core::FieldTree> MemberAt(const Core::FieldTree& tree, std::string_view path);

/// A value as a scenario writes it: text as it stands, numbers, true/false, null; lists and
/// records as JSON.
std::string ValueText(const Core::FieldTree& value);

/// Whether a value is what a scenario expects: numbers equal as numbers, anything else as text.
bool SameValue(const Core::FieldTree& value, std::string_view expected);

}  // namespace Quorlin::Game::Drive
