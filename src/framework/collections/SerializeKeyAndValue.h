#pragma once

#include <utility>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// One stored pair of a SerializeDictionary. Each dictionary derives its own pair type.
template <class TKey, class TValue>
class SerializeKeyAndValue {
public:
    TKey key{};
    TValue value{};

    void Bind(Fields& fields) { FIELDS(fields, key, value); }

protected:
    SerializeKeyAndValue() = default;
    SerializeKeyAndValue(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
};

}  // namespace Quorlin::Core
