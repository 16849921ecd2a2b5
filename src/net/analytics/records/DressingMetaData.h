#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/records/MetaData.h"

namespace Quorlin::Game {

enum class DressingType;

/// A skin action in the skins panel in dressing mode. An unknown dressing type or action throws
/// std::invalid_argument naming "dressingType" or "actionType".
class DressingMetaData : public MetaData {
public:
    enum class ActionType : std::int32_t { Place = 0, Tap = 1, SkinBuyReal = 2, SkinBuyCoin = 3, SkinBuyAds = 4 };

    DressingMetaData(DressingType dressingType, ActionType actionType, std::uint16_t npcId, std::string_view npcName,
                     std::string_view bodyPartName, std::uint16_t bodyPartId, std::uint16_t skinId,
                     std::string_view skinType, std::string_view skinName, std::string_view status,
                     std::string_view name, EBroadcastChannel mask);

    /// "wardrobe" or "makeup".
    static std::string GetPlace(DressingType dressingType);
    static std::string GetType(DressingType dressingType, ActionType actionType);
};

/// The dressing screen starts working, opened by the player or by the game.
class DressingOpenMetaData : public MetaData {
public:
    DressingOpenMetaData(DressingType dressingType, bool manual, std::uint16_t npcId, std::string_view npcName,
                         std::string_view name, EBroadcastChannel mask);

    static std::string GetPlace(DressingType dressingType);
};

}  // namespace Quorlin::Game
