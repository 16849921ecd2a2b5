#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/fields/FieldTree.h"
#include "base/fields/Fields.h"
#include "base/fields/JsonReader.h"
#include "base/fields/JsonWriter.h"

namespace Quorlin::Core {

/// Thrown by the throwing form of FromJson; the text names the field and the fault.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// JSON for anything Fields can carry: records with Bind, lists, maps, numbers and text.
///
///     std::string text = Json::ToJson(quest);
///     if (!Json::FromJson(text, quest, &error)) Log::Error("quest: {}", error);
namespace Json {

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    JsonWriter writer(pretty);
    // Writing only reads the members; Bind is not const because the same list also reads.
    Field(writer, {}, const_cast<T&>(value));
    return writer.Take();
}

/// Reads `text` into `out`. On failure `out` is unchanged when T can be copied (otherwise it
/// may be partly read), and `error` receives the reason.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    JsonReader reader(text);
    if (!reader.Failed()) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T copy = out;
            Field(reader, {}, copy);
            if (!reader.Failed()) {
                out = std::move(copy);
                return true;
            }
        } else {
            Field(reader, {}, out);
            if (!reader.Failed()) return true;
        }
    }
    if (error) *error = reader.ErrorText();
    return false;
}

/// Parses any JSON document into a tree when its shape is not known in advance. Follows the
/// record reader's rules: integers exact to 64 bits (Int when negative, UInt otherwise),
/// other numbers as doubles in any locale, maps in document order (a repeated key keeps its
/// first place and its last value), nesting deeper than JsonReader::MaxDepth refused. On a
/// syntax error returns nothing and sets `error`.
std::optional<FieldTree> ParseTree(std::string_view text, std::string* error = nullptr);

/// Writes a tree as JSON; doubles keep a fraction or exponent so they parse back as doubles,
/// vectors are written like vector fields and object references as null.
std::string WriteTree(const FieldTree& tree, bool pretty = false);

/// The throwing form: a fresh T read from `text`, or JsonError.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    std::string error;
    if (!FromJson(text, value, &error)) throw JsonError(error);
    return value;
}

}  // namespace Json
}  // namespace Quorlin::Core
