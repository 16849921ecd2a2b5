/*
 * Answers questions about opaque nodes by turning each one back into the FieldTree whose address
 * it carries. KindOf tells the caller which getter suits a node, while ItemOf and MemberOf lead to
 * the nodes below it. The reader owns no part of the tree, so the tree must outlive it and stay in
 * place while nodes are in use.
 */
#include "base/fields/TreeReader.h"

#include <algorithm>

namespace Quorlin::Core {
namespace {

// The node must not be null: absence has to be ruled out before asking for a kind or a value.
const FieldTree& TreeOf(const void* node) { return *static_cast<const FieldTree*>(node); }

}  // namespace

// Maps kind by kind, so the two enums need not list their members in the same order.
NodeReader::Kind TreeReader::KindOf(Node node) const {
    switch (TreeOf(node).GetKind()) {
        case FieldTree::Kind::Null:
            return Kind::Null;
        case FieldTree::Kind::Bool:
            return Kind::Bool;
        case FieldTree::Kind::Int:
            return Kind::Int;
        case FieldTree::Kind::UInt:
            return Kind::UInt;
        case FieldTree::Kind::Double:
            return Kind::Double;
        case FieldTree::Kind::Text:
            return Kind::Text;
        case FieldTree::Kind::List:
            return Kind::List;
        case FieldTree::Kind::Map:
            return Kind::Map;
        case FieldTree::Kind::Object:
            return Kind::Object;
        case FieldTree::Kind::Vector:
            return Kind::Vector;
    }
    return Kind::Null;
}

bool TreeReader::BoolOf(Node node) const { return TreeOf(node).Bool(); }
std::int64_t TreeReader::IntOf(Node node) const { return TreeOf(node).Int(); }
std::uint64_t TreeReader::UIntOf(Node node) const { return TreeOf(node).UInt(); }
double TreeReader::DoubleOf(Node node) const { return TreeOf(node).Double(); }
std::string_view TreeReader::TextOf(Node node) const { return TreeOf(node).Text(); }
std::size_t TreeReader::SizeOf(Node list) const { return TreeOf(list).Items().size(); }
// The index must be below SizeOf(list).
NodeReader::Node TreeReader::ItemOf(Node list, std::size_t index) const { return &TreeOf(list).Items()[index]; }
NodeReader::Node TreeReader::MemberOf(Node map, std::string_view key) const { return TreeOf(map).Find(key); }

void TreeReader::KeysOf(Node map, std::vector<std::string>& keys) const {
    // Appends without clearing, so keys already in the vector stay.
    for (const auto& [key, value] : TreeOf(map).Members()) keys.push_back(key);
}

std::size_t TreeReader::VectorOf(Node node, float* values, std::size_t count) const {
    const auto& tree = TreeOf(node);
    // The smaller count wins: with 4 floats wanted and 3 stored, 3 are copied, 3 is returned and
    // values[3] keeps its content.
    std::size_t n = std::min<std::size_t>(count, tree.FloatCount());
    std::copy_n(tree.Floats(), n, values);
    return n;
}

std::shared_ptr<Object> TreeReader::ObjectOf(Node node) const { return TreeOf(node).GetObject(); }

}  // namespace Quorlin::Core
