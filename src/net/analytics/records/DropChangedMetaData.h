#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/analytics/records/MetaData.h"

namespace Quorlin::Game {

/// Any change of currencies, boosts, lives or skins: "DROP_CHANGED_META". Every form sets the
/// record's type to the one passed.
class DropChangedMetaData : public MetaData {
public:
    /// Plain amounts with skins, at a place.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, EBroadcastChannel mask, std::int32_t soft,
                        std::int32_t hard, const std::vector<std::int32_t>& boostIds,
                        const std::vector<std::int32_t>& boostCounts, const std::vector<std::int32_t>& decorSkinIds,
                        std::int32_t life, const std::vector<std::int32_t>& wardrobeSkinIds);
    /// Drop records at a place.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, EBroadcastChannel mask,
                        const std::vector<DropData>& drops, std::int32_t bankId);
    /// Plain amounts without skins or place.
    DropChangedMetaData(std::string_view type, EBroadcastChannel mask, std::int32_t soft, std::int32_t hard,
                        std::int32_t life, const std::vector<std::int32_t>& boostIds,
                        const std::vector<std::int32_t>& boostCounts);
    /// Drop records of a bank record of that type.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, std::int16_t bankIdType,
                        EBroadcastChannel mask, const std::vector<DropData>& drops, std::int32_t bankId);
    /// A drop set at a place.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, EBroadcastChannel mask, const Drops& drops,
                        std::int32_t bankId);
    /// A drop set of a reward step.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, std::uint32_t step, std::string_view status,
                        EBroadcastChannel mask, const Drops& drops);
    /// A drop set of a bank record of that type.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, std::int16_t bankIdType,
                        EBroadcastChannel mask, const Drops& drops, std::int32_t bankId);
    /// A character skin.
    DropChangedMetaData(std::string_view placeTag, std::string_view type, std::int32_t npcId, std::int32_t npcSkinId,
                        std::int32_t bankId, std::int32_t hardChange, EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
