#pragma once

#include "base/Ref.h"

namespace Quorlin::Engines {

class IBlockImporter;

/// The block importer of each game mech's block by version, for the mech descriptors: null for a
/// version the format does not have. (The core board's descriptor makes its own.)
namespace BlockImporters {
Core::Shared<IBlockImporter> ForMjBoard(int version);
Core::Shared<IBlockImporter> ForShuffle(int version);
Core::Shared<IBlockImporter> ForSimpleTile(int version);
Core::Shared<IBlockImporter> ForSingleTile(int version);
Core::Shared<IBlockImporter> ForTileStack(int version);
Core::Shared<IBlockImporter> ForHiddenTile(int version);
}  // namespace BlockImporters

}  // namespace Quorlin::Engines
