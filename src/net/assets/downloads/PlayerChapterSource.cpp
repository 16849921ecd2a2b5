/*
 * Passes the current player's quest state and chapter events on to the asset downloader, looking
 * the quest controller up again on every call. Without a player or a controller, subscribing and
 * unsubscribing do nothing and the chapter order is -1.
 */
#include "net/assets/downloads/PlayerChapterSource.h"

#include "player/Player.h"
#include "player/controllers/QuestController.h"

namespace Quorlin::Game {
namespace {

Core::Ref<QuestController> Quests() {
    auto player = Player::Instance();
    return player ? player->Quests() : Core::Ref<QuestController>();
}

}  // namespace

int PlayerChapterSource::CurrentChapterOrder() {
    auto quests = Quests();
    return quests ? quests->CurrentChapterOrder() : -1;
}

void PlayerChapterSource::Subscribe(AssetsManager& manager) {
    auto quests = Quests();
    if (!quests) return;
    quests->OnChapterComplete.Add(&manager, &AssetsManager::HandleChapterComplete);
    quests->OnChapterCompleteAfterSwithToScreen.Add(&manager, &AssetsManager::HandleChapterCompleteAfterSwitch);
}

// Mirrors the event and handler pairs of Subscribe; a pair added there but not here would stay
// registered after this call.
void PlayerChapterSource::Unsubscribe(AssetsManager& manager) {
    auto quests = Quests();
    if (!quests) return;
    quests->OnChapterComplete.Remove(&manager, &AssetsManager::HandleChapterComplete);
    quests->OnChapterCompleteAfterSwithToScreen.Remove(&manager, &AssetsManager::HandleChapterCompleteAfterSwitch);
}

}  // namespace Quorlin::Game
