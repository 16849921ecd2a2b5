#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "base/InsertionMap.h"
#include "base/fields/Fields.h"
#include "framework/collections/SerializeKeyAndValue.h"

namespace Quorlin::Core {

/// A dictionary kept as a list of pairs, which is what gets stored; the lookup by key is built
/// from the list on first use and kept in step by Set and Remove. Changes made to the list by
/// other means after that are not seen by the lookup.
template <class TKey, class TValue, class TPair>
class SerializeDictionary {
    static_assert(std::is_base_of_v<SerializeKeyAndValue<TKey, TValue>, TPair>,
                  "the pair type derives from SerializeKeyAndValue");

public:
    using Lookup = InsertionMap<TKey, TValue>;

    void Bind(Fields& fields) { FIELDS(fields, _list); }

    /// The lookup, built from the list when missing. Throws std::invalid_argument when the list
    /// holds a key twice.
    Lookup& GetDict() {
        if (!_built) {
            _dict = ConvertListToDictionary(_list);
            _built = true;
        }
        return _dict;
    }

    /// Changes the value of a stored pair with the same key, or appends the pair.
    void Set(const TPair& pair) {
        Lookup& dict = GetDict();
        if (TPair* stored = ContainsKey(pair.key)) {
            stored->value = pair.value;
            dict.Insert(pair.key, pair.value);
            return;
        }
        _list.push_back(pair);
        dict.Insert(pair.key, pair.value);
    }

    /// The value, or the type's default value when the key is missing.
    TValue GetValue(const TKey& key) {
        Lookup& dict = GetDict();
        const auto it = dict.find(key);
        return it == dict.end() ? TValue{} : it->second;
    }

    void Remove(const TKey& key) {
        Lookup& dict = GetDict();
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (it->key == key) {
                _list.erase(it);
                dict.erase(key);
                return;
            }
        }
    }

    /// The first stored pair with the key, or none. Valid until the list changes.
    TPair* ContainsKey(const TKey& key) {
        for (auto& pair : _list)
            if (pair.key == key) return &pair;
        return nullptr;
    }

    /// A new lookup with every pair's key and value, in list order.
    static Lookup ConvertListToDictionary(const std::vector<TPair>& list) {
        Lookup dict;
        for (const auto& pair : list) {
            if (dict.find(pair.key) != dict.end()) throw std::invalid_argument("a key is stored twice");
            dict.Insert(pair.key, pair.value);
        }
        return dict;
    }

    std::vector<TKey> Keys() {
        std::vector<TKey> keys;
        for (const auto& entry : GetDict()) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() {
        std::vector<TValue> values;
        for (const auto& entry : GetDict()) values.push_back(entry.second);
        return values;
    }

    /// The stored pairs.
    std::vector<TPair>& List() { return _list; }

private:
    std::vector<TPair> _list;
    Lookup _dict;
    bool _built = false;
};

}  // namespace Quorlin::Core
