/*
 * Parses JSON text once, in the constructor, into an nlohmann tree and then answers queries about
 * it through untyped node pointers. Text that nests too deeply or does not parse ends in Fail, and
 * SetRoot is reached only after a successful parse. Each node is the address of a value inside
 * that tree, so nodes, and the text views taken from them, last no longer than the tree does.
 * KindOf tells which of the getters fits a node.
 */
#include "base/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Quorlin::Core {
namespace {

using NJson = nlohmann::json;

const NJson& JsonOf(const void* node) { return *static_cast<const NJson*>(node); }

/// Finds where nesting first goes deeper than `limit`, before the recursive parse sees it.
std::optional<std::size_t> TooDeepAt(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and the
            // brackets after it stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // With limit 2, "[[[" reaches depth 3 at i = 2, which the constructor reports as
                // byte 3.
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                // A stray closer must not wrap the unsigned depth; rejecting it is left to the
                // parser.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return std::nullopt;
}

/// "syntax error while parsing value - ..." without the library's own prefix.
std::string Describe(const NJson::exception& error) {
    std::string text = error.what();
    if (auto end = text.find("] "); text.starts_with("[json.") && end != std::string::npos) text.erase(0, end + 2);
    return text;
}

}  // namespace

struct JsonReader::Document {
    NJson root;
};

JsonReader::JsonReader(std::string_view text) : _document(std::make_unique<Document>()) {
    if (auto at = TooDeepAt(text, MaxDepth)) {
        Fail("nesting deeper than " + std::to_string(MaxDepth) + " levels at byte " + std::to_string(*at + 1));
        return;
    }
    try {
        _document->root = NJson::parse(text.begin(), text.end());
        SetRoot(&_document->root);
    } catch (const NJson::exception& error) {
        Fail(Describe(error));
    }
}

JsonReader::~JsonReader() = default;

NodeReader::Kind JsonReader::KindOf(Node node) const {
    switch (JsonOf(node).type()) {
        case NJson::value_t::boolean: return Kind::Bool;
        case NJson::value_t::number_integer: return Kind::Int;
        // The parser stores integers without a minus sign as unsigned: 5 is UInt, -5 is Int and
        // 5.0 is Double.
        case NJson::value_t::number_unsigned: return Kind::UInt;
        case NJson::value_t::number_float: return Kind::Double;
        case NJson::value_t::string: return Kind::Text;
        case NJson::value_t::array: return Kind::List;
        case NJson::value_t::object: return Kind::Map;
        default: return Kind::Null;
    }
}

bool JsonReader::BoolOf(Node node) const { return JsonOf(node).get<bool>(); }
std::int64_t JsonReader::IntOf(Node node) const { return JsonOf(node).get<std::int64_t>(); }
std::uint64_t JsonReader::UIntOf(Node node) const { return JsonOf(node).get<std::uint64_t>(); }
double JsonReader::DoubleOf(Node node) const { return JsonOf(node).get<double>(); }
// Takes a reference, not a copy, so the view points at the string in the tree.
std::string_view JsonReader::TextOf(Node node) const { return JsonOf(node).get_ref<const std::string&>(); }
std::size_t JsonReader::SizeOf(Node list) const { return JsonOf(list).size(); }
// The index is not checked here; it must be below SizeOf(list).
NodeReader::Node JsonReader::ItemOf(Node list, std::size_t index) const { return &JsonOf(list)[index]; }

NodeReader::Node JsonReader::MemberOf(Node map, std::string_view key) const {
    const auto& object = JsonOf(map).get_ref<const NJson::object_t&>();
    auto it = object.find(key);
    // Null means the key is absent; a key whose value is JSON null gives a real node of
    // Kind::Null.
    return it == object.end() ? nullptr : &it->second;
}

void JsonReader::KeysOf(Node map, std::vector<std::string>& keys) const {
    const auto& object = JsonOf(map).get_ref<const NJson::object_t&>();
    keys.reserve(object.size());
    // Appends after whatever `keys` already holds, in the object's sorted key order, not the order
    // of the text.
    for (const auto& [key, value] : object) keys.push_back(key);
}

}  // namespace Quorlin::Core
