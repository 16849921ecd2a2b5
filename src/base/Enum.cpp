/*
 * Searches an enumeration's table linearly in both directions; with duplicates the first entry
 * wins.
 */
#include "base/Enum.h"

namespace Quorlin::Core {

std::string_view EnumNames::NameOf(std::int64_t value) const {
    for (const auto& [number, name] : _entries)
        if (number == value) return name;
    return {};
}

std::optional<std::int64_t> EnumNames::ValueOf(std::string_view name) const {
    // An empty name is what NameOf returns for unknown values.
    if (name.empty()) return std::nullopt;
    for (const auto& [number, entry] : _entries)
        if (entry == name) return number;
    return std::nullopt;
}

}  // namespace Quorlin::Core
