#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

enum class SkinType : std::int32_t { Decor = 1, Npc = 2 };

/// Adverts watched towards one decor or character skin.
class SkinAdProgress {
public:
    SkinType skinType = SkinType::Decor;
    std::int32_t skinId = 0;
    std::int32_t adCounter = 0;
    bool isEnough = false;

    void Bind(Core::Fields& fields);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::SkinType, Decor, Npc);
