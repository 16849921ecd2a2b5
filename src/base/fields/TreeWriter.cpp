/*
 * Builds a FieldTree from a stream of field calls. Put places each value: at the root when nothing
 * is open, otherwise in the innermost open container, which is the top of a stack of pointers into
 * the tree. The Begin methods push the container they have just placed and End pops it, so each
 * successful Begin needs its matching End before the parent receives more values.
 */
#include "base/fields/TreeWriter.h"

namespace Quorlin::Core {

// Returns the stored value rather than the argument, so that the Begin methods can keep its
// address. The key matters only inside a map node; the root and list items ignore it.
FieldTree& TreeWriter::Put(std::string_view key, FieldTree value) {
    if (_open.empty()) {
        _root = std::move(value);
        _rootSet = true;
        return _root;
    }
    FieldTree& parent = *_open.back();
    if (parent.GetKind() == FieldTree::Kind::List) {
        parent.Items().push_back(std::move(value));
        return parent.Items().back();
    }
    return parent.Members().Insert(std::string(key), std::move(value));
}

void TreeWriter::Null(std::string_view key) {
    if (!_open.empty() && _isRecord.back()) return;  // an absent optional leaves no key in a record
    // Lists and maps keep an explicit null: dropping the middle one of three items would shift the
    // third from index 2 to 1.
    Put(key, FieldTree());
}

void TreeWriter::Value(std::string_view key, bool& value) { Put(key, FieldTree(value)); }
void TreeWriter::Value(std::string_view key, std::int64_t& value) { Put(key, FieldTree(value)); }
void TreeWriter::Value(std::string_view key, std::uint64_t& value) { Put(key, FieldTree(value)); }
void TreeWriter::Value(std::string_view key, double& value) { Put(key, FieldTree(value)); }
// Widening a float to double is exact, so narrowing it again gives the same number.
void TreeWriter::Value(std::string_view key, float& value) { Put(key, FieldTree(static_cast<double>(value))); }
void TreeWriter::Value(std::string_view key, std::string& value) { Put(key, FieldTree(value)); }
// Stores the number; the names are not used.
void TreeWriter::Enum(std::string_view key, std::int64_t& value, const EnumNames&) { Put(key, FieldTree(value)); }

void TreeWriter::Vector(std::string_view key, float* values, std::size_t count, bool colour) {
    Put(key, FieldTree::MakeVector(values, count, colour));
}

void TreeWriter::Reference(std::string_view key, const ObjectSlot& slot) { Put(key, FieldTree(slot.Get())); }

bool TreeWriter::BeginRecord(std::string_view key) {
    // The pointer holds because the parent gets no further values until this record ends.
    _open.push_back(&Put(key, FieldTree::MakeMap()));
    _isRecord.push_back(true);
    return true;
}

bool TreeWriter::BeginList(std::string_view key, std::size_t& count) {
    auto& list = Put(key, FieldTree::MakeList());
    // The count only reserves space; the items themselves arrive through later Put calls.
    list.Items().reserve(count);
    _open.push_back(&list);
    _isRecord.push_back(false);
    return true;
}

bool TreeWriter::BeginMap(std::string_view key, std::vector<std::string>&) {
    _open.push_back(&Put(key, FieldTree::MakeMap()));
    _isRecord.push_back(false);
    return true;
}

void TreeWriter::End() {
    // An End with nothing open is ignored.
    if (_open.empty()) return;
    _open.pop_back();
    _isRecord.pop_back();
}
void TreeWriter::EndRecord() { End(); }
void TreeWriter::EndList() { End(); }
void TreeWriter::EndMap() { End(); }

}  // namespace Quorlin::Core
