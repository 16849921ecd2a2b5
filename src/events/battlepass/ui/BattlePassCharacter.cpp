/*
 * Collects the wardrobe skins a pass gives away and describes a character wearing them, which the
 * pass views hand to BorrowedCharacter.
 */
#include "events/battlepass/ui/BattlePassCharacter.h"

#include "events/battlepass/BattlePass.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

std::vector<int> BattlePassCharacter::WardrobeSkinsOf(const BattlePass& pass) {
    std::vector<int> ids;
    // The temporary Drops lives until its inner loop ends, because the loop is bound to one of its
    // members. Empty skin entries are skipped.
    for (const auto& stage : pass.RewardsByStep())
        for (const auto* records : {&stage.free, &stage.paid})
            for (const auto& skin : Drops(*records).wardrobeSkins)
                if (skin) ids.push_back(skin->id);
    return ids;
}

BorrowedCharacter::Look BattlePassCharacter::LookFor(const std::vector<int>& skins, float scale, glm::vec3 rotation) {
    BorrowedCharacter::Look look;
    // The character comes from the skin record, with the default one as the fallback, while the
    // defaults worn are always those of DefaultNpcId.
    look.npcId = BorrowedCharacter::NpcOfSkin(CharacterSkinId, DefaultNpcId);
    look.defaultsNpcId = DefaultNpcId;
    look.skins = BorrowedCharacter::SkinsOf(skins);
    look.scale = scale;
    look.rotation = rotation;
    look.emotion = Emotion;
    return look;
}

}  // namespace Quorlin::Game
