/*
 * Turns a block id and version into a block importer by asking the registered mech descriptors,
 * and holds the closing steps shared by the level importers. Lookup goes to the descriptor that
 * owns the block id, then to the descriptors' legacy importers. BaseM3's instance must exist
 * before lookup or the listing of extra mechs.
 */
#include "engine/rules/levelfile/BaseBlockImporterFactory.h"

#include <fmt/format.h>

#include "engine/core/BaseM3.h"
#include "engine/core/grid/GridRect.h"
#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/levelfile/LevelData.h"

namespace Quorlin::Engines {

using Core::Shared;

Shared<IBlockImporter> BaseBlockImporterFactory::CreateBlockImporter(std::string_view blockId, int blockVersion,
                                                                     bool legacyBoardMode) {
    auto importer = TryCreateBlockImporter(blockId, blockVersion, legacyBoardMode);
    if (!importer)
        ThrowLevelFileError("BaseBlockImporterFactory",
                            fmt::format("Can't create importer for block: {}, for version: {}", blockId, blockVersion),
                            LevelFileErrorCode::BLOCK);
    return importer;
}

// A descriptor that owns the block id has the last word: if it gives null for the version, that
// null is returned and the legacy importers are not asked.
Shared<IBlockImporter> BaseBlockImporterFactory::TryCreateBlockImporter(std::string_view blockId, int blockVersion,
                                                                        bool legacyBoardMode) {
    if (!(legacyBoardMode && blockId == "board")) {
        if (const auto* descriptor = LevelData::TryFindMechDescriptorByBlockId(blockId))
            return descriptor->CreateDataBlockImporter(blockVersion);
    }
    // Reached for an id that no descriptor owns, and for "board" in legacy mode. The first
    // descriptor in registry order that returns an importer wins.
    for (const auto& descriptor : BaseM3::Instance()->Mechs())
        if (auto importer = descriptor->TryCreateLegacyDataBlockImporter(std::string(blockId), blockVersion))
            return importer;
    return nullptr;
}

namespace LevelImporterSteps {

void InitBoardArea(IBaseLevelImporter& importer) {
    GridRect area = importer.GetMech<IBoardLevelMechImporter>().GetBoardArea();
    // Importers added to the list after this step do not get the area, so the list must be
    // complete by now.
    for (const auto& blockImporter : importer.BlockImporters()) blockImporter->LoadBoardArea(area);
}

// Ids follow the order of the importers, and two importers of the same optional mech give its id
// twice. Importers whose mech is not registered are passed over.
std::vector<int> DefineExtraMechIds(const std::vector<Shared<IBlockImporter>>& blockImporters) {
    std::vector<int> ids;
    for (const auto& importer : blockImporters) {
        const auto* descriptor = BaseM3::Instance()->FindMechById(importer->RelatedMechId());
        if (descriptor && descriptor->InLevelIncludingPolicy() == InLevelIncludingPolicy::Optional)
            ids.push_back(descriptor->Id());
    }
    return ids;
}

void DisposeAll(std::vector<Shared<IBlockImporter>>& blockImporters) {
    for (const auto& importer : blockImporters) importer->Dispose();
    blockImporters.clear();
}

}  // namespace LevelImporterSteps
}  // namespace Quorlin::Engines
