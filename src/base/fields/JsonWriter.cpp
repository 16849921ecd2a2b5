/*
 * Builds JSON text in a single string as the Fields calls arrive, without an intermediate tree. A
 * value first goes through Key, which adds the comma, line break and name its surroundings call
 * for, judged by the innermost entry of `_levels`. Open and Close push and pop those entries, so
 * each Begin call needs its End in the right order. Tree feeds a FieldTree through the same steps,
 * and Take moves the finished text out.
 */
#include "base/fields/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <utf8.h>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"

namespace Quorlin::Core {
namespace {

// Without a format argument `to_chars` gives the shortest text that reads back to the same value
// of type T. The result code needs no check: a 64-bit integer takes at most 20 characters and a
// double 24, so 32 is enough.
template <class T>
void AppendNumber(std::string& out, T value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// JSON has no form for NaN or infinity. The null written instead makes the reader keep the
// member's present value.
template <class F>
void AppendReal(std::string& out, F value) {
    if (!std::isfinite(value))
        out.append("null");
    else
        AppendNumber(out, value);
}

// Takes an unsigned char so that UTF-8 bytes from 0x80 up pass unescaped; as negative chars they
// would count as below 0x20.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

}  // namespace

// To be called exactly once per value, since it counts the members and sets a comma before all but
// the first. At the top level it adds nothing and the key is dropped. In pretty mode the second
// member of an outermost record starts with a comma, a line break, two spaces, then the name.
void JsonWriter::Key(std::string_view key) {
    if (_levels.empty()) return;
    auto& level = _levels.back();
    if (level.count++ > 0) _out.push_back(',');
    if (_pretty) {
        _out.push_back('\n');
        _out.append(_levels.size() * 2, ' ');
    }
    if (level.scope == Scope::List) return;
    Quote(key);
    _out.push_back(':');
    if (_pretty) _out.push_back(' ');
}

void JsonWriter::Quote(std::string_view text) {
    // Declared outside the `if` because `text` may be pointed at it and is used to the end of the
    // method.
    std::string repaired;
    if (!utf8::is_valid(text.begin(), text.end())) {
        // JSON text is UTF-8; broken sequences become U+FFFD rather than unreadable output.
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
        text = repaired;
    }
    _out.push_back('"');
    std::size_t start = 0;
    // Copies whole runs between escapes. For a"b the quote at index 1 flushes "a", the escape is
    // added, and the "b" follows after the loop.
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!NeedsEscape(c)) continue;
        _out.append(text.substr(start, i - start));
        start = i + 1;
        switch (c) {
            case '"':
                _out.append("\\\"");
                break;
            case '\\':
                _out.append("\\\\");
                break;
            case '\n':
                _out.append("\\n");
                break;
            case '\r':
                _out.append("\\r");
                break;
            case '\t':
                _out.append("\\t");
                break;
            case '\b':
                _out.append("\\b");
                break;
            case '\f':
                _out.append("\\f");
                break;
            default: {
                static constexpr char Hex[] = "0123456789abcdef";
                char escape[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 15]};
                _out.append(escape, sizeof escape);
            }
        }
    }
    _out.append(text.substr(start));
    _out.push_back('"');
}

void JsonWriter::Null(std::string_view key) {
    // An absent optional leaves its key out of a record, but keeps its place in a list or map.
    if (!_levels.empty() && _levels.back().scope == Scope::Record) return;
    // The top level also comes here, so an absent value at the root still gives a complete
    // document.
    Key(key);
    Raw("null");
}

void JsonWriter::Value(std::string_view key, bool& value) {
    Key(key);
    Raw(value ? "true" : "false");
}

void JsonWriter::Value(std::string_view key, std::int64_t& value) {
    Key(key);
    AppendNumber(_out, value);
}

void JsonWriter::Value(std::string_view key, std::uint64_t& value) {
    Key(key);
    AppendNumber(_out, value);
}

void JsonWriter::Value(std::string_view key, double& value) {
    Key(key);
    AppendReal(_out, value);
}

// Kept apart from the double overload: 0.1f is written as 0.1, whereas widened to double first it
// would come out as 0.10000000149011612.
void JsonWriter::Value(std::string_view key, float& value) {
    Key(key);
    AppendReal(_out, value);
}

void JsonWriter::Value(std::string_view key, std::string& value) {
    Key(key);
    Quote(value);
}

