/*
 * Selects bundles of a data set by setting isMarked on their records and then collecting the
 * marked ones. A selection clears old marks, then adds the inBuild bundles and, depending on the
 * entry point, those of a run of chapters and of the player's progress. Chapters are addressed by
 * place, so data.questChapter is sorted before it is indexed. The marks, the sorted order and the
 * id map live in the data set itself, so selections on one set share them and must not run at the
 * same time.
 */
#include "library/core/LibrariesDataUtil.h"

#include <algorithm>
#include <string>

#include "base/text/Utf8.h"
#include "framework/util/PriorityOrderingAlgorithm.h"
#include "library/LibraryPorts.h"
#include "library/core/BundleLibItem.h"
#include "library/core/ControlLibData.h"
#include "library/core/LibrariesData.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/story/LocationLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/RoomLibItem.h"

namespace Quorlin::Game {

namespace {

/// The first record of a list with the id, or null: the selection walks the data set's own lists.
template <class T>
T* FirstWithId(const std::vector<Core::Shared<T>>& list, std::int32_t id) {
    // Null entries are skipped, and with duplicate ids the first one wins, while GetBundleById
    // keeps the last.
    for (const auto& item : list)
        if (item && item->id == id) return item.Get();
    return nullptr;
}

}  // namespace

std::optional<LibraryPlayerProgress> LibrariesDataUtil::Progress() { return LibraryPorts::Get().PlayerProgress(); }

LibrariesDataUtil::BundleList LibrariesDataUtil::MarkedBundles(const LibrariesData& data) {
    BundleList marked;
    for (const auto& bundle : data.bundle)
        if (bundle && bundle->isMarked) marked.push_back(bundle);
    return marked;
}

LibrariesDataUtil::BundleList LibrariesDataUtil::GetBundlesForStart(LibrariesData& data) {
    // The clear must come first, since marks left by an earlier selection would otherwise be
    // collected too.
    ClearBundleMarks(data);
    MarkIncludedBundles(data);
    MarkBundlesForPlayerCurrentProgress(data);
    return MarkedBundles(data);
}

LibrariesDataUtil::BundleList LibrariesDataUtil::GetBundlesForStartPlusNextChapters(LibrariesData& data,
                                                                                    std::int32_t chapterCount) {
    ClearBundleMarks(data);
    const auto progress = Progress();
    // Without quest data, or with an order of -1, counting starts at chapter 0. The current
    // chapter is part of the count: order 2 with chapterCount 3 covers places 2, 3 and 4.
    const std::int32_t order = progress && progress->hasQuestData ? std::max(progress->currentChapterOrder, 0) : 0;
    MarkBundles(data, false, order, chapterCount);
    return MarkedBundles(data);
}

LibrariesDataUtil::BundleList LibrariesDataUtil::GetBundlesForEmbedding(LibrariesData& data,
                                                                        std::int32_t chapterCount) {
    ClearBundleMarks(data);
    // Passing true skips the progress step, and the chapters count from 0 whatever the player has
    // reached.
    MarkBundles(data, true, 0, chapterCount);
    return MarkedBundles(data);
}

// Compares one way only: a bundle is different when `related` lacks its id or holds another crc
// for it. If `from` has bundles 1 and 2, and `related` has 1 with the same crc and 3, only bundle
// 2 comes back; 3 is not reported.
LibrariesDataUtil::BundleList LibrariesDataUtil::GetDifferentBundles(LibrariesData& from, LibrariesData& related) {
    BundleList different;
    for (const auto& bundle : from.bundle) {
        if (!bundle) continue;
        auto other = GetBundleById(related, bundle->id);
        if (!other || other->bundleFile().crc != bundle->bundleFile().crc) different.push_back(bundle);
    }
    return different;
}

Core::Shared<BundleLibItem> LibrariesDataUtil::GetBundleById(LibrariesData& data, std::int32_t bundleId) {
    // The map is built on first use and reused while the flag is set, so it reflects `data.bundle`
    // as it was then. With duplicate ids the later record replaces the earlier.
    if (!data.internalBundlesByIdBuilt) {
        for (const auto& bundle : data.bundle)
            if (bundle) data.internalBundlesById[bundle->id] = bundle;
        data.internalBundlesByIdBuilt = true;
    }
    auto found = data.internalBundlesById.find(bundleId);
    return found == data.internalBundlesById.end() ? Core::Shared<BundleLibItem>() : found->second;
}

void LibrariesDataUtil::TryMarkBundle(LibrariesData& data, std::int32_t bundleId) {
    if (auto bundle = GetBundleById(data, bundleId)) bundle->isMarked = true;
}

void LibrariesDataUtil::ClearBundleMarks(LibrariesData& data) {
    for (const auto& bundle : data.bundle)
        if (bundle) bundle->isMarked = false;
}

void LibrariesDataUtil::MarkIncludedBundles(LibrariesData& data) {
    for (const auto& bundle : data.bundle)
        if (bundle && bundle->inBuild) bundle->isMarked = true;
}

void LibrariesDataUtil::MarkBundles(LibrariesData& data, bool embedding, std::int32_t firstChapterOrder,
                                    std::int32_t chapterCount) {
    // These are marked in both modes. A chapterCount of zero or less skips the chapter walk and
    // leaves them plus, when not embedding, the progress bundles.
    MarkIncludedBundles(data);
    if (chapterCount > 0) MarkChaptersBundles(data, firstChapterOrder, chapterCount, embedding);
    if (!embedding) MarkBundlesForPlayerCurrentProgress(data);
}

// Reorders data.questChapter: completed chapters, then the current one, then the rest as the
// priority ordering gives them. While the flag is set later calls return at once, so the first
// caller's progress, or its lack, settles the order.
void LibrariesDataUtil::SortQuestChaptersByPriority(LibrariesData& data, const LibraryPlayerProgress* progress) {
    if (data.internalQuestChapterIsSortedByPriority) return;
    const bool known = progress && progress->hasQuestData;
    std::vector<int> order;
    if (known) {
        order = progress->completedChapters;
        if (progress->currentChapterId != 0) order.push_back(progress->currentChapterId);
    }
    std::vector<Core::PriorityOrderingAlgorithm::Item> items;
    for (const auto& chapter : data.questChapter)
        if (chapter) items.emplace_back(chapter->id, chapter->priority);
    const Core::PriorityOrderingAlgorithm ordering(items, order);
    // Picks up after the current chapter. With completed {3, 1}, current 2 and currentChapterOrder
    // 2, `order` is {3, 1, 2} and the loop asks for places 3, 4 and on until there is no id.
    // Without known progress it starts at 0.
    for (int position = known && progress->currentChapterOrder >= 0 ? progress->currentChapterOrder + 1 : 0;;
         ++position) {
        const auto id = ordering.GetByOrder(position);
        if (!id) break;
        order.push_back(*id);
    }
    // A chapter's place is its index in `order`. One that is not there gets -1 and sorts ahead of
    // the others, and the stable sort keeps such chapters in their old relative order.
    auto placeOf = [&order](std::int32_t id) {
        const auto found = std::find(order.begin(), order.end(), id);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // A new list: the library of chapters keeps the one it loaded.
    auto sorted = data.questChapter;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return placeOf(a ? a->id : 0) < placeOf(b ? b->id : 0); });
    data.questChapter = std::move(sorted);
    data.internalQuestChapterIsSortedByPriority = true;
}

