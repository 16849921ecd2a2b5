#pragma once

#include <optional>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;
class NpcLibItem;
class NpcLibrary;
class QuestLibItem;
class QuestRangeLibItem;

/// A story chapter: its quest ranges in play order, its reward, bundle, place in the chapter
/// order and its character.
class QuestChapterLibItem : public BaseLibItem {
public:
    std::vector<int> quest;
    int drop = 0;
    int bundle = 0;
    int priority = 0;
    int npc = 0;

    const std::vector<int>& Ranges() const { return quest; }
    Core::Shared<BundleLibItem> AssetBundle() const;
    Core::Shared<NpcLibItem> Npc() const;
    /// The chapter's reward set, absent without a quest-drop record.
    std::optional<Game::Drops> GetDrops() const;

    /// The first range, in range order, that holds the quest; ranges without a record are skipped.
    Core::Shared<QuestRangeLibItem> GetRangeByQuestId(int questId) const;
    /// The same, with the range's position in the chapter's range list (-1 when not found).
    Core::Shared<QuestRangeLibItem> GetRangeByQuestId(int questId, int& rangeIndex) const;
    /// The quest's position counted across the chapter's ranges, or -1.
    int GetQuestOrderById(int questId) const;
    /// The quest records of all ranges in order; a quest id without a record gives an absent entry.
    std::vector<Core::Shared<QuestLibItem>> GetQuests() const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, quest, drop, bundle, priority, npc);
    }

private:
    /// The chapter's ranges that have a record, each with its position in the range list.
    template <class F>
    void ForEachRange(F&& visit) const;

    LibLink<BundleLibrary, BundleLibItem> _assetBundle;
    LibLink<NpcLibrary, NpcLibItem> _npc;
};

}  // namespace Quorlin::Game
