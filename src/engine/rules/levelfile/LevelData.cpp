/*
 * Translates between the block ids of a level file and the mech descriptors registered in BaseM3,
 * and finds the most demanding block on the core or the non-core side. The lookups read the
 * registry at call time, so their answers depend on which mechs are registered by then.
 */
#include "engine/rules/levelfile/LevelData.h"

#include "engine/core/BaseM3.h"
#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

const BaseMechDescriptor* LevelData::TryFindMechDescriptorByBlockId(std::string_view blockId) {
    if (blockId.starts_with(LEGACY_MECH_BLOCK_ID_PREFIX)) blockId.remove_prefix(LEGACY_MECH_BLOCK_ID_PREFIX.size());
    for (const auto& descriptor : BaseM3::Instance()->Mechs())
        if (descriptor->Name() == blockId) return descriptor.Get();
    return nullptr;
}

std::string LevelData::GetBlockId(int mechId) {
    const auto* descriptor = BaseM3::Instance()->FindMechById(mechId);
    return descriptor ? descriptor->Name() : std::string();
}

const LevelData::Block* LevelData::FindBlockWithMaxRequiredVersion(bool forCore) const {
    const Block* found = nullptr;
    for (const auto& block : blocks) {
        const auto* descriptor = TryFindMechDescriptorByBlockId(block.id);
        bool isCore = descriptor && descriptor->IsCore();
        if (isCore != forCore) continue;
        // Strictly greater keeps the first of equals: versions 3, 5, 5 give the second block. The
        // pointer refers into blocks, so it lasts only until that vector changes.
        if (!found || block.reqVer > found->reqVer) found = &block;
    }
    return found;
}

}  // namespace Quorlin::Engines
