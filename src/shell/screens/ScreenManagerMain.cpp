// The main screens: the location, the dressing rooms and the way back from a decor preview.
#include <stdexcept>

#include "base/text/Format.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenNames.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

void ScreenManager::SwitchToLocationScreen() {
    auto player = Player::Instance();
    // Without a player the character id is 0.
    SwitchToLocationScreen(player ? player->CurrentNpcId : 0, nullptr, nullptr, nullptr, false);
}

// The quest and its completion callback travel inside the load parameters, while
// onShowLocationDone goes to the switch itself.
void ScreenManager::SwitchToLocationScreen(int npcId, Core::Shared<QuestLibItem> quest,
                                           Core::Callback<void(int)> onQuestComplete,
                                           Core::Callback<void()> onShowLocationDone, bool isCalledFromQuest) {
    auto params = Factory().LocationParams(npcId, isCalledFromQuest, std::move(quest), std::move(onQuestComplete));
    SwitchToScreen(ScreenNames::LOCATION, true, std::move(params), std::move(onShowLocationDone));
}

void ScreenManager::SwitchToDressingScreen(DressingType dressingType, int npcId, Core::Shared<QuestLibItem> quest,
                                           Core::Callback<void(int)> onQuestComplete,
                                           Core::Callback<void()> onTransitionDone) {
    // The name is resolved first, so a kind that is no dressing room throws before parameters are
    // made or a switch begins.
    const std::string name = ScreenNames::GetDressing(dressingType);
    auto params = Factory().DressingParams(npcId, std::move(quest), std::move(onQuestComplete), nullptr);
    SwitchToScreen(name, true, std::move(params), std::move(onTransitionDone));
}

void ScreenManager::SwitchToDressingScreenForDropSet(DressingType dressingType, int npcId,
                                                     Core::Shared<WardrobeSkinDropItem> dropSkin) {
    const std::string name = ScreenNames::GetDressing(dressingType);
    // The won skin takes the last slot, which an ordinary visit leaves null; quest and completion
    // callback stay empty.
    auto params = Factory().DressingParams(npcId, nullptr, nullptr, std::move(dropSkin));
    SwitchToScreen(name, true, std::move(params), nullptr);
}

void ScreenManager::SwitchToLocationScreenForDecorPreview(int locationId, const PreviewDecors& decors,
                                                          Core::Callback<void()> onShowLocationDone) {
    // The screen is loaded by character, not by location, so the id is translated first. A
    // location nobody lives in throws here, before the switch starts.
    auto params = Factory().LocationPreviewParams(GetNpcIdForLocation(locationId), decors);
    SwitchToScreen(ScreenNames::LOCATION, true, std::move(params), std::move(onShowLocationDone));
}

void ScreenManager::SwitchToLocationScreenForDecorDropSet(int locationId, Core::Shared<DecorSkinLibItem> gettedDecor,
                                                          Core::Callback<void()> onShowLocationDone) {
    // Ownership of the won decor passes to the parameters; the owner lookup can throw just as for
    // a preview.
    auto params = Factory().LocationDropSetParams(GetNpcIdForLocation(locationId), std::move(gettedDecor));
    SwitchToScreen(ScreenNames::LOCATION, true, std::move(params), std::move(onShowLocationDone));
}

// Uses the character of the last ordinary visit, since the latest visit was the preview itself. If
// character 2 was shown before a preview of character 5's location, this returns to 2.
void ScreenManager::SwitchPreviousScreenFromPreviewOrDropSetLocationState() {
    ReturnToMainScreen(PreviousScreen(), Factory().LastLocationNpcIdInPreview());
}

namespace {
Core::Shared<NpcLibItem> NpcOf(int npcId) {
    auto npcs = NpcLibrary::Instance();
    return npcs ? npcs->GetItem(npcId) : nullptr;
}

// Accepts a null character, so callers can pass a failed lookup straight in.
bool LivesIn(const Core::Shared<NpcLibItem>& npc, int locationId) { return npc && npc->location == locationId; }
}  // namespace

// Several characters may share a location, so the search goes from the most relevant to the least:
// the current character, those of completed chapters, then the whole library. If 4 and 5 both live
// in location 3 and only 5 has a completed chapter, 5 is returned even when the library lists 4
// first, provided the current character lives elsewhere.
int ScreenManager::GetNpcIdForLocation(int locationId) {
    auto player = Player::Instance();
    if (player) {
        if (auto npc = NpcOf(player->CurrentNpcId); LivesIn(npc, locationId)) return npc->id;
        auto quests = player->Quests();
        auto chapters = QuestChapterLibrary::Instance();
        if (quests && chapters) {
            for (int chapterId : quests->CompletedChapters()) {
                auto chapter = chapters->GetItem(chapterId);
                // A completed chapter id that the library does not know is skipped, and the search
                // goes on.
                if (!chapter) continue;
                if (auto npc = chapter->Npc(); LivesIn(npc, locationId)) return npc->id;
            }
        }
    }
    // This last pass needs no player, so a location can be resolved without one.
    if (auto npcs = NpcLibrary::Instance())
        for (const auto& npc : npcs->EnumerateItems())
            if (LivesIn(npc, locationId)) return npc->id;
    // Reached when no character matches, and also when the character library is absent; callers
    // get an exception, never a placeholder id.
    throw std::invalid_argument(Core::Format("Нет NPC, у которого бы стояла локация {0}", locationId));
}

}  // namespace Quorlin::Game
