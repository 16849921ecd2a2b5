#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "location/characters/BorrowedCharacter.h"

namespace Quorlin::Game {

class BattlePass;

/// How the gold-pass views show the story character: the character of skin record 1, dressed in
/// the pass's wardrobe rewards and playing the pass emotion.
struct BattlePassCharacter {
    /// The character skin record whose character the views borrow.
    static constexpr int CharacterSkinId = 1;
    /// The character the views fall back on without that record; its defaults are always worn.
    static constexpr int DefaultNpcId = 1;
    static constexpr const char* Emotion = "battlepass";

    /// The wardrobe-skin ids of every stage's free and then paid rewards, duplicates kept.
    static std::vector<int> WardrobeSkinsOf(const BattlePass& pass);
    /// The look for the skin ids at that scale and turn.
    static BorrowedCharacter::Look LookFor(const std::vector<int>& skins, float scale, glm::vec3 rotation);
};

}  // namespace Quorlin::Game
