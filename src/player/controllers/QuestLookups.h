#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

class ControlClient;
class QuestLibItem;
class QuestRangeLibItem;
class QuestChapterLibrary;

/// The story records the quest controller reads, looked up in the loaded data set.
namespace QuestLookups {

/// The quest record, or empty.
Core::Shared<QuestLibItem> Quest(int id);
/// The range record, or empty.
Core::Shared<QuestRangeLibItem> Range(int id);
/// The chapter library; throws when no data set was ever loaded.
Core::Ref<QuestChapterLibrary> Chapters();
/// The control record's client values, or empty.
Core::Shared<ControlClient> Client();
/// How many chapter positions are playable (`lastChapter`), 0 without a control record.
int LastChapter();

}  // namespace QuestLookups
}  // namespace Quorlin::Game
