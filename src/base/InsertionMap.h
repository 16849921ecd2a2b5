#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Quorlin::Core {

namespace Detail {

/// Hashing that lets text keys be looked up by std::string_view without a copy.
template <class K>
struct InsertionHash : std::hash<K> {};
template <>
struct InsertionHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
template <class K>
struct InsertionEqual : std::equal_to<K> {};
template <>
struct InsertionEqual<std::string> : std::equal_to<> {
    using is_transparent = void;
};

}  // namespace Detail

/// A map that iterates in insertion order, with constant-time lookup, insertion and erasure.
/// Iterators and references stay valid until their own entry is erased.
template <class K, class V>
class InsertionMap {
public:
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    InsertionMap() = default;
    InsertionMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Insert(item.first, item.second);
    }
    InsertionMap(const InsertionMap& other) : _entries(other._entries) { Reindex(); }
    InsertionMap& operator=(const InsertionMap& other) {
        if (this != &other) {
            _entries = List(other._entries);  // a list of const-key pairs cannot be assigned in place
            Reindex();
        }
        return *this;
    }
    InsertionMap(InsertionMap&&) noexcept = default;
    InsertionMap& operator=(InsertionMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    template <class Key>
    iterator find(const Key& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : it->second;
    }
    template <class Key>
    const_iterator find(const Key& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : const_iterator(it->second);
    }
    template <class Key>
    bool contains(const Key& key) const {
        return _index.find(key) != _index.end();
    }

    /// The value of `key`, or null when absent.
    template <class Key>
    V* Find(const Key& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    V& at(const K& key) {
        auto* value = Find(key);
        if (!value) throw std::out_of_range("InsertionMap: no such key");
        return *value;
    }
    const V& at(const K& key) const {
        auto* value = Find(key);
        if (!value) throw std::out_of_range("InsertionMap: no such key");
        return *value;
    }

    /// Adds the key at the end with a default value when it is new.
    V& operator[](const K& key) { return TryEmplace(key).first->second; }

    /// Adds at the end when the key is new; an existing entry keeps its value and place.
    template <class... A>
    std::pair<iterator, bool> TryEmplace(const K& key, A&&... args) {
        auto it = _index.find(key);
        if (it != _index.end()) return {it->second, false};
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<A>(args)...));
        auto last = std::prev(_entries.end());
        try {
            _index.emplace(key, last);
        } catch (...) {
            _entries.pop_back();
            throw;
        }
        return {last, true};
    }

    /// Sets the value; a new key goes to the end, an existing one keeps its place.
    template <class T>
    V& Insert(const K& key, T&& value) {
        auto [it, added] = TryEmplace(key, std::forward<T>(value));
        if (!added) it->second = std::forward<T>(value);
        return it->second;
    }

    template <class Key>
    requires(!std::is_convertible_v<const Key&, const_iterator>) bool erase(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    iterator erase(const_iterator position) {
        auto it = _index.find(position->first);
        auto next = _entries.erase(position);
        _index.erase(it);
        return next;
    }

    bool operator==(const InsertionMap& other) const { return _entries == other._entries; }

private:
    void Reindex() {
        _index.clear();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) _index.emplace(it->first, it);
    }

    List _entries;
    std::unordered_map<K, iterator, Detail::InsertionHash<K>, Detail::InsertionEqual<K>> _index;
};

}  // namespace Quorlin::Core
