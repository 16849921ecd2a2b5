/*
 * Turns JSON text into a flat array of nodes in one pass, then serves those nodes to NodeReader by
 * pointer or copies them into a FieldTree. Parse drives the work: Value appends one node at a
 * time, an opening bracket goes on the `_open` stack instead of causing recursion, and Close gives
 * a container its list of children once its bracket ends. Keys and texts are views into strings
 * held by the Document, so it has to outlive the nodes and views handed out. The reader's
 * constructor parses before it sets a root, and a failed parse leaves only the error.
 */
#include "base/fields/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <deque>
#include <optional>

#include "base/crypto/Bytes.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "base/text/Utf8.h"

namespace Quorlin::Core {

/// The parsed text: a flat array of nodes whose containers list their children in document
/// order. Strings point into the copied source, or into `unescaped` when they had escapes.
struct JsonReader::Document {
    // One value. `kind` says which of the other members holds it; the rest keep their defaults. A
    // fresh item is Null, so `null` needs nothing stored.
    struct Item {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        double real = 0;
        std::string_view key;
        std::string_view text;
        std::uint32_t first = 0;  // containers: offset into `children`
        std::uint32_t count = 0;
        // Mutable because MemberOf moves it during const lookups, so even reading changes the
        // document.
        mutable std::uint32_t hint = 0;  // where the next member lookup starts
    };

    // Filled before Parse and left alone afterwards: keys and texts without escapes are views into
    // it.
    std::string source;
    // A deque, since adding at its end leaves earlier strings where they are. In a vector, growth
    // would move short strings and leave the views into them dangling.
    std::deque<std::string> unescaped;
    std::vector<Item> items;
    // Indices into `items`. Each container owns one unbroken run of them, given by its `first` and
    // `count`.
    std::vector<std::uint32_t> children;
    std::string error;

    bool Parse();

private:
    // A container whose closing bracket has not been reached. Its own children start at
    // `pendingStart` in `_pending`; `expectFirst` stays true until its first child, the only one
    // without a comma before it.
    struct Open {
        std::uint32_t item;
        std::size_t pendingStart;
        bool expectFirst;
    };

    bool Fail(const std::string& message);
    void SkipSpace();
    bool Value(std::string_view key);
    bool String(std::string_view& out);
    bool Number(Item& item);
    bool Literal(std::string_view word);
    void Close();

    // Byte offset of the next unread character, and also the position Fail reports.
    std::size_t _at = 0;
    std::vector<Open> _open;
    // Children of all open containers stacked together, those of the innermost container last.
    std::vector<std::uint32_t> _pending;
};

bool JsonReader::Document::Fail(const std::string& message) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < _at && i < source.size(); ++i) {
        if (source[i] == '\n')
            ++line, column = 1;
        else
            ++column;
    }
    error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
    return false;
}

void JsonReader::Document::SkipSpace() {
    while (_at < source.size()) {
        char c = source[_at];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++_at;
    }
}

// `substr` stops at the end of the source, so a cut-off "tru" simply compares unequal. What
// follows the word is not looked at here: in "truex" the word passes and Parse then rejects the
// "x".
bool JsonReader::Document::Literal(std::string_view word) {
    if (std::string_view(source).substr(_at, word.size()) != word) return Fail("unexpected character");
    _at += word.size();
    return true;
}

