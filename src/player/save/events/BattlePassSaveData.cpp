/*
 * Stores the regular and the short battle pass together with the season progress and pending
 * drops. A pass pointer may be empty, meaning no such pass, and PassRecord keeps that state intact
 * while still writing a full record.
 */
#include "player/save/events/BattlePassSaveData.h"

#include "library/records/events/BattlePassType.h"
#include "library/rewards/DropData.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void BattlePassData::Bind(Core::Fields& fields) {
    FIELDS(fields, state, id, type, startStamp, endStamp, isPurchased, showedMainWindow);
    ValueList(fields, "collectedFreeEventItemNumbers", collectedFreeEventItemNumbers);
    ValueList(fields, "collectedPaidEventItemNumbers", collectedPaidEventItemNumbers);
    FIELDS(fields, triesNumber, ticketsCount, lastTicketTime, beginBuyTime, takenBigPrizes);
}

// Defined here because the header only forward-declares DropData, and the vector of drops needs
// the complete type.
BattlePassSaveData::BattlePassSaveData() = default;
BattlePassSaveData::BattlePassSaveData(const BattlePassSaveData&) = default;
BattlePassSaveData& BattlePassSaveData::operator=(const BattlePassSaveData&) = default;
BattlePassSaveData::~BattlePassSaveData() = default;

namespace {

/// A pass record that is absent is written as one of defaults; reading one makes it.
void PassRecord(Core::Fields& fields, std::string_view key, Shared<BattlePassData>& pass) {
    if (fields.Reading()) {
        // Checked before calling Record, which would otherwise create a default pass even for a
        // missing or null key.
        if (!fields.Has(key) || fields.IsNull(key)) return;
        Record(fields, key, pass);
        return;
    }
    if (pass) {
        Record(fields, key, pass);
        return;
    }
    // A temporary is written so that saving does not turn the empty member into a pass. Read back,
    // it becomes a real record in state Empty.
    auto defaults = MakeShared<BattlePassData>();
    Record(fields, key, defaults);
}

}  // namespace

void BattlePassSaveData::Bind(Core::Fields& fields) {
    PassRecord(fields, "regularBattlePass", regularBattlePass);
    FIELDS(fields, currentBaseBattlePassOrder);
    ValueList(fields, "finishedRegularBattlePasses", finishedRegularBattlePasses);
    PassRecord(fields, "shortBattlePass", shortBattlePass);
    ValueList(fields, "pendingBattlePassDrops", pendingBattlePassDrops);
}

void BattlePassSaveData::CopyFrom(const BattlePassSaveData& source) {
    if (&source == this) return;
    // Both documents now point to the same pass, so a later change to it shows in each.
    regularBattlePass = source.regularBattlePass;
    shortBattlePass = source.shortBattlePass;
    pendingBattlePassDrops = source.pendingBattlePassDrops;
}

}  // namespace Quorlin::Game::Save
