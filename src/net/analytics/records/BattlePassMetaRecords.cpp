#include "net/analytics/records/BattlePassMetaRecords.h"

namespace Quorlin::Game {

namespace {
constexpr std::int32_t RegularPass = 1;
constexpr std::int32_t ShortPass = 2;
}  // namespace

std::string BattlePassLogName(BattlePassType type) {
    switch (static_cast<std::int32_t>(type)) {
        case RegularPass:
            return "battlepass";
        case ShortPass:
            return "bpw";
        default:
            return "BATTLE_PASS_INVALID";
    }
}

BattlePassGrandPrizeMetaData::BattlePassGrandPrizeMetaData(BattlePassType passType, const Drops& prize,
                                                           std::string_view prizeStatus, std::int32_t bankId,
                                                           std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    FillDropSet(prize, bankId);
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
    type = BattlePassLogName(passType) + "_decor_hint";
    place = BattlePassLogName(passType);
    status = "open";
}

}  // namespace Quorlin::Game
