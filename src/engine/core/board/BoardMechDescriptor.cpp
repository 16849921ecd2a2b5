/*
 * Supplies the board mech, the level's board record and the importer that fits a data block's
 * version. Current and legacy blocks end in the same choice of importer: a legacy version is first
 * translated to a current one, then passed on.
 */
#include "engine/core/board/BoardMechDescriptor.h"

#include "engine/core/BaseM3.h"
#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/levelfile/BoardMechBlocks.h"

namespace Quorlin::Engines {

// The registry must exist by now, as it is used without a null check.
Core::Shared<BaseMech> BoardMechDescriptor::CreateMech() const { return BaseM3::Instance()->CreateBoardMech(); }

Core::Shared<BaseLevelMech> BoardMechDescriptor::CreateLevelMech() const { return Core::MakeShared<BoardLevelMech>(); }

Core::Shared<IBlockImporter> BoardMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    switch (blockVersion) {
        case 1:
            return Core::MakeShared<BoardMechBlockImporterV1>();
        case 2:
            return Core::MakeShared<BoardMechBlockImporterV2>();
        case 3:
            return Core::MakeShared<BoardMechBlockImporterV3>();
        default:
            // Null tells the caller that no importer reads this version.
            return nullptr;
    }
}

Core::Shared<IBlockImporter> BoardMechDescriptor::TryCreateLegacyDataBlockImporter(const std::string& blockId,
                                                                                   int blockVersion) const {
    if (blockId != Name()) return nullptr;
    switch (blockVersion) {
        // Legacy numbers are a separate series and do not follow the current ones: legacy 1 and 31
        // read as version 3, but legacy 20 reads as version 1.
        case LEGACY_VERSION_AS_V3_A:
        case LEGACY_VERSION_AS_V3_B:
            return CreateDataBlockImporter(3);
        case LEGACY_VERSION_AS_V1:
            return CreateDataBlockImporter(1);
        case LEGACY_VERSION_AS_V2:
            return CreateDataBlockImporter(2);
        default:
            return nullptr;
    }
}

}  // namespace Quorlin::Engines
