/*
 * Gives the shared pass logic the short pass's own window names, icon and analytics tags, and
 * replaces its activation check and debug reset. The tags differ from those of the regular pass,
 * so events of the two can be told apart.
 */
#pragma once

#include "events/battlepass/BattlePass.h"

namespace Quorlin::Game {

/// The short pass: one season of a number of seconds, at most once per player.
class ShortBattlePass : public BattlePass {
public:
    explicit ShortBattlePass(Core::Shared<BattlePassLibItem> libItem);

    std::string_view WindowName() const override { return "BattlePassShortWindow"; }
    std::string_view BuyWindowName() const override { return "BattlePassShortBuyWindow"; }
    std::string_view IconSpriteName() const override { return "icon_short_battlePass"; }
    bool HasPurchaseEffects() const override { return false; }
    // BuyBattlePass compares the opening tag with this text and may swap it for EventStartTag, so
    // whoever opens a purchase at session start must pass exactly this value.
    std::string_view SessionStartTag() const override { return "bpw_session_start"; }
    std::string_view EventStartTag() const override { return "bpw_event_start"; }
    std::string_view LevelAutoTag() const override { return "bpw_level_auto"; }
    std::string_view MainWindowTag() const override { return "bpw_meta"; }
    std::string_view LevelFailTag() const override { return "bpw_failed"; }

protected:
    void PerformDebugReset() override;
    bool CheckCanActivate(std::int32_t now, std::int32_t& endStamp) const override;
};

}  // namespace Quorlin::Game
