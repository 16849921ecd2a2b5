#pragma once

#include <cstdint>
#include <string>

#include "base/Fields.h"

namespace Quorlin::Game {

/// Where a character's speech bubble appears.
enum class ECharBubbleSide : std::int32_t {
    SelfControl = 0,
    LeftBottom = 1,
    LeftMidBottom = 2,
    RightMidBottom = 3,
    RightBottom = 4,
    LeftTop = 5,
    LeftMidTop = 6,
    RightMidTop = 7,
    RightTop = 8,
};

/// Speech-bubble marks of a cutscene: data only, so that timelines carrying them load.
struct CharBubbleIconClipData {
    std::string icon;  ///< the bubble's object template
    ECharBubbleSide SpawnSide = ECharBubbleSide::SelfControl;
    void Bind(Core::Fields& fields);
};

struct CharBubbleTextClipData {
    ECharBubbleSide SpawnSide = ECharBubbleSide::SelfControl;
    void Bind(Core::Fields& fields);
};

}  // namespace Quorlin::Game
