/*
 * Answers the library records' questions about the player by passing them to the current player's
 * controllers. The player is fetched anew on each call, so this object keeps no state and follows
 * a change of player. A missing player or controller turns a question into a "no", an empty value
 * or 0, and turns a grant into no action.
 */
#include "player/controllers/RecordPlayerPort.h"

#include "base/text/Utf8.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/DropController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/NpcController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/DecorData.h"

namespace Quorlin::Game {

// The app hands it to RecordPorts::SetPlayer at start-up.

bool RecordPlayerPort::HasDecorSkin(const std::string& scenePath, const std::string& state) {
    auto player = Player::Instance();
    auto decor = player ? player->Decor() : Ref<DecorController>();
    return decor && decor->HasSkin(scenePath, state);
}

std::optional<std::vector<std::string>> RecordPlayerPort::SavedDecorSkins(const std::string& decorPath) {
    auto player = Player::Instance();
    if (!player || !player->GetData()) return std::nullopt;
    // Read straight from the document: asking must not add an entry for the decor.
    const auto path = Core::Utf8::ToLower(decorPath);
    // Both paths are lowered, so case does not matter, and the first match wins. A saved decor
    // without skins gives an empty list, which differs from nullopt, the answer for a decor that
    // was not saved.
    for (const auto& item : player->GetData()->decorData->decorItems)
        if (Core::Utf8::ToLower(item->decorPath) == path) return item->skins;
    return std::nullopt;
}

bool RecordPlayerPort::HasNpcSkin(int npcId, int skinId) {
    auto player = Player::Instance();
    auto npc = player ? player->Npc() : Ref<NpcController>();
    return npc && npc->HasSkin(npcId, skinId, true);
}

int RecordPlayerPort::CurrentLevelOrder() {
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Ref<LevelController>();
    return levels ? static_cast<int>(levels->CurrentLevelOrder()) : 0;
}

void RecordPlayerPort::ApplyRealDrops(const Drops& drops, bool equipDecorSkins, bool equipNpcSkins) {
    auto player = Player::Instance();
    // Without a drop controller the reward is not kept for later.
    if (auto drop = player ? player->Drop() : Ref<DropController>())
        drop->ApplyRealDrops(drops, equipDecorSkins, equipNpcSkins);
}

void RecordPlayerPort::ApplyFakeDrops(const Drops& drops) {
    auto player = Player::Instance();
    if (auto drop = player ? player->Drop() : Ref<DropController>()) drop->ApplyFakeDrops(drops);
}

}  // namespace Quorlin::Game
