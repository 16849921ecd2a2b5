/*
 * Answers analytics queries by asking the level screen anew on each call, so no figures are stored
 * here that could go stale. With no round loaded, the round's figures read as false, zero or an
 * empty map.
 */
#include "level/Match3ScreenAnalytics.h"

#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"

namespace Quorlin::Game {

std::optional<std::string> Match3ScreenAnalytics::LevelName() const {
    auto name = Match3Screen::LevelName();
    // An empty name means no page is being played, reported as no value.
    if (name.empty()) return std::nullopt;
    return name;
}

// This object is also the round's view, so the result is not the caller's to delete; null means no
// round.
const IAnalyticsLevelRound* Match3ScreenAnalytics::Round() const { return _screen.LevelRound() ? this : nullptr; }

bool Match3ScreenAnalytics::WasAssisted() const {
    auto round = _screen.LevelRound();
    return round && round->WasAssisted();
}

std::int32_t Match3ScreenAnalytics::StartTilesCount() const {
    auto round = _screen.LevelRound();
    return round ? round->TilesCountOnStart() : 0;
}

std::int32_t Match3ScreenAnalytics::GetCurrentTilesCount() const {
    auto round = _screen.LevelRound();
    return round ? round->GetCurrentTilesCount() : 0;
}

std::map<std::int32_t, std::int32_t> Match3ScreenAnalytics::SuccessfulTriggerCountsByType() const {
    auto round = _screen.LevelRound();
    return round ? round->SuccessfulTriggerCountsByType() : std::map<std::int32_t, std::int32_t>{};
}

std::int32_t Match3ScreenAnalytics::CountUseExtraBoardActionForFailProlong() const {
    auto round = _screen.LevelRound();
    return round ? round->CountUseExtraBoardActionForFailProlong() : 0;
}

}  // namespace Quorlin::Game
