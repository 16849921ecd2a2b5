/*
 * Declares four battle pass records that add constructors only to MetaData, so their fields, their
 * "meta" table and their serialization all come from the base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/records/MetaData.h"

namespace Quorlin::Game {

// A forward declaration is enough here because the constructors take the drop set by reference.
class Drops;
// A scoped enum declared without its enumerators has int as its underlying type, which is enough
// to pass it by value.
enum class BattlePassType;

class BattlePassGrandPrizeMetaData : public MetaData {
public:
    BattlePassGrandPrizeMetaData(BattlePassType passType, const Drops& prize, std::string_view status,
                                 std::int32_t bankId, std::string_view name, EBroadcastChannel mask);
};

class BattlePassBoughtItemMetaData : public MetaData {
public:
    BattlePassBoughtItemMetaData(BattlePassType passType, const Drops& drops, std::string_view status,
                                 std::int32_t bankId, std::string_view name, EBroadcastChannel mask);
};

class BattlePassHintMetaData : public MetaData {
public:
    BattlePassHintMetaData(BattlePassType passType, std::int32_t bankId, std::string_view name, EBroadcastChannel mask);
};

class BattlePassDecorsPreviewMetaData : public MetaData {
public:
    BattlePassDecorsPreviewMetaData(BattlePassType passType, std::int32_t bankId, std::string_view name,
                                    EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
