/*
 * Builds a session record and notes at construction which passes are active; a later change of a
 * pass does not update the record.
 */
#include "net/analytics/records/SessionsData.h"

#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/GameEventName.h"

namespace Quorlin::Game {

SessionsData::SessionsData(std::string_view sessionType, EBroadcastChannel mask)
    : GameEventData(GameEventName::Sessions, mask), type(sessionType) {
    TableName = "sessions";
    // Without a provider both flags stay 0, the same as for inactive passes.
    if (const auto* passes = AnalyticsPorts::BattlePasses.Get()) {
        battle_pass = CheckBattlePassIsActive(passes->Regular());
        bpw = CheckBattlePassIsActive(passes->Short());
    }
}

void SessionsData::Bind(Core::Fields& fields) {
    GameEventData::Bind(fields);
    FIELDS(fields, type, battle_pass, bpw);
}

std::uint32_t SessionsData::CheckBattlePassIsActive(const std::optional<AnalyticsBattlePass>& pass) {
    // The empty case is tested first, so an absent pass is not dereferenced.
    return pass && pass->isActive ? 1 : 0;
}

}  // namespace Quorlin::Game
