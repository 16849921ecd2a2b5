#pragma once

#include <string>

namespace Quorlin::Core {

/// Data that a store writes as the text it serialises to.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;
    virtual std::string Serialize() const = 0;
};

}  // namespace Quorlin::Core
