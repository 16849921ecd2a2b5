#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

class DropData;
class Drops;

/// The family of meta-game records, table "meta". The fill operations are the family's ways of
/// taking amounts: plain figures, drop records, a drop set, or a character and its skin.
class MetaData : public GameEventData {
public:
    MetaData(std::string_view name, EBroadcastChannel mask);
    void Bind(Core::Fields& fields) override;

    std::uint32_t step = 0;
    std::uint32_t scene_id = 0;
    std::string timeline_name;
    std::uint32_t scene_duration = 0;
    std::uint32_t scene_first_tap = 0;
    std::uint32_t tap_count = 0;
    std::vector<std::uint32_t> progress_local;
    std::vector<std::uint32_t> progress_remote;
    std::string place;
    std::int32_t soft_update = 0;
    std::int32_t hard_update = 0;
    std::int32_t boost_shuffle_update = 0;
    std::int32_t boost_reverse_update = 0;
    std::int32_t boost_clear_update = 0;
    std::vector<std::int32_t> decor_skin_update;
    std::vector<std::int32_t> wardrobe_skin_update;
    std::int32_t life_update = 0;
    std::int32_t life_time_update = 0;
    std::uint8_t activation = 0;
    std::int32_t counter = 0;
    std::int16_t bank_id = 0;
    std::int16_t bank_id_type = 0;
    std::string building_name;
    std::int16_t decor_id = 0;
    std::string decor_name;
    std::int16_t decor_skin_id = 0;
    std::string decor_skin_type;
    std::string decor_skin_name;
    std::uint16_t npc_id = 0;
    std::string npc_name;
    std::string npc_wardrobe_name;
    std::uint16_t npc_wardrobe_id = 0;
    std::string npc_makeup_name;
    std::uint16_t npc_makeup_id = 0;
    std::uint16_t npc_skin_id = 0;
    std::string npc_skin_type;
    std::string npc_skin_name;

protected:
    /// Plain amounts; boost counts go to the field of their boost id (1 clear, 2 reverse, 3 shuffle).
    void FillAmounts(std::int32_t soft, std::int32_t hard, const std::vector<std::int32_t>& boostIds,
                     const std::vector<std::int32_t>& boostCounts, const std::vector<std::int32_t>& decorSkinIds,
                     std::int32_t life, const std::vector<std::int32_t>& wardrobeSkinIds);
    /// The sums of the drop records, in order.
    void FillDropRecords(const std::vector<DropData>& drops, std::int32_t bankId);
    void FillDropSet(const Drops& drops, std::int32_t bankId);
    void FillCharacter(std::int32_t npcId, std::int32_t npcSkinId, std::int32_t bankId, std::int32_t hardChange);
    /// Ends every fill: `activation` from the current level order.
    void SetBaseFields();
    void AddBoost(std::int32_t boostId, std::int32_t count);

    /// The text written under "place": the inherited field, or the own place of the records
    /// that declare one (written once, with the own value).
    virtual std::string& SerializedPlace() { return place; }

    std::string type;
    std::string status;
};

}  // namespace Quorlin::Game
