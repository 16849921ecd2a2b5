/*
 * Answers by linear search whether a level file brought a block for a mech, and raises the block
 * error for failed typed lookups.
 */
#include "engine/core/level/IBaseLevelImporter.h"

#include "engine/core/levelfile/LevelFileErrors.h"

namespace Quorlin::Engines {

bool IBaseLevelImporter::HasMech(int mechId) const {
    for (const auto& importer : BlockImporters())
        if (importer->RelatedMechId() == mechId) return true;
    return false;
}

void IBaseLevelImporter::ThrowMissingBlockImporter(const std::string& typeName) const {
    // Through typeid(*this) the message names the concrete importer class.
    ThrowLevelFileError(DemangledTypeName(typeid(*this)), "\ncant find mech block importer for:\n" + typeName,
                        LevelFileErrorCode::BLOCK);
}

}  // namespace Quorlin::Engines
