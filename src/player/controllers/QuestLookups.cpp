/*
 * Fetches story records and control values from the loaded libraries for the quest controller.
 * Each call asks for the library instance again, so no result is cached here. A missing library
 * gives an empty result or 0, except for chapters, where it throws so that callers can use the
 * reference without a check.
 */
#include "player/controllers/QuestLookups.h"

#include <stdexcept>

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"

namespace Quorlin::Game::QuestLookups {

Core::Shared<QuestLibItem> Quest(int id) {
    auto library = QuestLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<QuestLibItem>();
}

Core::Shared<QuestRangeLibItem> Range(int id) {
    auto library = QuestRangeLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<QuestRangeLibItem>();
}

Core::Ref<QuestChapterLibrary> Chapters() {
    auto library = QuestChapterLibrary::Instance();
    if (!library) throw std::logic_error("QuestController: the chapter library is not loaded");
    return library;
}

Core::Shared<ControlClient> Client() {
    auto control = ControlLibrary::Instance();
    return control ? control->Client() : Core::Shared<ControlClient>();
}

int LastChapter() {
    auto client = Client();
    return client ? client->lastChapter : 0;
}

}  // namespace Quorlin::Game::QuestLookups