// Writes the number and ignores the names. NodeReader::Enum accepts both forms.
void JsonWriter::Enum(std::string_view key, std::int64_t& value, const EnumNames&) {
    Key(key);
    AppendNumber(_out, value);
}

// Written as a record with one letter per component, so a colour of three gives keys r, g and b.
// Components past the fourth are left out, as there is no name for them.
void JsonWriter::Vector(std::string_view key, float* values, std::size_t count, bool colour) {
    static constexpr std::string_view Axes[] = {"x", "y", "z", "w"};
    static constexpr std::string_view Channels[] = {"r", "g", "b", "a"};
    Open(key, '{', Scope::Record);
    for (std::size_t i = 0; i < count && i < 4; ++i) Value(colour ? Channels[i] : Axes[i], values[i]);
    Close('}');
}

void JsonWriter::Open(std::string_view key, char bracket, Scope scope) {
    // Must precede the push: the container counts as a member of its parent, while its own count
    // starts at zero.
    Key(key);
    _out.push_back(bracket);
    _levels.push_back({scope, 0});
}

void JsonWriter::Close(char bracket) {
    if (_levels.empty()) return;
    // Read before the level is popped. The indent afterwards uses the reduced depth, which lines
    // the bracket up with the parent's members, and an empty container stays on one line as {} or
    // [].
    bool any = _levels.back().count > 0;
    _levels.pop_back();
    if (_pretty && any) {
        _out.push_back('\n');
        _out.append(_levels.size() * 2, ' ');
    }
    _out.push_back(bracket);
}

bool JsonWriter::BeginRecord(std::string_view key) {
    Open(key, '{', Scope::Record);
    return true;
}
void JsonWriter::EndRecord() { Close('}'); }

bool JsonWriter::BeginList(std::string_view key, std::size_t& count) {
    Open(key, '[', Scope::List);
    // A rough allowance of eight bytes per item to save reallocations; the text may still grow
    // past it.
    _out.reserve(_out.size() + count * 8);
    return true;
}
void JsonWriter::EndList() { Close(']'); }

// The keys are not needed here, because each value brings its own when it is written.
bool JsonWriter::BeginMap(std::string_view key, std::vector<std::string>&) {
    Open(key, '{', Scope::Map);
    return true;
}
void JsonWriter::EndMap() { Close('}'); }

// Recurses once per level of the tree and sends simple values through the Value overloads. These
// take non-const references, hence the local copies.
void JsonWriter::Tree(std::string_view key, const FieldTree& tree) {
    switch (tree.GetKind()) {
        case FieldTree::Kind::Null:
        case FieldTree::Kind::Object:
            Key(key);
            Raw("null");
            return;
        case FieldTree::Kind::Bool: {
            bool value = tree.Bool();
            return Value(key, value);
        }
        case FieldTree::Kind::Int: {
            auto value = tree.Int();
            return Value(key, value);
        }
        case FieldTree::Kind::UInt: {
            auto value = tree.UInt();
            return Value(key, value);
        }
        case FieldTree::Kind::Double: {
            Key(key);
            // Limits the search below to this number's characters. 2.0 is first written as "2" and
            // gets ".0"; "1e+30" contains an "e" and "null" an "n", so both are left alone.
            auto start = _out.size();
            AppendReal(_out, tree.Double());
            // "2" would read back as an integer.
            if (_out.find_first_of(".en", start) == std::string::npos) _out.append(".0");
            return;
        }
        case FieldTree::Kind::Text:
            Key(key);
            return Quote(tree.Text());
        case FieldTree::Kind::List:
            Open(key, '[', Scope::List);
            for (const auto& item : tree.Items()) Tree({}, item);
            return Close(']');
        case FieldTree::Kind::Map:
            Open(key, '{', Scope::Map);
            for (const auto& [name, member] : tree.Members()) Tree(name, member);
            return Close('}');
        case FieldTree::Kind::Vector: {
            // Room for four components, so FloatCount must not exceed that.
            float values[4];
            std::copy_n(tree.Floats(), tree.FloatCount(), values);
            return Vector(key, values, tree.FloatCount(), tree.IsColour());
        }
    }
}

std::string Json::WriteTree(const FieldTree& tree, bool pretty) {
    JsonWriter writer(pretty);
    writer.Tree({}, tree);
    return writer.Take();
}

}  // namespace Quorlin::Core
