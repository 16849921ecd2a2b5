#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

/// A reward granted on the server side, handed out one by one by the start-popup chain.
struct ResponseReward {
    int id = 0;
    std::string title;
    std::string text;
    std::vector<DropData> drop;

    void Bind(Core::Fields& fields) { FIELDS(fields, id, title, text, drop); }
};

}  // namespace Quorlin::Game
