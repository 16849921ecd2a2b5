#include "base/fields/FieldTree.h"

#include <algorithm>

namespace Quorlin::Core {

FieldTree::FieldTree(Kind kind) : _kind(kind) {
    if (kind == Kind::Map) _members = std::make_unique<Map>();
}

FieldTree FieldTree::MakeVector(const float* values, std::size_t count, bool colour) {
    FieldTree tree(Kind::Vector);
    tree._floatCount = static_cast<std::uint8_t>(std::min<std::size_t>(count, 4));
    std::copy_n(values, tree._floatCount, tree._floats.begin());
    tree._colour = colour;
    return tree;
}

FieldTree::FieldTree(const FieldTree& other)
    : _kind(other._kind),
      _bool(other._bool),
      _colour(other._colour),
      _floatCount(other._floatCount),
      _int(other._int),
      _uint(other._uint),
      _double(other._double),
      _text(other._text),
      _object(other._object),
      _floats(other._floats),
      _items(other._items),
      _members(other._members ? std::make_unique<Map>(*other._members) : nullptr) {}

FieldTree& FieldTree::operator=(const FieldTree& other) {
    if (this != &other) *this = FieldTree(other);
    return *this;
}

FieldTree::~FieldTree() = default;

const FieldTree* FieldTree::Find(std::string_view key) const { return _members ? _members->Find(key) : nullptr; }
FieldTree* FieldTree::Find(std::string_view key) { return _members ? _members->Find(key) : nullptr; }

bool FieldTree::operator==(const FieldTree& other) const {
    if (_kind != other._kind) return false;
    switch (_kind) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return _bool == other._bool;
        case Kind::Int:
            return _int == other._int;
        case Kind::UInt:
            return _uint == other._uint;
        case Kind::Double:
            return _double == other._double;
        case Kind::Text:
            return _text == other._text;
        case Kind::List:
            return _items == other._items;
        case Kind::Map:
            return *_members == *other._members;
        case Kind::Object:
            return _object == other._object;
        case Kind::Vector:
            return _floatCount == other._floatCount && _colour == other._colour &&
                   std::equal(_floats.begin(), _floats.begin() + _floatCount, other._floats.begin());
    }
    return false;
}

}  // namespace Quorlin::Core
