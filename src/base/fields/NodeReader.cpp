/*
 * Reads fields out of a tree of nodes whose format is known only to the derived class, through
 * calls such as KindOf and MemberOf. A read takes its node from the innermost frame, by key in a
 * record or map and by position in a list, then checks the kind and converts. Missing nodes and
 * nulls leave the target as it was, and a wrong kind records an error with its path. After the
 * first error Peek yields nothing, so the remaining reads pass without effect. Begin calls that
 * return true push a frame, which the matching End call pops.
 */
#include "base/fields/NodeReader.h"

#include <cfloat>
#include <cmath>
#include <type_traits>
#include <utility>

namespace Quorlin::Core {
namespace {

// Powers of two are exact as doubles, but the largest 64-bit integers are not: they round up to
// these values. The limits are therefore used as exclusive upper bounds.
constexpr double TwoTo63 = 9223372036854775808.0;
constexpr double TwoTo64 = 18446744073709551616.0;

}  // namespace

// Defaults for formats that have no vectors or object references, such as JSON. One that reports
// Kind::Vector or Kind::Object has to override them.
std::size_t NodeReader::VectorOf(Node, float*, std::size_t) const { return 0; }
std::shared_ptr<Object> NodeReader::ObjectOf(Node) const { return nullptr; }

// Finds the node a read would get without moving on. With no frame open this is the root, whatever
// the key; in a list the key is ignored, and a position past the end counts as missing.
NodeReader::Node NodeReader::Peek(std::string_view key) const {
    if (Failed()) return nullptr;
    if (_frames.empty()) return _root;
    const auto& top = _frames.back();
    if (top.scope != Scope::List) return MemberOf(top.node, key);
    return top.next < SizeOf(top.node) ? ItemOf(top.node, top.next) : nullptr;
}

// Call it once per value: in a list it steps to the next item even when there was no node.
// `_lastIndex` keeps the item just taken, because by the time an error is reported `next` is
// already one further.
NodeReader::Node NodeReader::Take(std::string_view key) {
    Node node = Peek(key);
    if (!_frames.empty() && _frames.back().scope == Scope::List) _lastIndex = _frames.back().next++;
    return node;
}

bool NodeReader::Has(std::string_view key) const {
    Node node = Peek(key);
    return node && KindOf(node) != Kind::Null;
}

// False for a missing key as well, which lets a caller tell an absent member from an explicit
// null.
bool NodeReader::IsNull(std::string_view key) const {
    Node node = Peek(key);
    return node && KindOf(node) == Kind::Null;
}

// Relies on Take having run, as a list item is named by `_lastIndex`.
std::string NodeReader::ChildName(std::string_view key) const {
    if (!_frames.empty() && _frames.back().scope == Scope::List) return "[" + std::to_string(_lastIndex) + "]";
    return std::string(key);
}

void NodeReader::Fail(std::string message) {
    // Keeps the first error, since later ones may merely follow from it. An empty message is
    // replaced so that a failure does not come without a reason.
    if (!Failed()) _error = message.empty() ? "invalid document" : std::move(message);
}

// Joins the frame names and the key into a path. An unnamed root, then "steps", "[2]" and the key
// "title" give field 'steps[2].title'; index parts get no dot before them and empty names are
// skipped.
void NodeReader::FailAt(std::string_view key, std::string_view message) {
    if (Failed()) return;
    std::string path;
    auto append = [&path](std::string_view name) {
        if (name.empty()) return;
        if (!path.empty() && name.front() != '[') path += '.';
        path += name;
    };
    for (const auto& frame : _frames) append(frame.name);
    append(ChildName(key));
    Fail(path.empty() ? "top level: " + std::string(message) : "field '" + path + "': " + std::string(message));
}

void NodeReader::Error(std::string_view key, std::string_view message) { FailAt(key, message); }

void NodeReader::Value(std::string_view key, bool& value) {
    Node node = Take(key);
    if (!node || KindOf(node) == Kind::Null) return;
    if (KindOf(node) == Kind::Bool)
        value = BoolOf(node);
    else
        FailAt(key, "expected true or false");
}

// Accepts whole numbers in any numeric form, so 3.0 reads as 3 while 3.5 is refused. `value` is
// assigned only after the number is known to fit.
template <class T>
void NodeReader::ReadInteger(std::string_view key, T& value) {
    constexpr double Low = std::is_signed_v<T> ? -TwoTo63 : 0, High = std::is_signed_v<T> ? TwoTo63 : TwoTo64;
    Node node = Take(key);
    if (!node) return;
    // `in_range` compares by true value, without sign conversion: -1 does not fit an unsigned
    // target, nor 9223372036854775808 a signed one.
    auto exact = [&](auto wide) {
        if (std::in_range<T>(wide))
            value = static_cast<T>(wide);
        else
            FailAt(key, "out of range");
    };
    switch (KindOf(node)) {
        case Kind::Null:
            return;
        case Kind::Int:
            return exact(IntOf(node));
        case Kind::UInt:
            return exact(UIntOf(node));
        case Kind::Double: {
            double wide = DoubleOf(node);
            // NaN is unequal to itself and stops here; infinity passes and is caught by the range
            // test. That test has to come before the cast, which is undefined for values out of
            // range.
            if (std::trunc(wide) != wide)
                FailAt(key, "expected an integer");
            else if (wide < Low || wide >= High)
                FailAt(key, "out of range");
            else
                value = static_cast<T>(wide);
            return;
        }
        default:
            FailAt(key, "expected a number");
    }
}

void NodeReader::Value(std::string_view key, std::int64_t& value) { ReadInteger(key, value); }
void NodeReader::Value(std::string_view key, std::uint64_t& value) { ReadInteger(key, value); }

// Expects the caller to have taken the node already. False means "do not assign": silently for
// null, with an error for a wrong kind. Integers beyond 2^53 are rounded, 9007199254740993
// becoming 9007199254740992.
bool NodeReader::ReadWide(std::string_view key, Node node, double& value) {
    switch (KindOf(node)) {
        case Kind::Null:
            return false;
        case Kind::Int:
            value = static_cast<double>(IntOf(node));
            return true;
        case Kind::UInt:
            value = static_cast<double>(UIntOf(node));
            return true;
        case Kind::Double:
            value = DoubleOf(node);
            return true;
        default:
            FailAt(key, "expected a number");
            return false;
    }
}

void NodeReader::Value(std::string_view key, double& value) {
    Node node = Take(key);
    double wide = 0;
    if (node && ReadWide(key, node, wide)) value = wide;
}

void NodeReader::Value(std::string_view key, float& value) {
    Node node = Take(key);
    double wide = 0;
    if (!node || !ReadWide(key, node, wide)) return;
    // A finite number such as 1e39 has no float and is refused, while infinity and NaN do have one
    // and go through.
    if (std::isfinite(wide) && std::fabs(wide) > FLT_MAX)
        FailAt(key, "out of range");
    else
        value = static_cast<float>(wide);
}

void NodeReader::Value(std::string_view key, std::string& value) {
    Node node = Take(key);
    if (!node || KindOf(node) == Kind::Null) return;
    if (KindOf(node) == Kind::Text)
        value.assign(TextOf(node));
    else
        FailAt(key, "expected text");
}

// Only peeks at first, because for a number Value does its own Take; taking here as well would
// skip a list item. The other paths, the missing node included, call Take themselves. Numbers are
// not compared with the names.
void NodeReader::Enum(std::string_view key, std::int64_t& value, const EnumNames& names) {
    Node node = Peek(key);
    if (!node) return Take(key), void();
    auto kind = KindOf(node);
    if (kind == Kind::Int || kind == Kind::UInt || kind == Kind::Double) return Value(key, value);
    Take(key);
    if (kind == Kind::Null) return;
    if (kind != Kind::Text) return FailAt(key, "expected a number or a name");
    auto text = TextOf(node);
    if (auto number = names.ValueOf(text))
        value = *number;
    else
        FailAt(key, "unknown name '" + std::string(text) + "'");
}

// Accepts a native vector, a record with letter keys or a list. Missing components keep their
// present value: [1, 2] read into three sets the first two and leaves the third. `count` may be at
// most 4, the size of the copy and of the name tables.
void NodeReader::Vector(std::string_view key, float* values, std::size_t count, bool colour) {
    Node node = Take(key);
    if (!node) return;
    auto kind = KindOf(node);
    if (kind == Kind::Null) return;
    if (kind == Kind::Vector) {
        if (VectorOf(node, values, count) != count) FailAt(key, "expected " + std::to_string(count) + " numbers");
        return;
    }
    if (kind != Kind::Map && kind != Kind::List) return FailAt(key, "expected a vector");
    if (kind == Kind::List && SizeOf(node) > count)
        return FailAt(key, "expected at most " + std::to_string(count) + " numbers");
    float read[4];
    for (std::size_t i = 0; i < count; ++i) read[i] = values[i];
    // Components are read into a copy, so an error leaves the vector as it was.
    if (!Push(key, node, kind == Kind::Map ? Scope::Record : Scope::List)) return;
    static constexpr std::string_view Axes[] = {"x", "y", "z", "w"};
    static constexpr std::string_view Channels[] = {"r", "g", "b", "a"};
    for (std::size_t i = 0; i < count && !Failed(); ++i) {
        // Puts the list position on component i before the read, where the key is empty and only
        // the position counts.
        if (kind == Kind::List) ListItem(i);
        Value(kind == Kind::Map ? (colour ? Channels[i] : Axes[i]) : std::string_view(), read[i]);
    }
    // Popped before the error check, so the frames stay balanced when a component was bad.
    _frames.pop_back();
    if (Failed()) return;
    for (std::size_t i = 0; i < count; ++i) values[i] = read[i];
}

void NodeReader::Reference(std::string_view key, const ObjectSlot& slot) {
    Node node = Take(key);
    if (!node || KindOf(node) != Kind::Object) return;  // documents without objects leave references alone
    if (!slot.Assign(ObjectOf(node))) FailAt(key, "refers to an object of another type");
}

bool NodeReader::Push(std::string_view key, Node node, Scope scope) {
    if (Failed()) return false;
    // ChildName is evaluated before the frame is added, so it still sees the parent and names the
    // new frame by its place there.
    _frames.push_back(Frame{node, scope, ChildName(key)});
    return true;
}

// False means no frame was pushed, be it for a missing record, a null or an error. The caller must
// then skip EndRecord, which would pop the parent's frame. BeginList and BeginMap follow the same
// rule.
bool NodeReader::BeginRecord(std::string_view key) {
    Node node = Take(key);
    if (!node || KindOf(node) == Kind::Null) return false;
    if (KindOf(node) != Kind::Map) return FailAt(key, "expected a record"), false;
    return Push(key, node, Scope::Record);
}

bool NodeReader::BeginList(std::string_view key, std::size_t& count) {
    Node node = Take(key);
    if (!node || KindOf(node) == Kind::Null) return false;
    if (KindOf(node) != Kind::List) return FailAt(key, "expected a list"), false;
    if (!Push(key, node, Scope::List)) return false;
    // Set only on success, so a missing or null list leaves the caller's count alone.
    count = SizeOf(node);
    return true;
}

// Sets the position outright, so the next read gets item `index` however many values were taken
// before it. Outside a list it does nothing.
void NodeReader::ListItem(std::size_t index) {
    if (!_frames.empty() && _frames.back().scope == Scope::List) _frames.back().next = index;
}

bool NodeReader::BeginMap(std::string_view key, std::vector<std::string>& keys) {
    Node node = Take(key);
    if (!node || KindOf(node) == Kind::Null) return false;
    if (KindOf(node) != Kind::Map) return FailAt(key, "expected a map"), false;
    if (!Push(key, node, Scope::Map)) return false;
    // Cleared only once the map is open, so a failed or absent one keeps the caller's keys; KeysOf
    // may just append.
    keys.clear();
    KeysOf(node, keys);
    return true;
}

// Pops whichever frame is innermost without checking its scope, which is why lists and maps can
// end through it too.
void NodeReader::EndRecord() {
    if (!_frames.empty()) _frames.pop_back();
}
void NodeReader::EndList() { EndRecord(); }
void NodeReader::EndMap() { EndRecord(); }

}  // namespace Quorlin::Core
