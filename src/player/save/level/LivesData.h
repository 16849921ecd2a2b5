#pragma once

#include <cstdint>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// Lives and their timed refill (server-time seconds).
class LivesData {
public:
    static constexpr std::int32_t StartCount = 5;

    std::int32_t count = StartCount;
    std::int32_t lastAutoIncrementStamp = 0;
    std::int32_t infiniteLivesEndStamp = 0;
    /// Kept in the format only.
    std::int32_t maxCount = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const LivesData& source);
};

}  // namespace Quorlin::Game::Save