// Text without escapes costs no copy: `out` becomes a view into the source. The first backslash
// ends that scan, and the rest is built in `unescaped`, starting with what was already passed.
bool JsonReader::Document::String(std::string_view& out) {
    ++_at;  // the opening quote
    std::size_t start = _at;
    // Pure ASCII is valid UTF-8 as it stands, so the check is run only when a byte of 0x80 or more
    // was seen.
    bool wide = false;
    while (_at < source.size()) {
        auto c = static_cast<unsigned char>(source[_at]);
        if (c == '"') {
            out = std::string_view(source).substr(start, _at - start);
            ++_at;
            if (wide && !Utf8::IsValid(out)) return Fail("text is not valid UTF-8");
            return true;
        }
        if (c == '\\') break;
        if (c < 0x20) return Fail("control character in text");
        if (c >= 0x80) wide = true;
        ++_at;
    }
    if (_at >= source.size()) return Fail("unexpected end in text");

    // Escapes: build the text apart.
    std::string& text = unescaped.emplace_back(source, start, _at - start);
    // Reads four hex digits, "00e9" giving 0xE9. `_at` moves only when all four are good, so an
    // error points at the start of the digits.
    auto hex4 = [&](std::uint32_t& value) {
        if (_at + 4 > source.size()) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigit(source[_at + static_cast<std::size_t>(i)]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        _at += 4;
        return true;
    };
    while (_at < source.size()) {
        auto c = static_cast<unsigned char>(source[_at]);
        if (c == '"') {
            ++_at;
            // Checks the finished text as a whole, including the part copied before the first
            // escape, for which the first scan had not yet done so.
            if (!Utf8::IsValid(text)) return Fail("text is not valid UTF-8");
            out = text;
            return true;
        }
        if (c < 0x20) return Fail("control character in text");
        if (c != '\\') {
            text.push_back(static_cast<char>(c));
            ++_at;
            continue;
        }
        // A backslash as the last byte of the source leaves the loop and ends in the "unexpected
        // end" error.
        if (++_at >= source.size()) break;
        char e = source[_at++];
        switch (e) {
            case '"':
                text.push_back('"');
                break;
            case '\\':
                text.push_back('\\');
                break;
            case '/':
                text.push_back('/');
                break;
            case 'b':
                text.push_back('\b');
                break;
            case 'f':
                text.push_back('\f');
                break;
            case 'n':
                text.push_back('\n');
                break;
            case 'r':
                text.push_back('\r');
                break;
            case 't':
                text.push_back('\t');
                break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(code)) return Fail("bad \\u escape");
                if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone surrogate in \\u escape");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (source.compare(_at, 2, "\\u") != 0) return Fail("lone surrogate in \\u escape");
                    _at += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("lone surrogate in \\u escape");
                    // Each half carries ten bits. For D83D DE00: 0x3D << 10 is 0xF400, plus 0x200
                    // is 0xF600, plus 0x10000 is U+1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                Utf8::Append(text, code);
                break;
            }
            default:
                // Steps back so that the reported column is that of the character after the
                // backslash.
                --_at;
                return Fail("bad escape");
        }
    }
    return Fail("unexpected end in text");
}

// Walks the JSON grammar first and converts afterwards, because `from_chars` by itself would also
// accept forms such as "01" or "inf". The conversion then sees exactly the characters between
// `start` and `_at`.
bool JsonReader::Document::Number(Item& item) {
    std::size_t start = _at;
    auto digit = [&] { return _at < source.size() && source[_at] >= '0' && source[_at] <= '9'; };
    if (source[_at] == '-') ++_at;
    if (!digit()) return Fail("bad number");
    // A leading zero stands alone. In "01" the number ends after the "0", and Parse refuses the
    // "1" as unexpected.
    if (source[_at] == '0')
        ++_at;
    else
        while (digit()) ++_at;
    bool integral = true;
    if (_at < source.size() && source[_at] == '.') {
        integral = false;
        ++_at;
        if (!digit()) return Fail("bad number");
        while (digit()) ++_at;
    }
    if (_at < source.size() && (source[_at] == 'e' || source[_at] == 'E')) {
        integral = false;
        ++_at;
        if (_at < source.size() && (source[_at] == '+' || source[_at] == '-')) ++_at;
        if (!digit()) return Fail("bad number");
        while (digit()) ++_at;
    }
    const char* first = source.data() + start;
    const char* last = source.data() + _at;
    // The sign picks the kind: "5" is UInt and "-5" is Int. 18446744073709551615 still fits; one
    // more fails to convert and falls through to the double below.
    if (integral) {
        if (*first == '-') {
            if (std::from_chars(first, last, item.integer).ec == std::errc()) {
                item.kind = Kind::Int;
                return true;
            }
        } else if (std::from_chars(first, last, item.unsignedInteger).ec == std::errc()) {
            item.kind = Kind::UInt;
            return true;
        }
    }
    // Fractions, exponents and integers beyond 64 bits: the nearest double, in any locale.
    auto result = std::from_chars(first, last, item.real);
    // `from_chars` gives the same code for too large and too small and leaves the value untouched,
    // so the exponent's sign decides: "1e999" is an error, "1e-999" becomes 0 and "-1e-999"
    // becomes -0. The grammar check above guarantees a character after the "e".
    if (result.ec == std::errc::result_out_of_range) {
        std::string_view text(first, static_cast<std::size_t>(last - first));
        auto e = text.find_first_of("eE");
        if (e == std::string_view::npos || text.substr(e + 1).front() != '-') {
            // Back to the first character, so the error names where the number begins.
            _at = start;
            return Fail("number out of range");
        }
        item.real = *first == '-' ? -0.0 : 0.0;  // underflow
    } else if (result.ec != std::errc()) {
        _at = start;
        return Fail("bad number");
    }
    item.kind = Kind::Double;
    return true;
}

