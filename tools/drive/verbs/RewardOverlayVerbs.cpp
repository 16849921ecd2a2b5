// The return gift and the decor reward, handed to the HUD hub the way a feature would open them, for
// scenarios that look at both overlays while the game has no way of its own to them.
#include <sstream>
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/rewards/Drops.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game::Drive {
namespace {

std::pair<std::string, std::string> KeyValue(const std::string& word) {
    const auto equals = word.find('=');
    if (equals == std::string::npos) throw ScriptError("expected KEY=VALUE, got '" + word + "'");
    return {word.substr(0, equals), word.substr(equals + 1)};
}

Core::Ref<GameUIController> Hub() {
    auto hub = GameUIController::Instance();
    if (!hub) throw ScriptError("no HUD hub yet");
    return hub;
}

// The record of that id, or the first gift of the kind "return".
Core::Shared<RewardLibItem> ReturnRecord(int id) {
    auto library = RewardLibrary::Instance();
    if (!library) throw ScriptError("no reward library yet");
    if (id > 0) {
        auto record = library->GetItem(id);
        if (!record) throw ScriptError("no reward record " + std::to_string(id));
        return record;
    }
    auto records = library->GetItemsByType(RewardLibItem::RETURN);
    if (records.empty()) throw ScriptError("no reward record of the kind \"return\"");
    return records.front();
}

// "ids=1002,2003" names the variants; "count=N" takes the first N that are not a decor's default.
void AddDecorSkins(Drops& drops, const std::string& key, const std::string& value) {
    if (key == "ids") {
        std::stringstream list(value);
        for (std::string id; std::getline(list, id, ',');) drops.AddDecorSkin(ParseInt(id, key));
        return;
    }
    auto library = DecorSkinLibrary::Instance();
    if (!library) throw ScriptError("no decor skin library yet");
    int left = ParseInt(value, key);
    for (const auto& skin : library->EnumerateItems()) {
        if (left <= 0) break;
        if (!skin || skin->defaultDecor) continue;
        drops.AddDecorSkin(skin->id);
        --left;
    }
    if (left > 0) throw ScriptError("the library has fewer variants than " + value);
}

// Shown as a return gift would be once a player comes back.
DRIVE_VERB("reward return", "reward return [record=ID]", 0, 1, [](Session& session, const Words& words) {
    int id = 0;
    for (const auto& word : words) {
        const auto [key, value] = KeyValue(word);
        if (key != "record") throw ScriptError("reward return knows record, not " + key);
        id = ParseInt(value, key);
    }
    Hub()->ShowReturnRewardOverlay(ReturnRecord(id), {});
    session.Step();
});

// Won decor variants, credited at the tap; "quest" shows the start-of-quest form.
DRIVE_VERB("reward decor", "reward decor count=N|ids=ID,ID|quest [place=TAG] [log=TYPE] [soft=N]", 1, 4,
           [](Session& session, const Words& words) {
               if (words.size() == 1 && words[0] == "quest") {
                   Hub()->ShowDecorRewardOverlay(Core::Shared<QuestLibItem>(), {});
                   return session.Step();
               }
               Drops drops;
               std::string place, log;
               for (const auto& word : words) {
                   const auto [key, value] = KeyValue(word);
                   if (key == "ids" || key == "count")
                       AddDecorSkins(drops, key, value);
                   else if (key == "place")
                       place = value;
                   else if (key == "log")
                       log = value;
                   else if (key == "soft")
                       drops.money.push_back(Core::MakeShared<MoneyDropItem>(1, ParseInt(value, key)));
                   else
                       throw ScriptError("reward decor knows count, ids, quest, place, log and soft, not " + key);
               }
               Hub()->ShowDecorRewardOverlay(drops, place, log, "", -1, {});
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
