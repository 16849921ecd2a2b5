#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Fields.h"

namespace Quorlin::Stage {

/// A captured copy of an object's bound fields: written out through Bind, read back into
/// another object through Bind. Clones use it to copy components; references can be remapped
/// on the way back.
class FieldTree {
public:
    struct Item {
        enum class Kind { Bool, Int, UInt, Double, Text, Enum, Vector, Object, Record, List, Map };
        std::string key;
        Kind kind = Kind::Record;
        bool flag = false;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        double number = 0;
        std::string text;
        std::vector<float> vector;
        std::weak_ptr<Core::Object> object;
        std::vector<Item> children;
    };
    using Remap = std::function<std::shared_ptr<Core::Object>(const std::shared_ptr<Core::Object>&)>;

    /// Runs `bind` with a writing visitor and keeps what it wrote.
    static FieldTree Capture(const std::function<void(Core::Fields&)>& bind);
    /// Runs `bind` with a reading visitor over the captured values; references go through `remap`.
    void Apply(const std::function<void(Core::Fields&)>& bind, const Remap& remap = {}) const;

    const std::vector<Item>& Items() const { return _items; }

private:
    std::vector<Item> _items;
};

}  // namespace Quorlin::Stage