// Reads one value at `_at` and appends its item. For a container it consumes just the opening
// bracket and returns; the loop in Parse then reads the contents. This is what keeps the call
// depth constant however deep the text nests.
bool JsonReader::Document::Value(std::string_view key) {
    if (_at >= source.size()) return Fail("unexpected end of text");
    auto index = static_cast<std::uint32_t>(items.size());
    // Registers the value with the innermost open container. The root has none, and is therefore
    // item 0 without a parent.
    if (!_open.empty()) _pending.push_back(index);
    Item& item = items.emplace_back();
    item.key = key;
    char c = source[_at];
    switch (c) {
        case '{':
        case '[':
            // With 64 containers already open, the 65th is refused.
            if (_open.size() >= MaxDepth) return Fail("nesting deeper than " + std::to_string(MaxDepth) + " levels");
            item.kind = c == '{' ? Kind::Map : Kind::List;
            ++_at;
            // The container's own index was pushed to `_pending` above, so the current size is
            // where its children will begin. Taking it earlier would make the container its own
            // child.
            _open.push_back({index, _pending.size(), true});
            return true;
        case '"': {
            std::string_view text;
            if (!String(text)) return false;
            items[index].kind = Kind::Text;
            items[index].text = text;
            return true;
        }
        case 't':
            item.kind = Kind::Bool, item.boolean = true;
            return Literal("true");
        case 'f':
            item.kind = Kind::Bool;
            return Literal("false");
        case 'n':
            return Literal("null");
        default:
            if (c == '-' || (c >= '0' && c <= '9')) return Number(item);
            return Fail(std::string("unexpected character '") + c + "'");
    }
}

// Moves the finished container's children from `_pending` to `children` as one run. For [1,[2,3]]
// the items are 0 to 4 in order of appearance; the inner list closes first, giving `children` 3,
// 4, and the outer one then adds 1, 2 with `first` 2 and `count` 2. The bracket itself is consumed
// last.
void JsonReader::Document::Close() {
    Open open = _open.back();
    _open.pop_back();
    Item& item = items[open.item];
    item.first = static_cast<std::uint32_t>(children.size());
    item.count = static_cast<std::uint32_t>(_pending.size() - open.pendingStart);
    children.insert(children.end(), _pending.begin() + static_cast<std::ptrdiff_t>(open.pendingStart), _pending.end());
    _pending.resize(open.pendingStart);
    ++_at;
}

// Meant to run once on a fresh Document whose `source` is set. Each turn of the loop either closes
// the innermost container or reads one more child of it; a plain value at the root leaves `_open`
// empty and skips the loop.
bool JsonReader::Document::Parse() {
    // Only a guess at the number of values. Growing beyond it is harmless here, as the parser's
    // stacks hold indices, not pointers.
    items.reserve(source.size() / 8 + 1);
    if (source.starts_with("\xEF\xBB\xBF")) _at = 3;  // a byte-order mark from some editors
    SkipSpace();
    if (!Value({})) return false;
    while (!_open.empty()) {
        SkipSpace();
        if (_at >= source.size()) return Fail("unexpected end of text");
        Open& top = _open.back();
        bool isMap = items[top.item].kind == Kind::Map;
        char closing = isMap ? '}' : ']';
        // Looked for before the comma, so "[]" and "[1]" both end here, while the check after the
        // comma below refuses "[1,]".
        if (source[_at] == closing) {
            Close();
            continue;
        }
        if (!top.expectFirst) {
            if (source[_at] != ',') return Fail(isMap ? "expected ',' or '}'" : "expected ',' or ']'");
            ++_at;
            SkipSpace();
            if (_at < source.size() && source[_at] == closing) return Fail("expected a value after ','");
        }
        // Cleared before Value runs, because Value may push to `_open` and leave `top` dangling.
        top.expectFirst = false;
        std::string_view key;
        if (isMap) {
            if (_at >= source.size() || source[_at] != '"') return Fail("expected a key in quotes");
            if (!String(key)) return false;
            SkipSpace();
            if (_at >= source.size() || source[_at] != ':') return Fail("expected ':'");
            ++_at;
            SkipSpace();
        }
        if (!Value(key)) return false;
    }
    SkipSpace();
    if (_at != source.size()) return Fail("unexpected text after the end");
    return true;
}

// The root is a pointer into `items`, which is possible only now that parsing is over and the
// array no longer grows.
JsonReader::JsonReader(std::string_view text) : _document(std::make_unique<Document>()) {
    _document->source.assign(text);
    if (!_document->Parse()) {
        Fail(_document->error);
        return;
    }
    SetRoot(&_document->items[0]);
}