void LibrariesDataUtil::MarkChaptersBundles(LibrariesData& data, std::int32_t firstOrder, std::int32_t count,
                                            bool embedding) {
    const auto progress = embedding ? std::nullopt : Progress();
    // Must come before the indexing below, because firstOrder counts places in the sorted list.
    SortQuestChaptersByPriority(data, progress ? &*progress : nullptr);
    // Wide, so that a downloaded set's extreme `lastChapter` cannot overflow the bound.
    const std::int64_t lastChapter = data.control ? data.control->client.lastChapter : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t order = static_cast<std::int64_t>(firstOrder) + i;
        // lastChapter acts as a count, so the highest place is one less: with firstOrder 3, count
        // 4, lastChapter 5 and enough chapters, places 3 and 4 are used and 5 ends the loop.
        // Without a control record it is 0 and no chapter is marked.
        if (order > lastChapter - 1 || order >= static_cast<std::int64_t>(data.questChapter.size())) break;
        const auto& chapter = data.questChapter[static_cast<std::size_t>(order)];
        if (!chapter) continue;
        MarkChapterBundles(data, static_cast<std::int32_t>(order));
        const auto* npc = FirstWithId(data.npc, chapter->npc);
        if (!npc) continue;
        TryMarkBundle(data, npc->bundle);
        for (const auto& skin : data.npcSkins)
            if (skin && skin->npc == npc->id && skin->trashSkin) TryMarkBundle(data, skin->bundle);
        const auto* location = FirstWithId(data.location, npc->location);
        if (!location) continue;
        TryMarkBundle(data, location->bundle);
        for (const auto& room : data.room)
            if (room && room->location == location->id) TryMarkBundle(data, room->initialStateBundleId);
    }
}

