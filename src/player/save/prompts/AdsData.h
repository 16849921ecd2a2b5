/*
 * Declares the saved ad counters: one shared entry per ad place, plus totals kept beside the list.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {
// Declared without its enumerators, which is enough to store a value because a scoped enum has
// `int` as its default underlying type.
enum class EAdsPlace;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// Shows of one ad place today.
class AdsInfo {
public:
    // Zero is cast because no enumerator name is visible here.
    Game::EAdsPlace place = static_cast<Game::EAdsPlace>(0);
    std::int32_t showCount = 0;
    std::int32_t showAdLastTimeStamp = 0;

    void Bind(Core::Fields& fields);
};

/// Ad counters (game-clock seconds).
class AdsData {
public:
    std::vector<Shared<AdsInfo>> ads;
    std::int32_t showAdLastTimeStamp = 0;
    std::int32_t lastDayTimestamp = 0;
    std::int32_t startLevelBoostId = 0;
    std::int32_t failLivesShowCount = 0;
    std::int32_t showroomFailLivesShowCount = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const AdsData& source);
};

}  // namespace Quorlin::Game::Save
