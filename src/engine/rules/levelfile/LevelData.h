#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Engines {

class BaseMechDescriptor;

/// A level file: the project, the build versions and one versioned block per mech with data.
struct LevelData {
    /// One mech's block; "data" is the block's own JSON document stored as a string.
    struct Block {
        std::string id;
        int reqVer = 0;
        std::string data;
        void Bind(Core::Fields& fields) { FIELDS(fields, id, reqVer, data); }
    };

    static constexpr std::string_view LEGACY_MECH_BLOCK_ID_PREFIX = "mech:";

    std::string project;
    int buildVer = 0;
    int buildMinorVer = 0;
    int buildCoreVer = 0;
    std::vector<Block> blocks;

    void Bind(Core::Fields& fields) { FIELDS(fields, project, buildVer, buildMinorVer, buildCoreVer, blocks); }

    /// The registered descriptor whose name is the block id without a leading "mech:", or null.
    static const BaseMechDescriptor* TryFindMechDescriptorByBlockId(std::string_view blockId);
    /// The name of the registered descriptor with the mech id (empty when none has it).
    static std::string GetBlockId(int mechId);
    /// The block of core (or non-core) mechs with the greatest "reqVer", the earliest among
    /// equals; null when there is none. A block of no registered mech counts as not core.
    const Block* FindBlockWithMaxRequiredVersion(bool forCore) const;
};

/// The first look at a level file: its build version alone.
struct LevelPreviewData {
    int buildVer = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, buildVer); }
};

}  // namespace Quorlin::Engines
