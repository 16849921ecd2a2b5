#pragma once

#include <string_view>

#include "base/Ref.h"

namespace Quorlin::Engines {

class IBlockImporter;

/// The block importer of each mech's block by version, for the mech descriptors: null for a
/// version the format does not have.
namespace BlockImporters {
Core::Shared<IBlockImporter> ForBoard(int version);
/// The old-style "board" block of files without a core version: 1 and 31 read as version 3,
/// 20 as version 1, 23 as version 2.
Core::Shared<IBlockImporter> ForLegacyBoard(std::string_view blockId, int version);
Core::Shared<IBlockImporter> ForMjBoard(int version);
Core::Shared<IBlockImporter> ForShuffle(int version);
Core::Shared<IBlockImporter> ForSimpleTile(int version);
Core::Shared<IBlockImporter> ForSingleTile(int version);
Core::Shared<IBlockImporter> ForTileStack(int version);
Core::Shared<IBlockImporter> ForHiddenTile(int version);
}  // namespace BlockImporters

}  // namespace Quorlin::Engines
