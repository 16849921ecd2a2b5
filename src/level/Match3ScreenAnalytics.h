#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "net/analytics/AnalyticsPorts.h"

namespace Quorlin::Game {

class Match3Screen;

/// The level screen and its composite round as analytics records read them; set as
/// AnalyticsPorts::LevelScreen while a level is loaded.
class Match3ScreenAnalytics : public Core::Object, public IAnalyticsLevelScreen, public IAnalyticsLevelRound {
public:
    explicit Match3ScreenAnalytics(Match3Screen& screen) : _screen(screen) {}

    std::optional<std::string> LevelName() const override;
    const IAnalyticsLevelRound* Round() const override;

    bool WasAssisted() const override;
    std::int32_t StartTilesCount() const override;
    std::int32_t GetCurrentTilesCount() const override;
    std::map<std::int32_t, std::int32_t> SuccessfulTriggerCountsByType() const override;
    std::int32_t CountUseExtraBoardActionForFailProlong() const override;

private:
    Match3Screen& _screen;
};

}  // namespace Quorlin::Game
