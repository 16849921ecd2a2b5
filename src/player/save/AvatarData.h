/*
 * Declares the player's nickname and avatar choice as one save record; a new one has no nickname,
 * the Male type and library item 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

enum class EAvatarType : std::int32_t { Male = 0, Female = 1, Facebook = 2, Image = 3 };

/// The player's avatar and nickname.
class AvatarData {
public:
    std::string nickname;
    EAvatarType avatarType = EAvatarType::Male;
    std::int32_t avatarLibItemId = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const AvatarData& source);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::EAvatarType, Male, Female, Facebook, Image);
