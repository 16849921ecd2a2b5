/*
 * Describes the two versions of the mahjong board's block and gives both the same importer
 * interface, so readers need not know which version a level holds. Both check the variation count
 * when it is asked for.
 */
#pragma once

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/MjBoardLevelMech.h"

namespace Quorlin::Engines {

struct MjBoardMechBlockDataV1 : VersionedBlockData<1> {
    int variationCount = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, variationCount); }
};

struct MjBoardMechBlockDataV2 : VersionedBlockData<2> {
    int variationCount = 0;
    // An integer used as a flag: 0 is off, and any other value, negative ones included, is on.
    int customVariations = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, variationCount, customVariations); }
};

/// A variation count outside 0 .. LevelFileLimits::MAX_VARIATION_COUNT is a level-file error.
int CheckedVariationCount(int variationCount);

class MjBoardMechBlockImporterV1 : public BlockImporter<MjBoardMechBlockDataV1>, public IMjBoardLevelMechImporter {
public:
    MjBoardMechBlockImporterV1() : BlockImporter(MechId::MJ_BOARD) {}
    // The check sits in the getter, so an out-of-range count raises its error on this call.
    int GetVariationCount() const override { return CheckedVariationCount(Data().variationCount); }
    // Version 1 data has no field for this mode, so it is always off.
    bool GetCustomVariationsMode() const override { return false; }
};

class MjBoardMechBlockImporterV2 : public BlockImporter<MjBoardMechBlockDataV2>, public IMjBoardLevelMechImporter {
public:
    MjBoardMechBlockImporterV2() : BlockImporter(MechId::MJ_BOARD) {}
    int GetVariationCount() const override { return CheckedVariationCount(Data().variationCount); }
    bool GetCustomVariationsMode() const override { return Data().customVariations != 0; }
};

}  // namespace Quorlin::Engines
