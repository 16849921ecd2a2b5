#pragma once

#include <cstdint>

namespace Quorlin::Core {

/// A number that names something which may end, such as a routine or a transfer; 0 names
/// nothing. `Tag` keeps the handles of different things apart.
template <class Tag>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::uint64_t id) : _id(id) {}
    explicit operator bool() const { return _id != 0; }
    std::uint64_t Id() const { return _id; }
    bool operator==(const Handle&) const = default;

private:
    std::uint64_t _id = 0;
};

}  // namespace Quorlin::Core
