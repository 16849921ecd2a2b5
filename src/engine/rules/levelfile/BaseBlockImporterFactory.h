#pragma once

#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Engines {

class IBaseLevelImporter;
class IBlockImporter;

/// Finds the block importer of a block id and version through the registered mech descriptors.
class BaseBlockImporterFactory {
public:
    /// The importer, or the engine error "Can't create importer for block: ...".
    static Core::Shared<IBlockImporter> CreateBlockImporter(std::string_view blockId, int blockVersion,
                                                            bool legacyBoardMode);
    /// The importer, or null.
    static Core::Shared<IBlockImporter> TryCreateBlockImporter(std::string_view blockId, int blockVersion,
                                                               bool legacyBoardMode);
};

/// The steps that both level importers end with: every block importer learns the board area of
/// the first board block, and the optional mechs among the blocks are listed.
namespace LevelImporterSteps {
void InitBoardArea(IBaseLevelImporter& importer);
std::vector<int> DefineExtraMechIds(const std::vector<Core::Shared<IBlockImporter>>& blockImporters);
void DisposeAll(std::vector<Core::Shared<IBlockImporter>>& blockImporters);
}  // namespace LevelImporterSteps

}  // namespace Quorlin::Engines
