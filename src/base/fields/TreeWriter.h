/*
 * Declares the writing counterpart of the tree reader, along with ToTree, which runs a whole value
 * through it. The finished tree collects in one root, while two parallel stacks track the
 * containers still open. Take the tree only after every Begin has had its End, because the open
 * pointers refer into that root.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/FieldTree.h"
#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// Writes fields into a FieldTree, object references included, in Bind order.
class TreeWriter : public Fields {
public:
    bool Reading() const override { return false; }
    // There is no input in which a key could be missing, so the answer does not depend on the key.
    bool Has(std::string_view) const override { return true; }
    void Null(std::string_view key) override;

    void Value(std::string_view key, bool& value) override;
    void Value(std::string_view key, std::int64_t& value) override;
    void Value(std::string_view key, std::uint64_t& value) override;
    void Value(std::string_view key, double& value) override;
    void Value(std::string_view key, float& value) override;
    void Value(std::string_view key, std::string& value) override;
    void Enum(std::string_view key, std::int64_t& value, const EnumNames& names) override;
    void Vector(std::string_view key, float* values, std::size_t count, bool colour) override;
    void Reference(std::string_view key, const ObjectSlot& slot) override;

    bool BeginRecord(std::string_view key) override;
    void EndRecord() override;
    bool BeginList(std::string_view key, std::size_t& count) override;
    void EndList() override;
    bool BeginMap(std::string_view key, std::vector<std::string>& keys) override;
    void EndMap() override;

    FieldTree& Tree() { return _root; }
    // Moves the tree out, so call it once, at the end; Tree() gives access without emptying the
    // writer.
    FieldTree Take() { return std::move(_root); }

private:
    FieldTree& Put(std::string_view key, FieldTree value);
    void End();

    FieldTree _root;
    bool _rootSet = false;
    // Innermost container last; the pointers do not own what they point to.
    std::vector<FieldTree*> _open;
    // Matches _open entry for entry. Records and maps are both map nodes in the tree, so this flag
    // alone tells Null whether to leave the key out.
    std::vector<bool> _isRecord;
};

/// Writes anything Fields can carry into a tree.
template <class T>
FieldTree ToTree(const T& value) {
    TreeWriter writer;
    // The cast is needed because the interface takes mutable references for both directions; this
    // writer only reads through them. The root has no name, hence the empty key.
    Field(writer, {}, const_cast<T&>(value));
    return writer.Take();
}

}  // namespace Quorlin::Core
