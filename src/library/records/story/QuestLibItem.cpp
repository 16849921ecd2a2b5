/*
 * Resolves a quest's links and price, and finds its type and icon through the chapter that holds
 * it. A quest stores no chapter id, so both lookups ask the chapter library, which scans chapters
 * by priority.
 */
#include "library/records/story/QuestLibItem.h"

#include <string>

#include "library/core/BundleLibrary.h"
#include "library/records/RecordPorts.h"
#include "library/records/RecordSprites.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/rewards/BuiltOnce.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {
constexpr const char* QUEST_ICON_PREFIX = "ico_quest_";
}  // namespace

// Clears the kept price so that GetPrice builds it from the loaded list, and prepares the steps of
// both lists.
void QuestLibItem::PostLoad() {
    _bundle.SetId(bundle);
    _decor.SetId(decor);
    _price.reset();
    for (auto& step : before) step.Prepare();
    for (auto& step : after) step.Prepare();
}

Core::Shared<BundleLibItem> QuestLibItem::GetBundleLibItem() const { return _bundle.Get(); }

Core::Shared<DecorLibItem> QuestLibItem::DecorItem() const { return _decor.Get(); }

const Game::Price& QuestLibItem::GetPrice() const { return BuiltOnce(_price, price); }

QuestLibItem::EQuestType QuestLibItem::GetQuestType(bool allowEmpty) const {
    // Tests the stored ids, not the records: a decor id without a record still makes the quest
    // non-empty.
    if (allowEmpty && decor == 0 && makeup.empty() && bundle == 0) return EQuestType::Empty;
    auto chapters = QuestChapterLibrary::Instance();
    auto chapter = chapters ? chapters->GetByQuest(id) : Core::Shared<QuestChapterLibItem>();
    // The type belongs to the range, so quests of one range share it.
    auto range = chapter ? chapter->GetRangeByQuestId(id) : Core::Shared<QuestRangeLibItem>();
    return range ? range->Type() : EQuestType::Unknown;
}

void QuestLibItem::LoadSprite(Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded) const {
    auto chapters = QuestChapterLibrary::Instance();
    auto chapter = chapters ? chapters->GetByQuest(id) : Core::Shared<QuestChapterLibItem>();
    auto chapterBundle = chapter ? chapter->AssetBundle() : Core::Shared<BundleLibItem>();
    auto* assets = RecordPorts::Assets();
    // The callback still runs here, with an empty sprite, so a caller waiting for it is answered.
    if (!chapterBundle || !assets || !assets->HasFactory(*chapterBundle, false)) {
        onLoaded({});
        return;
    }
    // Quest 12 loads "ico_quest_12" from the chapter's bundle, not from the quest's own.
    RecordSprites::Load(*chapterBundle, QUEST_ICON_PREFIX + std::to_string(id), {}, std::move(onLoaded));
}

}  // namespace Quorlin::Game
