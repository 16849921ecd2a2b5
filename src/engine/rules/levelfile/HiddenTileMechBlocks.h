/*
 * Defines version 3 of the hidden-tile block: the data struct binds the percentage, and the
 * importer passes it on to the level record through the record's own interface.
 */
#pragma once

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/HiddenTileLevelMech.h"

namespace Quorlin::Engines {

struct HiddenTileMechBlockDataV3 : VersionedBlockData<3> {
    int genPerc = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, genPerc); }
};

/// The hidden-tile block; a share outside 0 to 100 percent is a level-file error.
class HiddenTileMechBlockImporterV3 : public BlockImporter<HiddenTileMechBlockDataV3>,
                                      public IHiddenTileLevelMechImporter {
public:
    // The limit itself is allowed: 100 passes and 101 is an error.
    static constexpr int MAX_PERCENT = 100;

    HiddenTileMechBlockImporterV3() : BlockImporter(MechId::HIDDEN_TILE) {}
    int GetGenerationPercent() const override;
};

}  // namespace Quorlin::Engines