// Follows the chapter to its quest ranges, their quests, and each quest's decor and makeup,
// marking the bundles found on the way. The chapter's `quest` values are ids of ranges, not of
// quests. The index is a place in the list as it stands, so sorting must come first. An id that
// leads nowhere ends just that branch.
void LibrariesDataUtil::MarkChapterBundles(LibrariesData& data, std::int32_t chapterIndex) {
    if (chapterIndex < 0 || static_cast<std::size_t>(chapterIndex) >= data.questChapter.size()) return;
    const auto& chapter = data.questChapter[static_cast<std::size_t>(chapterIndex)];
    if (!chapter) return;
    TryMarkBundle(data, chapter->bundle);
    for (const auto rangeId : chapter->quest) {
        const auto* range = FirstWithId(data.questRange, rangeId);
        if (!range) continue;
        for (const auto& entry : range->quests) {
            const auto* quest = FirstWithId(data.quest, entry.questId);
            if (!quest) continue;
            TryMarkBundle(data, quest->bundle);
            if (const auto* decor = FirstWithId(data.decor, quest->decor))
                for (const auto& skin : data.decorSkins)
                    if (skin && skin->decorId == decor->id && skin->defaultDecor) TryMarkBundle(data, skin->bundleId);
            for (const auto skinId : quest->makeup)
                if (const auto* skin = FirstWithId(data.npcSkins, skinId)) TryMarkBundle(data, skin->bundle);
        }
    }
}

void LibrariesDataUtil::MarkBundlesForPlayerCurrentProgress(LibrariesData& data) {
    // One copy of the progress feeds all four steps, so they work from the same state.
    const auto progress = Progress();
    if (!progress) return;
    MarkChapterBundlesForPlayerCurrentProgress(data, *progress);
    MarkQuestBundlesForPlayerCurrentProgress(data, *progress);
    MarkDecorsVarBundlesForPlayerCurrentProgress(data, *progress);
    MarkNpcSkinsBundlesForPlayerCurrentProgress(data, *progress);
}

void LibrariesDataUtil::MarkChapterBundlesForPlayerCurrentProgress(LibrariesData& data,
                                                                   const LibraryPlayerProgress& progress) {
    if (!progress.hasQuestData || progress.currentChapterOrder == -1) return;
    // currentChapterOrder is a place in the sorted list, so the sort has to precede the lookup.
    SortQuestChaptersByPriority(data, &progress);
    const auto order = progress.currentChapterOrder;
    if (order < 0 || static_cast<std::size_t>(order) >= data.questChapter.size()) return;
    const auto& chapter = data.questChapter[static_cast<std::size_t>(order)];
    if (!chapter) return;
    TryMarkBundle(data, chapter->bundle);
    // Past the first chapter its character and location come too.
    if (order == 0) return;
    const auto* npc = FirstWithId(data.npc, chapter->npc);
    if (!npc) return;
    TryMarkBundle(data, npc->bundle);
    if (const auto* location = FirstWithId(data.location, npc->location)) TryMarkBundle(data, location->bundle);
}

void LibrariesDataUtil::MarkQuestBundlesForPlayerCurrentProgress(LibrariesData& data,
                                                                 const LibraryPlayerProgress& progress) {
    for (const auto questId : progress.currentQuests)
        if (const auto* quest = FirstWithId(data.quest, questId)) TryMarkBundle(data, quest->bundle);
}

void LibrariesDataUtil::MarkDecorsVarBundlesForPlayerCurrentProgress(LibrariesData& data,
                                                                     const LibraryPlayerProgress& progress) {
    for (const auto& item : progress.decorItems) {
        const auto state = Core::Utf8::ToLower(item.state);
        // A state that is empty or contains "state" in any letter case is passed over: "State_2"
        // is skipped, while "Blue" goes on as "blue".
        if (state.empty() || state.find("state") != std::string::npos) continue;
        const auto path = Core::Utf8::ToLower(item.decorPath);
        const auto decor = std::find_if(data.decor.begin(), data.decor.end(), [&](const auto& candidate) {
            return candidate && Core::Utf8::ToLower(candidate->scenePath) == path;
        });
        if (decor == data.decor.end()) continue;
        const auto skin = std::find_if(data.decorSkins.begin(), data.decorSkins.end(), [&](const auto& candidate) {
            return candidate && candidate->decorId == (*decor)->id && Core::Utf8::ToLower(candidate->systemId) == state;
        });
        if (skin != data.decorSkins.end() && (*skin)->defaultDecor) TryMarkBundle(data, (*skin)->bundleId);
    }
}

void LibrariesDataUtil::MarkNpcSkinsBundlesForPlayerCurrentProgress(LibrariesData& data,
                                                                    const LibraryPlayerProgress& progress) {
    // The inner list holds pointers, so the three skin lists are not copied. A skin in more than
    // one of them is simply marked again.
    for (const auto& npcState : progress.npcStates)
        for (const auto* skins : {&npcState.selectedSkins, &npcState.availableSkins, &npcState.paidSkins})
            for (const auto skinId : *skins)
                if (const auto* skin = FirstWithId(data.npcSkins, skinId)) TryMarkBundle(data, skin->bundle);
}

}  // namespace Quorlin::Game
