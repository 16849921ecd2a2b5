#pragma once

#include <string>

#include "base/fields/FieldTree.h"
#include "base/fields/NodeReader.h"

namespace Quorlin::Core {

/// Reads fields from a FieldTree by name, object references included (they must fit the
/// member's type). Missing keys keep the member's value.
class TreeReader : public NodeReader {
public:
    explicit TreeReader(const FieldTree& tree) { SetRoot(&tree); }

protected:
    Kind KindOf(Node node) const override;
    bool BoolOf(Node node) const override;
    std::int64_t IntOf(Node node) const override;
    std::uint64_t UIntOf(Node node) const override;
    double DoubleOf(Node node) const override;
    std::string_view TextOf(Node node) const override;
    std::size_t SizeOf(Node list) const override;
    Node ItemOf(Node list, std::size_t index) const override;
    Node MemberOf(Node map, std::string_view key) const override;
    void KeysOf(Node map, std::vector<std::string>& keys) const override;
    std::size_t VectorOf(Node node, float* values, std::size_t count) const override;
    std::shared_ptr<Object> ObjectOf(Node node) const override;
};

/// Reads a tree into `out`; returns false with the reason in `error` when it does not fit.
template <class T>
bool FromTree(const FieldTree& tree, T& out, std::string* error = nullptr) {
    TreeReader reader(tree);
    Field(reader, {}, out);
    if (reader.Failed() && error) *error = reader.ErrorText();
    return !reader.Failed();
}

}  // namespace Quorlin::Core
