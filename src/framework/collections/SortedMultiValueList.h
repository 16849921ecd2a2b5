#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace Quorlin::Core {

/// A sorted multi-map: several values per key, keys in their default order, each key's values in
/// the order added. Enumerates every value, key by key.
template <class TKey, class TValue>
class SortedMultiValueList {
    using Data = std::map<TKey, std::vector<TValue>>;

public:
    /// The number of keys, not of values.
    std::int32_t Count() const { return static_cast<std::int32_t>(_data.size()); }

    void Add(const TKey& key, TValue value) { _data[key].push_back(std::move(value)); }
    /// A missing key is no error.
    void Remove(const TKey& key) { _data.erase(key); }
    /// Removes the key at a position in key order; throws std::out_of_range outside.
    void RemoveAt(std::int32_t id) {
        if (id < 0 || id >= Count()) throw std::out_of_range("SortedMultiValueList: no key at that position");
        _data.erase(std::next(_data.begin(), id));
    }
    void Clear() { _data.clear(); }
    bool ContainsKey(const TKey& key) const { return _data.contains(key); }

    /// The key's own list (not a copy) in `values`, or false when the key is missing.
    bool TryGetValues(const TKey& key, std::vector<TValue>*& values) {
        const auto it = _data.find(key);
        values = it == _data.end() ? nullptr : &it->second;
        return values != nullptr;
    }
    /// Throws std::out_of_range for a missing key.
    std::int32_t ValuesCount(const TKey& key) const { return static_cast<std::int32_t>(_data.at(key).size()); }

    /// Walks every value in key order.
    class ValueIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const TValue*;
        using reference = const TValue&;

        ValueIterator() = default;
        reference operator*() const { return _key->second[_index]; }
        pointer operator->() const { return &**this; }
        ValueIterator& operator++() {
            ++_index;
            SkipEmpty();
            return *this;
        }
        ValueIterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const ValueIterator& other) const { return _key == other._key && _index == other._index; }

    private:
        friend class SortedMultiValueList;
        ValueIterator(typename Data::const_iterator key, typename Data::const_iterator end) : _key(key), _end(end) {
            SkipEmpty();
        }
        void SkipEmpty() {
            while (_key != _end && _index >= _key->second.size()) {
                ++_key;
                _index = 0;
            }
        }
        typename Data::const_iterator _key{};
        typename Data::const_iterator _end{};
        std::size_t _index = 0;
    };

    /// The standard containers' name for it, which generic code looks for.
    using const_iterator = ValueIterator;

    const_iterator begin() const { return const_iterator(_data.begin(), _data.end()); }
    const_iterator end() const { return const_iterator(_data.end(), _data.end()); }

private:
    Data _data;
};

}  // namespace Quorlin::Core
