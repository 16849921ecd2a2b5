#pragma once

#include <optional>
#include <vector>

#include "events/battlepass/BattlePass.h"

namespace Quorlin::Game {

/// The regular pass: seasons of whole days, one after another in the designers' order. Buying it
/// raises the player's maximum lives while it runs.
class RegularBattlePass : public BattlePass {
public:
    explicit RegularBattlePass(Core::Shared<BattlePassLibItem> libItem);

    std::string_view WindowName() const override { return "BattlePassWindow"; }
    std::string_view BuyWindowName() const override { return "BattlePassBuyWindow"; }
    std::string_view IconSpriteName() const override { return "icon_battlePass"; }
    bool HasPurchaseEffects() const override { return true; }
    std::string_view SessionStartTag() const override { return "session_start"; }
    std::string_view EventStartTag() const override { return "event_start"; }
    std::string_view LevelAutoTag() const override { return "level_auto"; }
    std::string_view MainWindowTag() const override { return "meta"; }
    std::string_view LevelFailTag() const override { return "failed"; }

    /// The position of the pass in the season order.
    int Order() const;

    /// Builds the process-wide season order from the regular passes of the list; the finished ids
    /// are read live from the save part's `finishedRegularBattlePasses`.
    static void InitializeOrdering(const std::vector<Core::Shared<BattlePass>>& passes,
                                   const Core::Shared<Save::BattlePassSaveData>& save);
    /// The pass the season order names at a position; none past its end or before it is built.
    static std::optional<int> PassAtOrder(int position);
    /// Forgets the season order.
    static void ResetOrdering();

protected:
    bool CheckCanActivate(std::int32_t now, std::int32_t& endStamp) const override;
    void PerformFinish() override;
};

}  // namespace Quorlin::Game
