// The player's quests as the story moves them: a scenario waits for a quest to reach a state, so
// that it goes on when the story does, however long the scenes before it play.
#include <array>
#include <string>
#include <utility>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game::Drive {
namespace {

using Save::QuestState;

constexpr std::array<std::pair<const char*, QuestState>, 5> kStates{{{"before", QuestState::Before},
                                                                     {"during", QuestState::During},
                                                                     {"select", QuestState::SelectVariant},
                                                                     {"setup", QuestState::SetVariant},
                                                                     {"after", QuestState::After}}};

// "done", or the state a current quest is in; empty while the quest is neither current nor done.
std::string QuestStateName(int questId) {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    if (!quests) return "";
    if (quests->IsQuestComplete(questId)) return "done";
    const auto current = quests->FindQuest(questId);
    if (!current.QuestDataItem) return "";
    for (const auto& [name, state] : kStates)
        if (current.QuestDataItem->state == state) return name;
    return "";
}

bool KnownState(const std::string& word) {
    if (word == "done") return true;
    for (const auto& [name, state] : kStates)
        if (word == name) return true;
    return false;
}

int QuestId(const std::string& word) {
    const int id = ParseInt(word, "a quest id");
    if (id <= 0) throw ScriptError("expected a quest id, got '" + word + "'");
    return id;
}

DRIVE_VERB("wait quest", "wait quest ID before|during|select|setup|after|done", 2, 2,
           [](Session& session, const Words& words) {
               const int id = QuestId(words[0]);
               const std::string& state = words[1];
               if (!KnownState(state)) throw ScriptError("usage: wait quest ID before|during|select|setup|after|done");
               session.StepUntil([id, state] { return QuestStateName(id) == state; }, session.WaitLimit(),
                                 "quest " + words[0] + " " + state);
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
