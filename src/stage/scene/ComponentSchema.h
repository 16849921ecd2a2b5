#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// What a registered component type binds: its field keys, their kinds, which are required,
/// and its listed methods. Read once per type from a fresh instance (the checkers use it).
struct ComponentSchema {
    enum class Kind { Bool, Number, Text, Enum, Vector, Colour, Reference, Record, List, Map };
    struct Field {
        std::string key;
        Kind kind = Kind::Number;
        bool required = false;
        std::optional<AssetKind> asset;  ///< a text naming a sprite, clip, sound, ...
        std::vector<std::string> names;  ///< enumeration names
    };
    std::string type;
    std::vector<Field> fields;
    std::vector<std::string> methods;

    const Field* Find(std::string_view key) const;
    bool HasMethod(std::string_view name) const;
    /// The schema of a registered type, or null when the type is unknown.
    static const ComponentSchema* Of(std::string_view typeName);
    /// The schema of anything that lists its fields with a Bind (timeline clips and tracks).
    static ComponentSchema Read(std::string type, const std::function<void(Core::Fields&)>& bind);
};

}  // namespace Quorlin::Stage
