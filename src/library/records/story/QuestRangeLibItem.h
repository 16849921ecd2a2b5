#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// One entry of a quest range: the quest and the quests that must be completed before it.
struct RangeQuestData {
    int questId = 0;
    std::vector<int> requirements;
    void Bind(Core::Fields& fields) { FIELDS(fields, questId, requirements); }
};

/// An ordered list of quests of one kind (decorating, dressing up, make-up) and its reward.
class QuestRangeLibItem : public BaseLibItem {
public:
    enum class EQuestType { Unknown = 0, Empty = 1, Decorating = 2, Wardrobe = 3, Makeup = 4 };

    static constexpr const char* DECORATING_TYPE = "decorating";
    static constexpr const char* WARDROBE_TYPE = "dressingUp";
    static constexpr const char* MAKEUP_TYPE = "makeup";

    std::string type;
    int drop = 0;
    std::vector<RangeQuestData> quests;

    const std::vector<RangeQuestData>& Quests() const { return quests; }
    EQuestType Type() const;
    /// The range's reward set, absent without a quest-drop record.
    std::optional<Game::Drops> GetDrops() const;

    /// The index of the first entry of the quest, -1 when none.
    int GetQuestOrderById(int questId) const;
    bool CheckContainsQuest(int questId) const { return GetQuestOrderById(questId) != -1; }
    /// The quests, in range order, not completed and whose every requirement is.
    std::vector<int> GetActiveQuests(const std::vector<int>& completedQuestIds) const;
    /// The quest after the given one; -1 when it is not in the range or is the last.
    int TryGetNextQuestId(int questId) const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, type, drop, quests);
    }
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::QuestRangeLibItem::EQuestType, Unknown, Empty, Decorating, Wardrobe, Makeup);
