/*
 * Reads the shuffle mech's stored whole-number difficulty and offers it to the level as a
 * fractional coefficient.
 */
#pragma once

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/ShuffleLevelMech.h"

namespace Quorlin::Engines {

struct ShuffleMechBlockDataV1 : VersionedBlockData<1> {
    int difficulty = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, difficulty); }
};

/// The shuffle block: the difficulty in hundredths.
class ShuffleMechBlockImporterV1 : public BlockImporter<ShuffleMechBlockDataV1>, public IShuffleLevelMechImporter {
public:
    ShuffleMechBlockImporterV1() : BlockImporter(MechId::SHUFFLE) {}
    // Dividing as float keeps the fraction: 35 gives 0.35, where integer division would give 0.
    // Nothing is clamped, so 250 gives 2.5.
    float GetDifficultyCoef() const override { return static_cast<float>(Data().difficulty) / 100.0f; }
};

}  // namespace Quorlin::Engines
