#pragma once

#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class DecorSkinLibItem;

/// The decor variants a decor preview shows, and the decor to centre on when there are several.
struct PreviewDecors {
    std::vector<Core::Shared<DecorSkinLibItem>> Decors;
    /// 0: none.
    int CenterDecorId = 0;
};

}  // namespace Quorlin::Game
