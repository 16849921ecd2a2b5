/*
 * Binds quest progress to its stored fields and copies it between documents, cloning the quest
 * entries and reporting the copied last completed quest id to Firebase as user metadata.
 */
#include "player/save/story/QuestData.h"

#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void QuestItem::Bind(Core::Fields& fields) { FIELDS(fields, id, state, selectedVariantName); }

void QuestItem::CopyFrom(const QuestItem& source) {
    if (&source == this) return;
    id = source.id;
    state = source.state;
    selectedVariantName = source.selectedVariantName;
}

void QuestData::Bind(Core::Fields& fields) {
    FIELDS(fields, lastCompletedQuestId, currentChapterOrder, currentChapterId);
    RecordList(fields, "currentQuests", currentQuests);
    RecordList(fields, "completedQuests", completedQuests);
    ValueList(fields, "completedChapters", completedChapters);
    FIELDS(fields, hasQuestsToRemind);
}

void QuestData::CopyFrom(const QuestData& source) {
    // A self-copy ends here, so it sends no metadata either.
    if (&source == this) return;
    lastCompletedQuestId = source.lastCompletedQuestId;
    currentChapterOrder = source.currentChapterOrder;
    currentChapterId = source.currentChapterId;
    currentQuests = CloneList(source.currentQuests);
    completedQuests = CloneList(source.completedQuests);
    completedChapters = source.completedChapters;
    hasQuestsToRemind = source.hasQuestsToRemind;
    // Has to follow the assignments above, because the value sent is read from this object; a
    // fresh document's 0 is sent like any other id.
    FirebaseAnalyticsService::SetUserMetadata("lastCompletedQuestId", std::to_string(lastCompletedQuestId));
}

}  // namespace Quorlin::Game::Save
