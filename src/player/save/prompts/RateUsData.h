#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// The rate-us state: last show, last rating and native prompts shown.
class RateUsData {
public:
    std::int32_t lastShowStamp = 0;
    std::int32_t rating = 0;
    std::string completedBuildVersion;
    std::int32_t completeStamp = 0;
    std::vector<std::int32_t> nativeShows;
    std::int32_t lastShowSessionId = 0;
    std::int32_t rewardToAddId = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const RateUsData& source);
};

}  // namespace Quorlin::Game::Save
