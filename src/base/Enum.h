#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "base/Macros.h"

namespace Quorlin::Core {

/// The names of one enumeration's values, from one table.
class EnumNames {
public:
    using Entry = std::pair<std::int64_t, std::string_view>;
    constexpr EnumNames() = default;
    constexpr explicit EnumNames(std::span<const Entry> entries) : _entries(entries) {}

    /// The name of a value, or empty when it has none.
    std::string_view NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    std::span<const Entry> Entries() const { return _entries; }

private:
    std::span<const Entry> _entries;
};

/// Specialised by ENUM_NAMES for each enumeration that is stored or shown.
template <class E>
struct EnumTable {
    static EnumNames Names() { return {}; }
};

template <class E>
std::string_view EnumName(E value) {
    return EnumTable<E>::Names().NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    auto value = EnumTable<E>::Names().ValueOf(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Quorlin::Core

#define LUMORA_ENUM_ENTRY(Type, name) {static_cast<std::int64_t>(Type::name), #name},
#define LUMORA_ENUM_NAMES_II(N, Type, ...)                                               \
    using lumora_enum_alias_##N = Type;                                                  \
    template <>                                                                          \
    struct Quorlin::Core::EnumTable<lumora_enum_alias_##N> {                             \
        static Quorlin::Core::EnumNames Names() {                                        \
            static constexpr Quorlin::Core::EnumNames::Entry entries[] = {               \
                LUMORA_FOR_EACH(LUMORA_ENUM_ENTRY, lumora_enum_alias_##N, __VA_ARGS__)}; \
            return Quorlin::Core::EnumNames(entries);                                    \
        }                                                                                \
    }
#define LUMORA_ENUM_NAMES_I(N, Type, ...) LUMORA_ENUM_NAMES_II(N, Type, __VA_ARGS__)
/// ENUM_NAMES(Quorlin::Game::WindowState, Opening, Open, Closing, Closed) at global scope, once
/// per enumeration, after its declaration. The names are the enumerators' own.
#define ENUM_NAMES(Type, ...) LUMORA_ENUM_NAMES_I(__COUNTER__, Type, __VA_ARGS__)
