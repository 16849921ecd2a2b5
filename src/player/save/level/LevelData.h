#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// The kind of level being played; ordinary levels are the only kind.
enum class LevelType : std::int32_t { Usual = 0 };

/// A planned level, kept in the format only.
class PlannedLevelInfo {
public:
    std::uint32_t LevelId = 0;
    Save::LevelType LevelType = Save::LevelType::Usual;

    void Bind(Core::Fields& fields);
};

/// Level progress: the next level, the playing flag and the fail streak.
class LevelData {
public:
    bool isPlayingLevel = false;
    std::int32_t lastPlayedSeed = 0;
    LevelType levelType = LevelType::Usual;
    bool isPlayingEventLevel = false;
    std::uint32_t currentLevelOrder = 1;
    std::uint32_t winStreak = 0;
    std::uint32_t failStreak = 0;
    std::uint32_t usualFailStreak = 0;
    std::string lastUsualEaseName;
    /// None until planned; written as a record of defaults.
    std::optional<PlannedLevelInfo> plannedLevel;
    std::vector<std::int32_t> playedRecommendedSeeds;

    void Bind(Core::Fields& fields);
    /// All fields but `levelType` and `lastUsualEaseName`.
    void CopyFrom(const LevelData& source);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::LevelType, Usual);
