/*
 * Supplies the factories for the shuffle: the mechanic that runs in a round, its level data part,
 * and the importer for its data block, whose choice by block version is left to BlockImporters.
 */
#include "engine/rules/marks/ShuffleMechDescriptor.h"

#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"
#include "engine/rules/levelfile/ShuffleMechBlocks.h"
#include "engine/rules/marks/ShuffleMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> ShuffleMechDescriptor::CreateMech() const { return Core::MakeShared<ShuffleMech>(); }

Core::Shared<BaseLevelMech> ShuffleMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<ShuffleLevelMech>();
}

Core::Shared<IBlockImporter> ShuffleMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForShuffle(blockVersion);
}

}  // namespace Quorlin::Engines
