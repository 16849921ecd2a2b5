/*
 * Fills the battle pass records from the pass type, whose log name becomes the place and, with a
 * suffix, the type. The item records pass their drops and bank id to FillDropSet, while the hint
 * and preview records set the bank id themselves and call SetBaseFields.
 */
#include "net/analytics/records/BattlePassMetaRecords.h"

#include "library/records/events/BattlePassType.h"

namespace Quorlin::Game {

namespace {
// Makes a std::string so that callers can append a suffix with +.
std::string BattlePassLogName(BattlePassType type) { return std::string(BattlePassTypeHelper::NameForLogs(type)); }
}  // namespace

BattlePassGrandPrizeMetaData::BattlePassGrandPrizeMetaData(BattlePassType passType, const Drops& prize,
                                                           std::string_view prizeStatus, std::int32_t bankId,
                                                           std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    FillDropSet(prize, bankId);
    // Assigned after FillDropSet, so these three values stand whatever that call leaves in them.
    type = BattlePassLogName(passType) + "_reward";
    place = BattlePassLogName(passType);
    status = prizeStatus;
}

BattlePassBoughtItemMetaData::BattlePassBoughtItemMetaData(BattlePassType passType, const Drops& drops,
                                                           std::string_view itemStatus, std::int32_t bankId,
                                                           std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    FillDropSet(drops, bankId);
    type = BattlePassLogName(passType) + "_reward";
    place = BattlePassLogName(passType);
    status = itemStatus;
}

BattlePassHintMetaData::BattlePassHintMetaData(BattlePassType passType, std::int32_t bankId, std::string_view name,
                                               EBroadcastChannel mask)
    : MetaData(name, mask) {
    // The cast keeps 16 bits, so the id must lie within -32768 to 32767 to keep its value.
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
    type = BattlePassLogName(passType) + "_hint";
    place = BattlePassLogName(passType);
    status = "open";
}

BattlePassDecorsPreviewMetaData::BattlePassDecorsPreviewMetaData(BattlePassType passType, std::int32_t bankId,
                                                                 std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
    // The suffix differs from the plain _hint, which separates the two records when place and
    // status are equal.
    type = BattlePassLogName(passType) + "_decor_hint";
    place = BattlePassLogName(passType);
    status = "open";
}

}  // namespace Quorlin::Game
