#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/InsertionMap.h"
#include "base/Object.h"

namespace Quorlin::Core {

/// A small value tree that any Fields list can be written to and read back from: numbers,
/// text, lists, maps in insertion order, object references and float vectors. Cloning a
/// component writes it to a tree, remaps the references and reads the tree into the copy.
class FieldTree {
public:
    enum class Kind { Null, Bool, Int, UInt, Double, Text, List, Map, Object, Vector };
    using List = std::vector<FieldTree>;
    using Map = InsertionMap<std::string, FieldTree>;

    FieldTree() = default;
    FieldTree(bool value) : _kind(Kind::Bool), _bool(value) {}
    FieldTree(std::int64_t value) : _kind(Kind::Int), _int(value) {}
    FieldTree(std::uint64_t value) : _kind(Kind::UInt), _uint(value) {}
    FieldTree(double value) : _kind(Kind::Double), _double(value) {}
    FieldTree(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    FieldTree(std::shared_ptr<Object> object) : _kind(Kind::Object), _object(std::move(object)) {}

    static FieldTree MakeList() { return FieldTree(Kind::List); }
    static FieldTree MakeMap() { return FieldTree(Kind::Map); }
    static FieldTree MakeVector(const float* values, std::size_t count, bool colour);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool Bool() const { return _bool; }
    std::int64_t Int() const { return _int; }
    std::uint64_t UInt() const { return _uint; }
    double Double() const { return _double; }
    const std::string& Text() const { return _text; }
    const std::shared_ptr<Object>& GetObject() const { return _object; }
    void SetObject(std::shared_ptr<Object> object) { _object = std::move(object); }

    /// List items (Kind::List).
    List& Items() { return _items; }
    const List& Items() const { return _items; }
    /// Map members (Kind::Map).
    Map& Members() { return *_members; }
    const Map& Members() const { return *_members; }
    /// A member of a map, or null when absent or not a map.
    const FieldTree* Find(std::string_view key) const;
    FieldTree* Find(std::string_view key);

    /// Floats of a vector (Kind::Vector).
    const float* Floats() const { return _floats.data(); }
    std::size_t FloatCount() const { return _floatCount; }
    bool IsColour() const { return _colour; }

    /// Calls `visit` on every object reference in the tree, which may replace it.
    template <class F>
    void VisitObjects(F&& visit) {
        if (_kind == Kind::Object) visit(_object);
        for (auto& item : _items) item.VisitObjects(visit);
        if (_members)
            for (auto& [key, member] : *_members) member.VisitObjects(visit);
    }

    FieldTree(const FieldTree& other);
    FieldTree& operator=(const FieldTree& other);
    FieldTree(FieldTree&&) noexcept = default;
    FieldTree& operator=(FieldTree&&) noexcept = default;
    ~FieldTree();

    bool operator==(const FieldTree& other) const;

private:
    explicit FieldTree(Kind kind);

    Kind _kind = Kind::Null;
    bool _bool = false;
    bool _colour = false;
    std::uint8_t _floatCount = 0;
    std::int64_t _int = 0;
    std::uint64_t _uint = 0;
    double _double = 0;
    std::string _text;
    std::shared_ptr<Object> _object;
    std::array<float, 4> _floats{};
    List _items;
    std::unique_ptr<Map> _members;
};

}  // namespace Quorlin::Core
