#pragma once

#include <vector>

#include "engine/rules/level/SingleTileLevelMech.h"
#include "engine/rules/levelfile/BlockImporter.h"
#include "engine/rules/levelfile/BlockMechIds.h"

namespace Quorlin::Engines {

struct SingleTileMechBlockEntry {
    int i = 0;
    int p = 0;
    int l = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, i, p, l); }
};

struct SingleTileMechBlockDataV1 : VersionedBlockData<1> {
    std::vector<SingleTileMechBlockEntry> entries;
    void Bind(Core::Fields& fields) { FIELDS(fields, entries); }
};

class SingleTileMechBlockImporterV1 : public BlockImporter<SingleTileMechBlockDataV1>,
                                      public ISingleTileLevelMechImporter {
public:
    SingleTileMechBlockImporterV1() : BlockImporter(BlockMechIds::SINGLE_TILE) {}
    std::vector<SingleTileLevelMech::Entry> EnumerateEntries() const override;
};

}  // namespace Quorlin::Engines
