/*
 * Declares the version 1 block of the single-tile mech, a list of integer triples, and the
 * importer that hands them to the level as SingleTileLevelMech entries.
 */
#pragma once

#include <vector>

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/SingleTileLevelMech.h"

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

// Inheriting the mech interface beside the block base lets JsonLevelImporter::EnumerateMechsOfType
// find this importer by dynamic_cast.
class SingleTileMechBlockImporterV1 : public BlockImporter<SingleTileMechBlockDataV1>,
                                      public ISingleTileLevelMechImporter {
public:
    SingleTileMechBlockImporterV1() : BlockImporter(MechId::SINGLE_TILE) {}
    std::vector<SingleTileLevelMech::Entry> EnumerateEntries() const override;
};

}  // namespace Quorlin::Engines
