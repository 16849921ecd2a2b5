/*
 * Builds a level importer from block data objects in memory. Each block's id and its data's own
 * version select the block importer, which then takes over the data object; the shared closing
 * steps hand out the board area and list the optional mechs.
 */
#include "engine/rules/levelfile/BackupLevelImporter.h"

#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/rules/levelfile/BaseBlockImporterFactory.h"

namespace Quorlin::Engines {

BackupLevelImporter::BackupLevelImporter(const BackupLevelData& backup, std::string fileName, int levelPreprod)
    : _fileName(std::move(fileName)), _levelPreprod(levelPreprod) {
    for (const auto& block : backup.blocks) {
        // The block's version comes from its data object, so a block without one cannot be read.
        if (!block.data)
            ThrowLevelFileError("BackupLevelImporter", "block '" + block.id + "' has no data!",
                                LevelFileErrorCode::BLOCK);
        auto importer = BaseBlockImporterFactory::CreateBlockImporter(block.id, block.data->Version(), false);
        importer->LoadSourceBackup(block.data);
        _blockImporters.push_back(importer);
    }
    // Has to follow the loop, because the area is read from a board importer and passed to those
    // gathered so far.
    LevelImporterSteps::InitBoardArea(*this);
    _extraMechIds = LevelImporterSteps::DefineExtraMechIds(_blockImporters);
}

void BackupLevelImporter::Dispose() { LevelImporterSteps::DisposeAll(_blockImporters); }

}  // namespace Quorlin::Engines
