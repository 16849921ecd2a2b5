/*
 * Turns session, build and list values into the text that requests carry as argument values.
 */
#include "net/server/transport/RequestArguments.h"

#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

std::string RequestArguments::SessionId() {
    auto player = Player::Instance();
    // Both the player and its data can be null, and either case gives "0".
    if (!player || !player->GetData()) return "0";
    return std::to_string(player->GetData()->sessionId);
}

std::string RequestArguments::Test() { return Bool(Stage::Time::IsDevelopmentBuild()); }

std::string RequestArguments::IntList(const std::vector<int>& values) {
    std::string text = "[";
    // The comma goes before each value but the first, so {3,7} gives "[3,7]" and an empty list
    // "[]".
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string RequestArguments::TextList(const std::vector<std::string>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ",\"" : "\"") + values[i] + "\"";
    return text + "]";
}

}  // namespace Quorlin::Game
