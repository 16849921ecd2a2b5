#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// Where a quest stands. There is no value 2.
enum class QuestState : std::int32_t { Before = 0, During = 1, SelectVariant = 3, SetVariant = 4, After = 5 };

/// One quest under way or completed, with the decor variant the player chose for it.
class QuestItem {
public:
    QuestItem() = default;
    QuestItem(std::int32_t id, QuestState state) : id(id), state(state) {}

    std::int32_t id = 0;
    QuestState state = QuestState::Before;
    std::string selectedVariantName;

    void Bind(Core::Fields& fields);
    void CopyFrom(const QuestItem& source);
};

/// Story progress: the current chapter, quests under way and everything completed.
class QuestData {
public:
    std::int32_t lastCompletedQuestId = 0;
    std::int32_t currentChapterOrder = -1;
    std::int32_t currentChapterId = -1;
    std::vector<Shared<QuestItem>> currentQuests;
    std::vector<Shared<QuestItem>> completedQuests;
    std::vector<std::int32_t> completedChapters;
    bool hasQuestsToRemind = false;

    void Bind(Core::Fields& fields);
    /// Copies every field; the entries are copied, not shared, so the two documents stay apart.
    void CopyFrom(const QuestData& source);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::QuestState, Before, During, SelectVariant, SetVariant, After);
