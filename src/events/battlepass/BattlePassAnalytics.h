#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "net/analytics/AnalyticsPorts.h"

namespace Quorlin::Game {

class BattlePassController;

/// The current passes as the common analytics fields read them.
class BattlePassAnalytics : public Core::Object, public IAnalyticsBattlePasses {
public:
    explicit BattlePassAnalytics(Core::Ref<BattlePassController> controller) : _controller(std::move(controller)) {}

    std::optional<AnalyticsBattlePass> Regular() const override;
    std::optional<AnalyticsBattlePass> Short() const override;

private:
    Core::Ref<BattlePassController> _controller;
};

}  // namespace Quorlin::Game
