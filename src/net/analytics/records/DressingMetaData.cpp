/*
 * Turns an action or an opening in dressing mode into the text and id fields of a meta record. The
 * dressing type and the action are translated to fixed words by static helpers, and the
 * constructors copy the remaining arguments as given. Enum values are checked before use, so a
 * value outside the known set ends in an exception instead of a mislabelled row.
 */
#include "net/analytics/records/DressingMetaData.h"

#include <stdexcept>

#include "library/records/SkinKinds.h"

namespace Quorlin::Game {

namespace {
// An enum class can hold a number that matches no enumerator, for instance after a cast, hence the
// test at run time.
DressingType CheckedDressing(DressingType dressingType) {
    if (dressingType != DressingType::Wardrobe && dressingType != DressingType::Makeup)
        throw std::invalid_argument("dressingType");
    return dressingType;
}
}  // namespace

std::string DressingMetaData::GetPlace(DressingType dressingType) {
    // The check must come first: the two-way choice would otherwise report every unknown value as
    // "makeup".
    return CheckedDressing(dressingType) == DressingType::Wardrobe ? "wardrobe" : "makeup";
}

// Place and Tap are prefixed with the dressing place, so Makeup with Tap gives "makeup_tap". The
// three purchase actions give the same text for both places and do not look at dressingType here;
// in the constructor, the earlier GetPlace call has already checked it.
std::string DressingMetaData::GetType(DressingType dressingType, ActionType actionType) {
    switch (actionType) {
        case ActionType::Place:
            return GetPlace(dressingType) + "_place";
        case ActionType::Tap:
            return GetPlace(dressingType) + "_tap";
        case ActionType::SkinBuyReal:
            return "skin_buy_real";
        case ActionType::SkinBuyCoin:
            return "skin_buy_coin";
        case ActionType::SkinBuyAds:
            return "skin_buy_ads";
    }
    // Reached only by a value that matches none of the cases, since each case returns.
    throw std::invalid_argument("actionType");
}

DressingMetaData::DressingMetaData(DressingType dressingType, ActionType actionType, std::uint16_t npcId,
                                   std::string_view npcName, std::string_view bodyPartName, std::uint16_t bodyPartId,
                                   std::uint16_t skinId, std::string_view skinType, std::string_view skinName,
                                   std::string_view actionStatus, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    place = GetPlace(dressingType);
    type = GetType(dressingType, actionType);
    // Just one pair of body part fields is filled; the other keeps its empty name and id 0.
    if (CheckedDressing(dressingType) == DressingType::Wardrobe) {
        npc_wardrobe_name = bodyPartName;
        npc_wardrobe_id = bodyPartId;
    } else {
        npc_makeup_name = bodyPartName;
        npc_makeup_id = bodyPartId;
    }
    npc_id = npcId;
    npc_name = npcName;
    npc_skin_id = skinId;
    npc_skin_type = skinType;
    npc_skin_name = skinName;
    status = actionStatus;
}

std::string DressingOpenMetaData::GetPlace(DressingType dressingType) {
    return DressingMetaData::GetPlace(dressingType);
}

DressingOpenMetaData::DressingOpenMetaData(DressingType dressingType, bool manual, std::uint16_t npcId,
                                           std::string_view npcName, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "open_window";
    place = GetPlace(dressingType);
    status = manual ? "manual" : "auto";
    npc_id = npcId;
    npc_name = npcName;
}

}  // namespace Quorlin::Game
