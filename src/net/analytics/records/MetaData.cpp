#include "net/analytics/records/MetaData.h"

namespace Quorlin::Game {

namespace {
constexpr std::int32_t ClearBoostId = 1;
constexpr std::int32_t ReverseBoostId = 2;
constexpr std::int32_t ShuffleBoostId = 3;
}  // namespace

MetaData::MetaData(std::string_view name, EBroadcastChannel mask) : GameEventData(name, mask) { TableName = "meta"; }

void MetaData::Bind(Core::Fields& fields) {
    GameEventData::Bind(fields);
    FIELDS(fields, type, status, step, scene_id, timeline_name, scene_duration, scene_first_tap, tap_count,
           progress_local, progress_remote, place, soft_update, hard_update, boost_shuffle_update, boost_reverse_update,
           boost_clear_update, decor_skin_update, wardrobe_skin_update, life_update, life_time_update, activation,
           counter, bank_id, bank_id_type, building_name, decor_id, decor_name, decor_skin_id, decor_skin_type,
           decor_skin_name, npc_id, npc_name, npc_wardrobe_name, npc_wardrobe_id, npc_makeup_name, npc_makeup_id,
           npc_skin_id, npc_skin_type, npc_skin_name);
}

void MetaData::FillAmounts(std::int32_t soft, std::int32_t hard, const std::vector<std::int32_t>& boostIds,
                           const std::vector<std::int32_t>& boostCounts, const std::vector<std::int32_t>& decorSkinIds,
                           std::int32_t life, const std::vector<std::int32_t>& wardrobeSkinIds) {
    soft_update = soft;
    hard_update = hard;
    for (std::size_t i = 0; i < boostIds.size() && i < boostCounts.size(); ++i) {
        switch (boostIds[i]) {
            case ClearBoostId:
                boost_clear_update += boostCounts[i];
                break;
            case ReverseBoostId:
                boost_reverse_update += boostCounts[i];
                break;
            case ShuffleBoostId:
                boost_shuffle_update += boostCounts[i];
                break;
            default:
                break;
        }
    }
    decor_skin_update = decorSkinIds;
    life_update = life;
    wardrobe_skin_update = wardrobeSkinIds;
    SetBaseFields();
}

void MetaData::FillDropRecords(const std::vector<DropData>& drops, std::int32_t bankId) {
    (void)drops;
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
}

void MetaData::FillDropSet(const Drops& drops, std::int32_t bankId) {
    (void)drops;
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
}

void MetaData::FillCharacter(std::int32_t npcId, std::int32_t npcSkinId, std::int32_t bankId, std::int32_t hardChange) {
    npc_id = static_cast<std::uint16_t>(npcId);
    npc_skin_id = static_cast<std::uint16_t>(npcSkinId);
    bank_id = static_cast<std::int16_t>(bankId);
    hard_update = hardChange;
    SetBaseFields();
}

void MetaData::SetBaseFields() { winstreak_level = 0; }

}  // namespace Quorlin::Game
