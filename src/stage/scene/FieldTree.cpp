/*
 * Copies bound fields in two passes: Writer turns what a bind visits into a tree of items, and
 * Reader offers such a tree to a bind, which stores the values in its target. Both track nesting
 * with a stack whose top is the level being visited, pushed by a successful Begin call and popped
 * by the matching End. Reader matches the fields of records and maps by key and the elements of
 * lists by position.
 */
#include "stage/scene/FieldTree.h"

#include <algorithm>

namespace Quorlin::Stage {
namespace {

using Item = FieldTree::Item;
using Kind = Item::Kind;

/// Writes every bound value into a tree of items.
class Writer final : public Core::Fields {
public:
    // The root level stays at the bottom of the stack, so there is a level to add to as long as
    // Begin and End calls balance.
    explicit Writer(std::vector<Item>& root) { _stack.push_back(&root); }

    bool Reading() const override { return false; }
    bool Has(std::string_view) const override { return true; }
    void Value(std::string_view key, bool& value) override { Add(key, Kind::Bool).flag = value; }
    void Value(std::string_view key, std::int64_t& value) override { Add(key, Kind::Int).integer = value; }
    void Value(std::string_view key, std::uint64_t& value) override { Add(key, Kind::UInt).unsignedInteger = value; }
    void Value(std::string_view key, double& value) override { Add(key, Kind::Double).number = value; }
    void Value(std::string_view key, std::string& value) override { Add(key, Kind::Text).text = value; }
    void Enum(std::string_view key, std::int64_t& value, const Core::EnumNames&) override {
        Add(key, Kind::Enum).integer = value;
    }
    void Vector(std::string_view key, float* values, std::size_t count, bool) override {
        Add(key, Kind::Vector).vector.assign(values, values + count);
    }
    void Reference(std::string_view key, const Core::ObjectSlot& slot) override {
        // Stored as a weak pointer, so a captured tree does not keep the object alive.
        Add(key, Kind::Object).object = slot.Get();
    }
    bool BeginRecord(std::string_view key) override { return Open(key, Kind::Record); }
    void EndRecord() override { _stack.pop_back(); }
    bool BeginList(std::string_view key, std::size_t&) override { return Open(key, Kind::List); }
    void EndList() override { _stack.pop_back(); }
    bool BeginMap(std::string_view key, std::vector<std::string>&) override { return Open(key, Kind::Map); }
    void EndMap() override { _stack.pop_back(); }

private:
    Item& Add(std::string_view key, Kind kind) {
        // The reference lasts until the next item is added at this level, which may move the
        // earlier ones.
        auto& item = _stack.back()->emplace_back();
        item.key = std::string(key);
        item.kind = kind;
        return item;
    }
    bool Open(std::string_view key, Kind kind) {
        // The pointer to the children stays good while the level is open, because the vector
        // holding this item can grow only after the matching End.
        _stack.push_back(&Add(key, kind).children);
        return true;
    }
    std::vector<std::vector<Item>*> _stack;
};

/// Reads the tree back; missing keys keep the target's values.
class Reader final : public Core::Fields {
public:
    // Both arguments are kept by address and must outlive the reader.
    Reader(const std::vector<Item>& root, const FieldTree::Remap& remap) : _remap(remap) {
        _stack.push_back({&root, 0, false});
    }

    bool Reading() const override { return true; }
    bool Has(std::string_view key) const override { return Peek(key) != nullptr; }
    void Value(std::string_view key, bool& value) override {
        if (auto* item = Take(key, Kind::Bool)) value = item->flag;
    }
    void Value(std::string_view key, std::int64_t& value) override {
        if (auto* item = Take(key, Kind::Int)) value = item->integer;
    }
    void Value(std::string_view key, std::uint64_t& value) override {
        if (auto* item = Take(key, Kind::UInt)) value = item->unsignedInteger;
    }
    void Value(std::string_view key, double& value) override {
        if (auto* item = Take(key, Kind::Double)) value = item->number;
    }
    void Value(std::string_view key, std::string& value) override {
        if (auto* item = Take(key, Kind::Text)) value = item->text;
    }
    void Enum(std::string_view key, std::int64_t& value, const Core::EnumNames&) override {
        if (auto* item = Take(key, Kind::Enum)) value = item->integer;
    }
    void Vector(std::string_view key, float* values, std::size_t count, bool) override {
        if (auto* item = Take(key, Kind::Vector))
            std::copy_n(item->vector.begin(), std::min(count, item->vector.size()), values);
    }
    void Reference(std::string_view key, const Core::ObjectSlot& slot) override {
        auto* item = Take(key, Kind::Object);
        if (!item) return;
        auto object = item->object.lock();
        // A captured null and an object that has since died both assign empty, without calling the
        // remap. A missing key returned earlier and leaves the slot alone.
        slot.Assign(_remap && object ? _remap(object) : object);
    }
    bool BeginRecord(std::string_view key) override { return Open(key, Kind::Record, false); }
    void EndRecord() override { _stack.pop_back(); }
    bool BeginList(std::string_view key, std::size_t& count) override {
        // Looked up before Open, which moves the cursor of an enclosing list and pushes a new
        // level; afterwards the same Peek would search the children instead.
        auto* item = Peek(key);
        if (!Open(key, Kind::List, true)) return false;
        count = item->children.size();
        return true;
    }
    void EndList() override { _stack.pop_back(); }
    bool BeginMap(std::string_view key, std::vector<std::string>& keys) override {
        auto* item = Peek(key);
        if (!Open(key, Kind::Map, false)) return false;
        // Cleared only once the map is known to be there, so a missing one leaves the caller's
        // keys untouched.
        keys.clear();
        for (auto& child : item->children) keys.push_back(child.key);
        return true;
    }
    void EndMap() override { _stack.pop_back(); }

private:
    struct Frame {
        const std::vector<Item>* items;
        std::size_t cursor;
        bool list;
    };

    const Item* Peek(std::string_view key) const {
        auto& frame = _stack.back();
        // List elements go by the cursor and their key is ignored; past the end there is nothing.
        if (frame.list) return frame.cursor < frame.items->size() ? &(*frame.items)[frame.cursor] : nullptr;
        for (auto& item : *frame.items)
            if (item.key == key) return &item;
        return nullptr;
    }
    const Item* Take(std::string_view key, Kind kind) {
        auto* item = Peek(key);
        // Moves on even when the kind does not match, so one mismatch does not shift the rest:
        // reading Int, Int, Int from a stored Int, Text, Int skips the second and still gets the
        // third.
        if (_stack.back().list && item) ++_stack.back().cursor;
        return item && item->kind == kind ? item : nullptr;
    }
    bool Open(std::string_view key, Kind kind, bool list) {
        auto* item = Take(key, kind);
        // Nothing was pushed on failure, so a bind must not call the matching End then; it would
        // pop the enclosing level.
        if (!item) return false;
        _stack.push_back({&item->children, 0, list});
        return true;
    }

    const FieldTree::Remap& _remap;
    std::vector<Frame> _stack;
};

}  // namespace

FieldTree FieldTree::Capture(const std::function<void(Core::Fields&)>& bind) {
    FieldTree tree;
    Writer writer(tree._items);
    bind(writer);
    return tree;
}

void FieldTree::Apply(const std::function<void(Core::Fields&)>& bind, const Remap& remap) const {
    Reader reader(_items, remap);
    bind(reader);
}

}  // namespace Quorlin::Stage
