/*
 * Links a location to its bundle and works out from the player's progress whether it is active on
 * the map. A chapter belongs to a location through its character, whose record names the location.
 */
#include "library/records/story/LocationLibItem.h"

#include <algorithm>

#include "library/LibraryPorts.h"
#include "library/core/BundleLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"

namespace Quorlin::Game {

namespace {

// A chapter whose character has no record belongs to no location.
bool ChapterIsHere(const QuestChapterLibItem& chapter, int locationId) {
    auto npc = chapter.Npc();
    return npc && npc->location == locationId;
}

}  // namespace

void LocationLibItem::PostLoad() { _assetBundle.SetId(bundle); }

Core::Shared<BundleLibItem> LocationLibItem::AssetBundle() const { return _assetBundle.Get(); }

bool LocationLibItem::IsActiveOnMap() const {
    auto chapters = QuestChapterLibrary::Instance();
    if (!chapters) return false;
    auto progress = LibraryPorts::Get().PlayerProgress();
    if (progress && progress->hasQuestData) {
        auto current = chapters->GetItem(progress->currentChapterId);
        if (current && ChapterIsHere(*current, id)) return true;
    }
    // The first chapter set here, in library order and not by priority, decides alone: if chapters
    // 3 and 7 are here in that order and only 7 is completed, the answer is false.
    for (const auto& chapter : chapters->EnumerateItems()) {
        if (!ChapterIsHere(*chapter, id)) continue;
        if (!progress) return false;
        const auto& completed = progress->completedChapters;
        return std::find(completed.begin(), completed.end(), chapter->id) != completed.end();
    }
    return false;
}

}  // namespace Quorlin::Game
