/*
 * Declares the saved state of gift generation.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// Generated gifts (UTC milliseconds).
class OkGiftData {
public:
    // Needs 64 bits: a present-day time such as 1,700,000,000,000 ms exceeds the 32-bit limit of
    // 4,294,967,295.
    std::uint64_t lastGenerateTime = 0;
    std::int32_t currentGiftCount = 0;
    std::vector<std::string> exceptedUids;

    void Bind(Core::Fields& fields);
    void CopyFrom(const OkGiftData& source);
};

}  // namespace Quorlin::Game::Save
