/*
 * Reads a level file's JSON text into a list of block importers, from which the level records are
 * then filled. The constructor does all the work in a fixed order: cheap checks of the text, the
 * full parse, the project and version checks, then the importers and the steps shared with the
 * backup importer. A failed check throws a level-file error with its own code, so a constructed
 * object has passed them all.
 */
#include "engine/rules/levelfile/JsonLevelImporter.h"

#include <fmt/format.h>

#include "base/fields/Json.h"
#include "engine/core/BaseM3.h"
#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/levelfile/BaseBlockImporterFactory.h"
#include "engine/rules/levelfile/LevelData.h"

namespace Quorlin::Engines {

namespace {
constexpr std::string_view IMPORTER_SENDER = "JsonLevelImporter";

[[noreturn]] void Fail(int code, const std::string& message) { ThrowLevelFileError(IMPORTER_SENDER, message, code); }
}  // namespace

JsonLevelImporter::JsonLevelImporter(const std::string& text, std::string fileName, int levelPreprod) {
    if (text.empty()) Fail(LevelFileErrorCode::EMPTY_SOURCE, "Source JSON is null or empty!");
    _fileName = std::move(fileName);
    _levelPreprod = levelPreprod;
    // The text is parsed twice: first as a preview, so that a zero buildVer is reported before the
    // full level data is read.
    CheckIfOldVersionDetected(text);
    LevelData data = TryParseJsonData(text);
    CheckProject(data);
    CheckIfNewerVersionNeed(data);
    CreateBlockImporters(data);
    // Comes after the importers for missing and additional blocks have been added, so those learn
    // the board area too.
    LevelImporterSteps::InitBoardArea(*this);
    _extraMechIds = LevelImporterSteps::DefineExtraMechIds(_blockImporters);
}

void JsonLevelImporter::Dispose() { LevelImporterSteps::DisposeAll(_blockImporters); }

void JsonLevelImporter::CheckIfOldVersionDetected(const std::string& text) {
    LevelPreviewData preview;
    if (!Core::Json::FromJson(text, preview)) Fail(LevelFileErrorCode::INVALID_SOURCE, "Source JSON is invalid!");
    if (preview.buildVer == 0) Fail(LevelFileErrorCode::INVALID_BUILD_VERSION, "Invalid buildVer!");
}

LevelData JsonLevelImporter::TryParseJsonData(const std::string& text) {
    LevelData data;
    if (!Core::Json::FromJson(text, data)) Fail(LevelFileErrorCode::INVALID_SOURCE, "Source JSON is invalid!");
    return data;
}

void JsonLevelImporter::CheckProject(const LevelData& data) {
    const std::string& projectName = BaseM3::Instance()->ProjectName();
    if (data.project != projectName)
        Fail(LevelFileErrorCode::WRONG_PROJECT, "Wrong project (got:" + data.project + ", need:" + projectName + ")!");
}

// Checking the block with the highest required version is enough, since the others need no more
// than it does. The comparison is strict: with registry version 12, a block that requires 12 loads
// and one that requires 13 throws.
void JsonLevelImporter::CheckIfNewerVersionNeed(const LevelData& data) {
    const auto& registry = *BaseM3::Instance();
    // Files with buildCoreVer 0 skip the core check; the same value turns on legacy board mode in
    // CreateBlockImporters.
    if (data.buildCoreVer >= 1) {
        const auto* core = data.FindBlockWithMaxRequiredVersion(true);
        if (core && core->reqVer > registry.CoreVersion())
            Fail(LevelFileErrorCode::CORE_VERSION_REQUIRED,
                 fmt::format("CoreVersion {}+ required for mech: {}!", core->reqVer, core->id));
    }
    const auto* rules = data.FindBlockWithMaxRequiredVersion(false);
    if (rules && rules->reqVer > registry.Version())
        Fail(LevelFileErrorCode::VERSION_REQUIRED,
             fmt::format("Version {}+ required for mech: {}!", rules->reqVer, rules->id));
}

void JsonLevelImporter::CreateBlockImporters(const LevelData& data) {
    const bool legacyBoardMode = data.buildCoreVer == 0;
    for (const auto& block : data.blocks) {
        // The block's required version also serves as its format version when the importer is
        // chosen.
        auto importer = BaseBlockImporterFactory::CreateBlockImporter(block.id, block.reqVer, legacyBoardMode);
        try {
            importer->LoadSourceJsonText(block.data);
        } catch (const Core::JsonError& error) {
            // Rethrown as the same type with the block id in front, so a handler for JsonError
            // still catches it and can tell which block failed.
            throw Core::JsonError("block '" + block.id + "': " + error.what());
        }
        _blockImporters.push_back(importer);
    }
    // Fills in mechs that belong to every level and always import level data but have no importer
    // yet. The input mech, for example, is in every round but its data policy is Never, so it is
    // passed over.
    for (const auto& descriptor : BaseM3::Instance()->Mechs()) {
        if (descriptor->InLevelIncludingPolicy() != InLevelIncludingPolicy::Always ||
            descriptor->LevelDataImportingPolicy() != LevelDataImportingPolicy::Always || HasMech(descriptor->Id()))
            continue;
        auto importer = descriptor->CreateMissingDataBlockImporter(*this);
        if (!importer)
            Fail(LevelFileErrorCode::MISSING_BLOCK, "Can't create importer for missing block: " + descriptor->Name());
        _blockImporters.push_back(importer);
    }
    // The count is taken before anything is appended, so additional importers are not asked for
    // more of their own. With 5 importers of which one adds 2, the loop stops after 5 and the list
    // ends at 7. An index is used because push_back may reallocate the vector and invalidate
    // iterators.
    const std::size_t present = _blockImporters.size();
    for (std::size_t i = 0; i < present; ++i)
        for (auto& extra : _blockImporters[i]->EnumerateAdditionalImporters(*this))
            if (extra) _blockImporters.push_back(extra);
}

}  // namespace Quorlin::Engines
