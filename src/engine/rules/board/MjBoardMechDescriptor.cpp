/*
 * Builds a new board mech or board level mech on each call and leaves the choice of importer to
 * BlockImporters, so a null for an unknown block version goes straight through to the caller, who
 * has to check for it.
 */
#include "engine/rules/board/MjBoardMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/MjBoardLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> MjBoardMechDescriptor::CreateMech() const { return Core::MakeShared<MjBoardMech>(); }
Core::Shared<BaseLevelMech> MjBoardMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<MjBoardLevelMech>();
}
Core::Shared<IBlockImporter> MjBoardMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForMjBoard(blockVersion);
}

}  // namespace Quorlin::Engines
