#pragma once

#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/levelfile/BlockImporter.h"
#include "engine/rules/levelfile/BlockMechIds.h"

namespace Quorlin::Engines {

struct ShuffleMechBlockDataV1 : VersionedBlockData<1> {
    int difficulty = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, difficulty); }
};

/// The shuffle block: the difficulty in hundredths.
class ShuffleMechBlockImporterV1 : public BlockImporter<ShuffleMechBlockDataV1>, public IShuffleLevelMechImporter {
public:
    ShuffleMechBlockImporterV1() : BlockImporter(BlockMechIds::SHUFFLE) {}
    float GetDifficultyCoef() const override { return static_cast<float>(Data().difficulty) / 100.0f; }
};

}  // namespace Quorlin::Engines