// Defined here because destroying the `unique_ptr` needs the full Document type, which the header
// only declares.
JsonReader::~JsonReader() = default;

namespace {

using Item = JsonReader::Document::Item;
// The nodes this reader gives out are pointers to Items, so the cast undoes the conversion made in
// the constructor, ItemOf and MemberOf.
const Item& ItemAt(const void* node) { return *static_cast<const Item*>(node); }

}  // namespace

NodeReader::Kind JsonReader::KindOf(Node node) const { return ItemAt(node).kind; }
// This and the accessors below do not check the kind: asked for the wrong one, they return the
// member's default. NodeReader looks at KindOf first.
bool JsonReader::BoolOf(Node node) const { return ItemAt(node).boolean; }
std::int64_t JsonReader::IntOf(Node node) const { return ItemAt(node).integer; }
std::uint64_t JsonReader::UIntOf(Node node) const { return ItemAt(node).unsignedInteger; }
double JsonReader::DoubleOf(Node node) const { return ItemAt(node).real; }
std::string_view JsonReader::TextOf(Node node) const { return ItemAt(node).text; }
std::size_t JsonReader::SizeOf(Node list) const { return ItemAt(list).count; }

// `index` has to be below SizeOf(list); Peek tests this before it calls.
NodeReader::Node JsonReader::ItemOf(Node list, std::size_t index) const {
    const auto& item = ItemAt(list);
    return &_document->items[_document->children[item.first + index]];
}

NodeReader::Node JsonReader::MemberOf(Node map, std::string_view key) const {
    // Fields are usually read in the order they were written, so the search starts where the
    // last one was found and a whole record is read in linear time.
    const auto& item = ItemAt(map);
    const auto* members = _document->children.data() + item.first;
    for (std::uint32_t step = 0; step < item.count; ++step) {
        std::uint32_t at = item.hint + step;
        // Wraps round so that members before the hint are searched too: with three members and
        // hint 2 the order is 2, 0, 1.
        if (at >= item.count) at -= item.count;
        const auto& member = _document->items[members[at]];
        if (member.key == key) {
            item.hint = at;  // the same key again (optionals ask twice) or the next one is close
            return &member;
        }
    }
    return nullptr;
}

// Appends to `keys` without clearing it; BeginMap empties the vector beforehand.
void JsonReader::KeysOf(Node map, std::vector<std::string>& keys) const {
    const auto& item = ItemAt(map);
    keys.reserve(item.count);
    for (std::uint32_t i = 0; i < item.count; ++i)
        keys.emplace_back(_document->items[_document->children[item.first + i]].key);
}

namespace {

// Nesting is bounded by the parser, so the copy may recurse.
FieldTree TreeOf(const JsonReader::Document& document, const Item& item) {
    using Kind = decltype(item.kind);
    switch (item.kind) {
        case Kind::Bool:
            return FieldTree(item.boolean);
        case Kind::Int:
            return FieldTree(item.integer);
        case Kind::UInt:
            return FieldTree(item.unsignedInteger);
        case Kind::Double:
            return FieldTree(item.real);
        case Kind::Text:
            // The tree needs its own copy, since the view would die with the Document when
            // ParseTree returns.
            return FieldTree(std::string(item.text));
        case Kind::List: {
            auto list = FieldTree::MakeList();
            list.Items().reserve(item.count);
            for (std::uint32_t i = 0; i < item.count; ++i)
                list.Items().push_back(TreeOf(document, document.items[document.children[item.first + i]]));
            return list;
        }
        case Kind::Map: {
            auto map = FieldTree::MakeMap();
            for (std::uint32_t i = 0; i < item.count; ++i) {
                const auto& member = document.items[document.children[item.first + i]];
                map.Members().Insert(std::string(member.key), TreeOf(document, member));
            }
            return map;
        }
        // Null ends up here; the parser produces no kind other than those handled above.
        default:
            return FieldTree();
    }
}

}  // namespace

// Uses the Document directly, without a reader. `error` is written only on failure, and a text of
// just "null" succeeds with a default tree, not an empty optional.
std::optional<FieldTree> Json::ParseTree(std::string_view text, std::string* error) {
    JsonReader::Document document;
    document.source.assign(text);
    if (!document.Parse()) {
        if (error) *error = document.error;
        return std::nullopt;
    }
    return TreeOf(document, document.items[0]);
}

}  // namespace Quorlin::Core
