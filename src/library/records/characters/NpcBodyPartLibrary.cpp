/*
 * Sorts body part ids into the two dressing screens by searching the fixed lists, without
 * consulting the loaded records.
 */
#include "library/records/characters/NpcBodyPartLibrary.h"

#include <algorithm>

#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

NpcBodyPartLibrary::NpcBodyPartLibrary() : BaseItemListLibrary("npcBodyPart", true) {}

DressingType NpcBodyPartLibrary::GetDressingType(int bodyPartId) {
    // The parameter is generic because the two arrays differ in length and so in type.
    auto contains = [bodyPartId](const auto& parts) {
        return std::find(parts.begin(), parts.end(), bodyPartId) != parts.end();
    };
    if (contains(_WARDROBE_PARTS)) return DressingType::Wardrobe;
    if (contains(_MAKE_UP_PARTS)) return DressingType::Makeup;
    // A new part id must be added to one of the lists: 16 is found in the make-up list, while 20
    // is in neither and throws.
    throw LibraryError(
        "NpcBodyPartLibrary -> GetDressingType: NpcBodyPart not includes in _WARDROBE_PARTS or _MAKE_UP_PARTS");
}

}  // namespace Quorlin::Game
