#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "net/analytics/ads/EAdMediator.h"

namespace Quorlin::Game {

/// The level round in play, as analytics records read it.
class IAnalyticsLevelRound {
public:
    virtual ~IAnalyticsLevelRound() = default;
    virtual bool WasAssisted() const = 0;
    virtual std::int32_t StartTilesCount() const = 0;
    virtual std::int32_t GetCurrentTilesCount() const = 0;
    /// Successful boost actions by action type (1 extra board, 2 undo, 3 shuffle), over all pages.
    virtual std::map<std::int32_t, std::int32_t> SuccessfulTriggerCountsByType() const = 0;
    /// Extra-board uses bought to continue after a fail.
    virtual std::int32_t CountUseExtraBoardActionForFailProlong() const = 0;
};

/// The level screen while a level is open.
class IAnalyticsLevelScreen {
public:
    virtual ~IAnalyticsLevelScreen() = default;
    /// The name of the level in play, or none.
    virtual std::optional<std::string> LevelName() const = 0;
    /// The round, or null while the screen has none; valid for the length of a call.
    virtual const IAnalyticsLevelRound* Round() const = 0;
};

/// One battle pass of the player, as the common record reads it.
struct AnalyticsBattlePass {
    std::uint32_t id = 0;
    std::uint32_t currentStage = 0;
    bool isActive = false;
};

/// The battle passes the player holds.
class IAnalyticsBattlePasses {
public:
    virtual ~IAnalyticsBattlePasses() = default;
    virtual std::optional<AnalyticsBattlePass> Regular() const = 0;
    virtual std::optional<AnalyticsBattlePass> Short() const = 0;
};

/// The loading process's wait for install attribution.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void CallOnAttributionReceived() = 0;
};

/// What analytics reads of the views and features above the model. Each is watched, never owned,
/// and empty until the folder that has it sets it.
struct AnalyticsPorts {
    /// The level screen while a level is loaded (it sets and clears it itself).
    static inline Core::Ref<IAnalyticsLevelScreen> LevelScreen;
    /// The battle-pass controller's view of its passes, set while the controller runs.
    static inline Core::Ref<IAnalyticsBattlePasses> BattlePasses;
    /// The loading process: install attribution has arrived (set once its analytics are added).
    static inline Core::Ref<IAttributionReceiver> AttributionReceiver;
    /// The advert network in use; the ad policy sets it when it starts the network.
    static inline EAdMediator CurrentMediator = EAdMediator::Unknown;
};

}  // namespace Quorlin::Game
