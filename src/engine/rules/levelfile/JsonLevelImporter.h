#pragma once

#include <string>
#include <vector>

#include "engine/core/level/IBaseLevelImporter.h"

namespace Quorlin::Engines {

struct LevelData;

/// Reads a level file's JSON text: checks it and turns each block into its block importer.
/// A failure is an engine error whose code is one of LevelFileErrorCode, or the JSON reader's
/// error for a block's data of the wrong shape. Final, because the constructor already reads its
/// block importers through the interface.
class JsonLevelImporter final : public IBaseLevelImporter {
public:
    JsonLevelImporter(const std::string& text, std::string fileName, int levelPreprod);

    const std::string& GetFileName() const override { return _fileName; }
    int GetLevelPreprod() const override { return _levelPreprod; }
    std::vector<int> EnumerateExtraMechIds() const override { return _extraMechIds; }
    const std::vector<Core::Shared<IBlockImporter>>& BlockImporters() const override { return _blockImporters; }
    void Dispose() override;

    /// The block importers that are a T, in order.
    template <class T>
    std::vector<T*> EnumerateMechsOfType() const {
        std::vector<T*> found;
        for (const auto& importer : _blockImporters)
            if (auto* typed = dynamic_cast<T*>(importer.Get())) found.push_back(typed);
        return found;
    }

private:
    static void CheckIfOldVersionDetected(const std::string& text);
    static LevelData TryParseJsonData(const std::string& text);
    static void CheckProject(const LevelData& data);
    static void CheckIfNewerVersionNeed(const LevelData& data);
    void CreateBlockImporters(const LevelData& data);

    std::string _fileName;
    int _levelPreprod = 0;
    std::vector<Core::Shared<IBlockImporter>> _blockImporters;
    std::vector<int> _extraMechIds;
};

}  // namespace Quorlin::Engines
