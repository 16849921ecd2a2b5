#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

struct AnalyticsBattlePass;

/// A session record ("start", "active", "return"), table "sessions".
class SessionsData : public GameEventData {
public:
    SessionsData(std::string_view type, EBroadcastChannel mask);
    void Bind(Core::Fields& fields) override;

    /// 1 when the pass exists and is active, else 0.
    static std::uint32_t CheckBattlePassIsActive(const std::optional<AnalyticsBattlePass>& pass);

    std::string type;
    std::uint32_t battle_pass = 0;
    std::uint32_t bpw = 0;
};

}  // namespace Quorlin::Game
