/*
 * Selects the bot profiles that match both a type and a competition.
 */
#include "library/records/events/BotsLibrary.h"

namespace Quorlin::Game {

BotsLibrary::BotsLibrary() : BaseItemListLibrary("bots", false) {}

std::vector<Core::Shared<BotsLibItem>> BotsLibrary::GetItemsByType(const std::string& botType,
                                                                   const std::string& competition) const {
    std::vector<Core::Shared<BotsLibItem>> found;
    // Both texts must match, letter case included; "Top" does not find "top", and no match gives
    // an empty list.
    for (const auto& bot : EnumerateItems())
        if (bot->type == botType && bot->typeCompetition == competition) found.push_back(bot);
    return found;
}

}  // namespace Quorlin::Game
