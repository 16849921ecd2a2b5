/*
 * Offers one constructor for each shape in which a change of the player's goods can arrive, all
 * producing the same event. Each constructor runs exactly one of MetaData's fill operations,
 * directly or through the constructor it delegates to, then sets the type and, where given, the
 * place. The single fill matters because several fills add to the fields instead of replacing
 * them, so a second one on the same record would count amounts twice.
 */
#include "net/analytics/records/DropChangedMetaData.h"

#include "net/analytics/GameEventName.h"

namespace Quorlin::Game {

DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType, EBroadcastChannel mask,
                                         std::int32_t soft, std::int32_t hard,
                                         const std::vector<std::int32_t>& boostIds,
                                         const std::vector<std::int32_t>& boostCounts,
                                         const std::vector<std::int32_t>& decorSkinIds, std::int32_t life,
                                         const std::vector<std::int32_t>& wardrobeSkinIds)
    : MetaData(GameEventName::DropChangedMeta, mask) {
    // The fill leaves type and place alone, so they can be set after it.
    FillAmounts(soft, hard, boostIds, boostCounts, decorSkinIds, life, wardrobeSkinIds);
    type = changeType;
    place = placeTag;
}

DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType, EBroadcastChannel mask,
                                         const std::vector<DropData>& drops, std::int32_t bankId)
    : MetaData(GameEventName::DropChangedMeta, mask) {
    FillDropRecords(drops, bankId);
    type = changeType;
    place = placeTag;
}

// Here life comes before the boost lists, unlike in the form with a place. Both skin lists are
// passed empty and place stays an empty string.
DropChangedMetaData::DropChangedMetaData(std::string_view changeType, EBroadcastChannel mask, std::int32_t soft,
                                         std::int32_t hard, std::int32_t life,
                                         const std::vector<std::int32_t>& boostIds,
                                         const std::vector<std::int32_t>& boostCounts)
    : MetaData(GameEventName::DropChangedMeta, mask) {
    FillAmounts(soft, hard, boostIds, boostCounts, {}, life, {});
    type = changeType;
}

DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType,
                                         std::int16_t bankIdType, EBroadcastChannel mask,
                                         const std::vector<DropData>& drops, std::int32_t bankId)
    : DropChangedMetaData(placeTag, changeType, mask, drops, bankId) {
    bank_id_type = bankIdType;
}

DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType, EBroadcastChannel mask,
                                         const Drops& drops, std::int32_t bankId)
    : MetaData(GameEventName::DropChangedMeta, mask) {
    FillDropSet(drops, bankId);
    type = changeType;
    place = placeTag;
}

// Bank id 0 is passed on because this form takes none. It differs from the bank form below in
// having the status text as its fourth argument, which keeps the two overloads apart.
DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType,
                                         std::uint32_t rewardStep, std::string_view rewardStatus,
                                         EBroadcastChannel mask, const Drops& drops)
    : DropChangedMetaData(placeTag, changeType, mask, drops, 0) {
    step = rewardStep;
    status = rewardStatus;
}

DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType,
                                         std::int16_t bankIdType, EBroadcastChannel mask, const Drops& drops,
                                         std::int32_t bankId)
    : DropChangedMetaData(placeTag, changeType, mask, drops, bankId) {
    bank_id_type = bankIdType;
}

// No drops are involved: only the two character ids, the bank id and the hard currency change are
// filled, and the change is stored with the sign it was passed with.
DropChangedMetaData::DropChangedMetaData(std::string_view placeTag, std::string_view changeType, std::int32_t npcId,
                                         std::int32_t npcSkinId, std::int32_t bankId, std::int32_t hardChange,
                                         EBroadcastChannel mask)
    : MetaData(GameEventName::DropChangedMeta, mask) {
    FillCharacter(npcId, npcSkinId, bankId, hardChange);
    type = changeType;
    place = placeTag;
}

}  // namespace Quorlin::Game
