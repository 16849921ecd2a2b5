/*
 * Ties this library to the "questChapter" list, with the base's flag off.
 */
#include "library/records/QuestChapterLibrary.h"

namespace Quorlin::Game {

QuestChapterLibrary::QuestChapterLibrary() : BaseItemListLibrary("questChapter", false) {}

}  // namespace Quorlin::Game
