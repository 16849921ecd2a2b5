#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// The reading half shared by JsonReader and TreeReader: finds values by field name in a
/// document of nodes, converts them exactly and stops at the first error, which names the
/// field's path ("field 'rewards[2].id': expected a number"). After an error every further
/// call does nothing.
class NodeReader : public Fields {
public:
    bool Reading() const override { return true; }
    bool Has(std::string_view key) const override;
    bool IsNull(std::string_view key) const override;
    void Error(std::string_view key, std::string_view message) override;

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
    void ListItem(std::size_t index) override;
    void EndList() override;
    bool BeginMap(std::string_view key, std::vector<std::string>& keys) override;
    void EndMap() override;

    bool Failed() const { return !_error.empty(); }
    /// The first error, or empty.
    const std::string& ErrorText() const { return _error; }

protected:
    /// An opaque node of the concrete document; null means absent.
    using Node = const void*;
    enum class Kind { Null, Bool, Int, UInt, Double, Text, List, Map, Vector, Object };

    void SetRoot(Node root) { _root = root; }
    /// Records an error that is not tied to a field (a syntax error, say).
    void Fail(std::string message);

    virtual Kind KindOf(Node node) const = 0;
    virtual bool BoolOf(Node node) const = 0;
    virtual std::int64_t IntOf(Node node) const = 0;
    virtual std::uint64_t UIntOf(Node node) const = 0;
    virtual double DoubleOf(Node node) const = 0;
    virtual std::string_view TextOf(Node node) const = 0;
    virtual std::size_t SizeOf(Node list) const = 0;
    virtual Node ItemOf(Node list, std::size_t index) const = 0;
    /// The member of a map, or null when absent.
    virtual Node MemberOf(Node map, std::string_view key) const = 0;
    virtual void KeysOf(Node map, std::vector<std::string>& keys) const = 0;
    /// For documents with a vector kind of their own; returns the number of floats copied.
    virtual std::size_t VectorOf(Node node, float* values, std::size_t count) const;
    virtual std::shared_ptr<Object> ObjectOf(Node node) const;

private:
    enum class Scope { Record, List, Map };
    struct Frame {
        Node node;
        Scope scope;
        std::string name;  // "rewards", or "[2]" for a list item
        std::size_t next = 0;
    };

    Node Peek(std::string_view key) const;
    Node Take(std::string_view key);
    void FailAt(std::string_view key, std::string_view message);
    /// A 64-bit integer member: exact from either integer kind, from a double only when whole.
    template <class T>
    void ReadInteger(std::string_view key, T& value);
    bool ReadWide(std::string_view key, Node node, double& value);
    bool Push(std::string_view key, Node node, Scope scope);
    std::string ChildName(std::string_view key) const;

    Node _root = nullptr;
    std::vector<Frame> _frames;
    std::string _error;
    std::size_t _lastIndex = 0;
};

}  // namespace Quorlin::Core
