/*
 * Finds a quest by the scene path of its decor record, and the chapter of a quest by going through
 * that same lookup.
 */
#include "library/records/story/QuestLibrary.h"

#include "library/records/decor/DecorLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"

namespace Quorlin::Game {

QuestLibrary::QuestLibrary() : BaseItemListLibrary("quest", false) {}

Core::Shared<QuestLibItem> QuestLibrary::GetQuestByDecorPath(const std::string& path) const {
    for (const auto& quest : EnumerateItems()) {
        // A quest may have no decor record, so the link is checked before its path is compared.
        auto decor = quest->DecorItem();
        if (decor && decor->scenePath == path) return quest;
    }
    return {};
}

Core::Shared<QuestChapterLibItem> QuestLibrary::GetChapterByDecorPath(const std::string& path) const {
    auto quest = GetQuestByDecorPath(path);
    auto chapters = QuestChapterLibrary::Instance();
    // An unknown path or no chapter library gives an absent result.
    if (!quest || !chapters) return {};
    return chapters->GetByQuest(quest.Get());
}

}  // namespace Quorlin::Game
