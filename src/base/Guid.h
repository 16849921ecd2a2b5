#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Core {

/// A 128-bit identifier; New() makes a version 4 (random) one from the Random seam.
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    static Guid New();
    /// Reads the 8-4-4-4-12 form, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower case, 8-4-4-4-12: "3f2b8c1e-9d4a-4e7b-a1c2-5d6e7f809a1b".
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& GetBytes() const { return _bytes; }
    bool IsEmpty() const { return *this == Guid(); }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Quorlin::Core
