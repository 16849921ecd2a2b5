#pragma once

#include <string>
#include <vector>

#include "engine/core/level/IBaseLevelImporter.h"

namespace Quorlin::Engines {

/// Block data objects held in memory, one per block, in place of a level file.
struct BackupLevelData {
    struct Block {
        std::string id;
        Core::Shared<IBlockData> data;
    };
    std::vector<Block> blocks;
};

/// Builds the block importers from block data objects; no text, project or version checks and
/// no importers for missing blocks. Final, as its constructor reads through the interface.
class BackupLevelImporter final : public IBaseLevelImporter {
public:
    BackupLevelImporter(const BackupLevelData& backup, std::string fileName, int levelPreprod);

    const std::string& GetFileName() const override { return _fileName; }
    int GetLevelPreprod() const override { return _levelPreprod; }
    std::vector<int> EnumerateExtraMechIds() const override { return _extraMechIds; }
    const std::vector<Core::Shared<IBlockImporter>>& BlockImporters() const override { return _blockImporters; }
    void Dispose() override;

private:
    std::string _fileName;
    int _levelPreprod = 0;
    std::vector<Core::Shared<IBlockImporter>> _blockImporters;
    std::vector<int> _extraMechIds;
};

}  // namespace Quorlin::Engines
