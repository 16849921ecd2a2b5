#pragma once

#include <array>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/SkinKinds.h"
#include "library/records/characters/NpcBodyPartLibItem.h"

namespace Quorlin::Game {

/// The body parts, sorted by id, and their split into wardrobe and make-up.
class NpcBodyPartLibrary : public BaseItemListLibrary<NpcBodyPartLibrary, NpcBodyPartLibItem> {
public:
    static constexpr int TSHORT = 1;
    static constexpr int TROUSERS = 2;
    static constexpr int DRESS = 3;
    static constexpr int SHOES = 4;
    static constexpr int HAIR = 5;
    static constexpr int BROWS = 6;
    static constexpr int LIPS = 7;
    static constexpr int GLASSES = 8;
    static constexpr int EARRINGS = 9;
    static constexpr int NECKLACE = 10;
    static constexpr int BRACELET = 11;
    static constexpr int BLUSH = 12;
    static constexpr int BEARD = 13;
    static constexpr int MOUSTACHE = 14;
    static constexpr int COAT = 15;
    static constexpr int HAIR_COLOR = 16;
    static constexpr int EYESHADOW = 17;
    static constexpr int FACE = 18;
    static constexpr int HANDS = 19;
    static constexpr int EXTRA1 = 21;
    static constexpr int EXTRA2 = 22;
    static constexpr int EXTRA3 = 23;
    static constexpr int EYE_COLOR = 24;

    // NOLINTBEGIN(bugprone-reserved-identifier): the documented names of these lists
    static constexpr std::array<int, 11> _WARDROBE_PARTS{TSHORT, TROUSERS, DRESS,  SHOES,  BRACELET, COAT,
                                                         FACE,   HANDS,    EXTRA1, EXTRA2, EXTRA3};
    static constexpr std::array<int, 12> _MAKE_UP_PARTS{HAIR,  BROWS,     LIPS,       GLASSES,   EARRINGS, NECKLACE,
                                                        BLUSH, EYESHADOW, HAIR_COLOR, EYE_COLOR, BEARD,    MOUSTACHE};
    // NOLINTEND(bugprone-reserved-identifier)

    NpcBodyPartLibrary();

    /// Throws "NpcBodyPartLibrary -> GetDressingType: NpcBodyPart not includes in _WARDROBE_PARTS
    /// or _MAKE_UP_PARTS" for an id of neither list.
    static DressingType GetDressingType(int bodyPartId);
};

}  // namespace Quorlin::Game
