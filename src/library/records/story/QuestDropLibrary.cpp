/*
 * Looks up a reward record by id and returns its reward set, or nothing when the library or the
 * record is absent.
 */
#include "library/records/story/QuestDropLibrary.h"

namespace Quorlin::Game {

QuestDropLibrary::QuestDropLibrary() : BaseItemListLibrary("questDrop", true) {}

std::optional<Game::Drops> QuestDropLibrary::FindDrops(int dropId) {
    auto library = Instance();
    auto record = library ? library->GetItem(dropId) : Core::Shared<QuestDropLibItem>();
    if (!record) return std::nullopt;
    return record->GetDrops();
}

}  // namespace Quorlin::Game
