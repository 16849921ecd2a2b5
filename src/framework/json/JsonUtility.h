#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "base/fields/Json.h"

namespace Quorlin::Core::Json {

/// Reads JSON texts into records and, when that fails, logs which type and which text failed
/// before passing the failure on.
class JsonUtility {
public:
    /// Throws JsonError after logging "Error parsing JSON: type:[T] source JSON:[text]".
    template <class T>
    static T FromJson(std::string_view json) {
        T value{};
        std::string error;
        if (!Json::FromJson(json, value, &error)) {
            LogFailure(ShortTypeName(typeid(T)), json);
            throw JsonError(error);
        }
        return value;
    }

    /// The type's own name without its namespaces or template arguments ("Player" for
    /// Quorlin::Game::Player).
    static std::string ShortTypeName(const std::type_info& type);

private:
    static void LogFailure(std::string_view typeName, std::string_view json);
};

}  // namespace Quorlin::Core::Json
